#pragma once
// TProjectDir: the one holder of the data folder and the image folder. Created on first use
// through the global ProjectDir, never destroyed.
#include <string>

class TProjectDir {
public:
    std::string DataDir;   // no trailing backslash (a development build's has one)
    std::string ImageDir;  // ends in a backslash once set

    // Stores the data folder as given.
    void SetDataDir(const std::string& path) { DataDir = path; }
    // Stores the image folder, creating it with all missing parents, and appends "\" when
    // the path does not end in one. A folder that cannot be created is not reported here.
    void SetImageDir(const std::string& path);
};

extern TProjectDir* ProjectDir;

// ProjectDir, created when it is still null.
TProjectDir& TheProjectDir();

// Creates a folder with all its missing parents; true when it exists afterwards.
bool ForceDirectories(const std::string& path);
bool DirectoryExists(const std::string& path);
bool FileExists(const std::string& path);
