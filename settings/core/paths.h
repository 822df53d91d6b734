#pragma once
// Path rules of start-up: which program file is a development build, the data folder, and
// the trailing-backslash form of folder names. Windows paths, but no Windows calls.
#include <string>

// The part after the last backslash (or slash); the whole path when there is none.
std::string FileNamePart(const std::string& path);
// The folder of a file path, with its trailing backslash ("C:\a\b.exe" -> "C:\a\").
std::string FolderWithBackslash(const std::string& path);
// The path with exactly one trailing backslash added when it does not end in one.
std::string WithTrailingBackslash(const std::string& path);
// True when the program file is named "corvane.exe", in any letter case.
bool IsDevelopmentBuild(const std::string& exePath);
// The data folder: the program's own folder (with a trailing backslash) for a development
// build, else the local application-data folder followed by "\Valdrem\Pixmoor".
std::string DataFolderFor(const std::string& exePath, const std::string& localAppData);
