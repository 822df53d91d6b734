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

// True when the key is present (even with an empty value): a missing key gives back whichever
// fallback is passed, so two different fallbacks tell it apart without a sentinel value.
inline bool IniHasKey(const IniStore& store, const std::string& section, const std::string& key) {
    return store.ReadString(section, key, "0") == store.ReadString(section, key, "1");
}
