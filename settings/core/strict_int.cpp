/*
 * Settings numbers are stored as decimal text through IniStore's string calls. Flags are written
 * as "1" or "0" and read back through the same integer parse.
 */
#include "settings/core/strict_int.h"

int ReadInteger(const IniStore& store, const std::string& section, const std::string& key) {
    // The "0" default only covers a missing key. A value that is present goes to StrToInt as it
    // stands.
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
