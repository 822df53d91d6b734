#include "settings/core/strict_int.h"

#include <cstdint>

int StrToInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) throw EConvertError(text);
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw EConvertError(text);
        value = value * 10 + (c - '0');
        if (value > int64_t{INT32_MAX} + 1) throw EConvertError(text);
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) throw EConvertError(text);
    return static_cast<int>(value);
}

int ReadInteger(const IniStore& store, const std::string& section, const std::string& key) {
    return StrToInt(store.ReadString(section, key, "0"));
}

bool ReadFlag(const IniStore& store, const std::string& section, const std::string& key) {
    return ReadInteger(store, section, key) != 0;
}

void WriteInteger(IniStore& store, const std::string& section, const std::string& key, int value) {
    store.WriteString(section, key, std::to_string(value));
}

void WriteFlag(IniStore& store, const std::string& section, const std::string& key, bool value) {
    store.WriteString(section, key, value ? "1" : "0");
}
