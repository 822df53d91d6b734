#pragma once
// An IniStore held in memory, for tests and for anything that must not touch the disk.
// Names match without regard to case, and a line break in a written value ends it when read
// back, like the profile functions. Every write can also be
// recorded, as "Name:Section/Key=Value", in a journal shared by several stores, so the order
// of writes across files can be checked.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/ini_store.h"

class MemoryIniStore : public IniStore {
public:
    explicit MemoryIniStore(std::string name = "", std::vector<std::string>* journal = nullptr)
        : name_(std::move(name)), journal_(journal) {}

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;

    // Sets a value without recording it (test fixtures: "what the file held").
    void Set(const std::string& section, const std::string& key, const std::string& value);
    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    // True once any value exists, i.e. the file would exist on disk.
    bool Exists() const { return !values_.empty(); }

private:
    static std::string Fold(const std::string& section, const std::string& key);

    std::string name_;
    std::vector<std::string>* journal_;
    std::map<std::string, std::string> values_;  // "section\nkey" in lower case -> value
};
