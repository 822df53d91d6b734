/*
 * Keeps one ini file path and passes reads and writes to the Win32 profile functions; InDataDir
 * builds that path inside the project's data folder.
 */
#include "settings/win_ini_store.h"

#include <windows.h>

#include <vector>

#include "settings/project_dir.h"

WinIniStore WinIniStore::InDataDir(const std::string& name) { return WinIniStore(TheProjectDir().DataDir + "\\" + name); }

std::string WinIniStore::ReadString(const std::string& section, const std::string& key,
                                    const std::string& fallback) const {
    // Grow the buffer until the value fits (the profile API truncates silently).
    for (DWORD size = 1024;; size *= 4) {
        std::vector<char> buffer(size);
        const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(), size,
                                                 path_.c_str());
        // The API returns size - 1 when it had to cut the value, so a smaller count means it fit;
        // sizes run 1024, 4096 … 1048576, where a cut value is returned as it is.
        if (n < size - 1 || size >= (1u << 20)) return std::string(buffer.data(), n);
    }
}

void WinIniStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path_.c_str());
}
