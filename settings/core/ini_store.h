#pragma once
// IniStore: one settings file, read and written one value at a time (every write goes
// straight to the file; nothing is cached). Section and key names match without regard to case.
#include <string>

class IniStore {
public:
    virtual ~IniStore() = default;
    virtual std::string ReadString(const std::string& section, const std::string& key,
                                   const std::string& fallback) const = 0;
    virtual void WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
};
