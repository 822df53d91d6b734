#pragma once
// The keyboard layout's name for a virtual-key code.
#include <string>

// MapVirtualKeyA gives the scan code (none: ""); GetKeyNameTextA names it. Only the low 16
// bits of the code are used.
std::string SystemKeyName(int code);
