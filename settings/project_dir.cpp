/*
 * Implements the lazily created global folder holder and the folder and file checks it relies on.
 * Every check goes through the ANSI Win32 calls, so paths are narrow strings.
 */
#include "settings/project_dir.h"

#include <windows.h>

#include "settings/core/paths.h"

TProjectDir* ProjectDir = nullptr;

TProjectDir& TheProjectDir() {
    if (!ProjectDir) ProjectDir = new TProjectDir;
    return *ProjectDir;
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ForceDirectories(const std::string& path) {
    std::string p = path;
    while (p.size() > 3 && (p.back() == '\\' || p.back() == '/')) p.pop_back();
    if (p.empty() || DirectoryExists(p)) return !p.empty();
    const std::string parent = FolderWithBackslash(p);
    // Parents are created first, and the result of that call is ignored. The size check ends the
    // recursion once FolderWithBackslash can no longer shorten the path.
    if (!parent.empty() && parent != p + "\\" && parent.size() < p.size()) ForceDirectories(parent);
    // Creating a folder that already exists fails, so the second check still reports success in
    // that case.
    return CreateDirectoryA(p.c_str(), nullptr) || DirectoryExists(p);
}

void TProjectDir::SetImageDir(const std::string& path) {
    ImageDir = path;
    if (!DirectoryExists(ImageDir)) ForceDirectories(ImageDir);
    ImageDir = WithTrailingBackslash(ImageDir);
}
