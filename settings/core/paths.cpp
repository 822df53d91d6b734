/*
 * Splits Windows-style paths with plain string searches and decides the data folder. A program
 * file named "corvane.exe", in any letter case, keeps its data beside itself. Any other program
 * file uses a folder under the local application-data path passed in.
 */
#include "settings/core/paths.h"

#include <algorithm>
#include <cctype>

std::string FileNamePart(const std::string& path) {
    // Either separator counts, so "C:/a\b.exe" gives "b.exe".
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string FolderWithBackslash(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    // A bare file name has no folder, giving "".
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string WithTrailingBackslash(const std::string& path) {
    // Only a backslash counts as the ending: "C:\a/" becomes "C:\a/\".
    if (!path.empty() && path.back() == '\\') return path;
    return path + "\\";
}

bool IsDevelopmentBuild(const std::string& exePath) {
    std::string name = FileNamePart(exePath);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "corvane.exe";
}

std::string DataFolderFor(const std::string& exePath, const std::string& localAppData) {
    if (IsDevelopmentBuild(exePath)) return FolderWithBackslash(exePath);
    // Unlike the development branch, this result has no trailing backslash.
    return localAppData + "\\Valdrem\\Pixmoor";
}
