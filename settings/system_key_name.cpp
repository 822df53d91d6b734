/*
 * Names a virtual key through its scan code; a key with no scan code, or no name, gives an empty
 * string.
 */
#include "settings/system_key_name.h"

#include <windows.h>

std::string SystemKeyName(int code) {
    const UINT scan = MapVirtualKeyA(static_cast<UINT>(code & 0xFFFF), 0);
    if (scan == 0) return "";
    char name[256] = {};
    const int n = GetKeyNameTextA(static_cast<LONG>(scan << 16), name, 255);
    return std::string(name, n > 0 ? static_cast<size_t>(n) : 0);
}
