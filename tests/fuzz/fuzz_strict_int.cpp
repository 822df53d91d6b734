// The settings' strict number reading: any text either gives a number whose decimal form
// reads back to the same number, or raises the conversion error naming the text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/core/strict_int.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const int value = StrToInt(text);
        if (StrToInt(std::to_string(value)) != value) std::abort();
    } catch (const EConvertError& e) {
        // Compared as C strings: the message is shown through what(), which ends at a NUL.
        const std::string expected = "'" + text + "' is not a valid integer value";
        if (std::strcmp(e.what(), expected.c_str()) != 0) std::abort();
    }
    return 0;
}
