#pragma once
// Numbers in the settings files: decimal text, flags "0"/"1", every missing key read as "0".
// A value that is not a decimal integer raises EConvertError, which ends the operation that
// was reading; the event loop shows its message in the standard error box.
#include <exception>
#include <string>

#include "settings/core/ini_store.h"

class EConvertError : public std::exception {
public:
    explicit EConvertError(const std::string& text) : message_("'" + text + "' is not a valid integer value") {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Optional sign and decimal digits only, within 32 bits; anything else (empty text, blanks,
// hex, trailing characters, overflow) throws EConvertError naming the text.
int StrToInt(const std::string& text);

// Reads a number with "0" for a missing key; throws EConvertError on a malformed value.
int ReadInteger(const IniStore& store, const std::string& section, const std::string& key);
// A flag: any non-zero number is true.
bool ReadFlag(const IniStore& store, const std::string& section, const std::string& key);

void WriteInteger(IniStore& store, const std::string& section, const std::string& key, int value);
void WriteFlag(IniStore& store, const std::string& section, const std::string& key, bool value);
