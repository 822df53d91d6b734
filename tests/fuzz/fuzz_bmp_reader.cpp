// The BMP reader on arbitrary bytes: a picture or BmpError, never a read outside the input;
// what it reads is written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gfx/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        const gfx::Bitmap24 picture = gfx::DecodeBmp(bytes);
        if (!picture.IsEmpty() && !(gfx::DecodeBmp(gfx::EncodeBmp(picture)) == picture)) std::abort();
    } catch (const gfx::BmpError&) {
    } catch (const gfx::PictureTooLarge&) {
    }
    return 0;
}
