#pragma once
// Numbers in the settings files: decimal text, flags "0"/"1", every missing key read as "0".
// A value that is not a decimal integer raises EConvertError, which ends the operation that
// was reading; the event loop shows its message in the standard error box.
#include <string>

#include "settings/core/ini_store.h"
#include "ui/convert_error.h"

// Reads a number with "0" for a missing key; throws EConvertError on a malformed value.
int ReadInteger(const IniStore& store, const std::string& section, const std::string& key);
// A flag: any non-zero number is true.
bool ReadFlag(const IniStore& store, const std::string& section, const std::string& key);

void WriteInteger(IniStore& store, const std::string& section, const std::string& key, int value);
void WriteFlag(IniStore& store, const std::string& section, const std::string& key, bool value);
