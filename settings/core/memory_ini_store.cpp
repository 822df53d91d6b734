/*
 * Keeps every value in one map, keyed by the lower-cased section and key joined by a newline, so
 * names match regardless of letter case. ReadString cuts a value at its first line break; Get
 * returns it whole. WriteString also appends to the optional shared journal, while Set stores
 * silently.
 */
#include "settings/core/memory_ini_store.h"

#include <cctype>

std::string MemoryIniStore::Fold(const std::string& section, const std::string& key) {
    std::string folded = section + '\n' + key;
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

std::string MemoryIniStore::ReadString(const std::string& section, const std::string& key,
                                       const std::string& fallback) const {
    const auto it = values_.find(Fold(section, key));
    if (it == values_.end()) return fallback;
    // As in the file: a line break written into a value ends it.
    return it->second.substr(0, it->second.find_first_of("\r\n"));
}

void MemoryIniStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    values_[Fold(section, key)] = value;
    // The journal keeps the names in the caller's letter case, not the folded key.
    if (journal_) journal_->push_back(name_ + ":" + section + "/" + key + "=" + value);
}

void MemoryIniStore::Set(const std::string& section, const std::string& key, const std::string& value) {
    values_[Fold(section, key)] = value;
}

// Unlike ReadString, the stored value comes back whole, line breaks included.
std::optional<std::string> MemoryIniStore::Get(const std::string& section, const std::string& key) const {
    const auto it = values_.find(Fold(section, key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}
