#pragma once
// The settings files through the Win32 profile functions.
#include <string>

#include "settings/core/ini_store.h"

class WinIniStore : public IniStore {
public:
    explicit WinIniStore(std::string path) : path_(std::move(path)) {}
    // The file `name` (e.g. "Config.ini") in the data folder.
    static WinIniStore InDataDir(const std::string& name);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
