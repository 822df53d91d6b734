#pragma once
// Conversions between the program's ANSI strings and the wide strings of COM and the shell.
#include <string>

namespace ui {

std::wstring Wide(const std::string& s);
// "" for a null or empty string.
std::string Narrow(const wchar_t* w);

}  // namespace ui
