// The scroll capture's growing BMP file: rows appended to arbitrary file contents either go in
// (the file then holds its old rows and the strip below them) or raise BmpError with the file
// left byte for byte as it was. The first input byte sets the strip's size, the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/bmp_strip_file.h"

namespace {

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const std::string path = "/tmp/fuzz_bmp_append." + std::to_string(getpid()) + ".bmp";
    const std::vector<std::uint8_t> file(data + 1, data + size);
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    const int width = 1 + (data[0] & 15), height = data[0] >> 4;
    gfx::Bitmap24 strip(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) strip.SetPixel(x, y, gfx::MakeColor(x * 16, y * 16, 99));
    const int rowsBefore = gfx::BmpFileRows(path);
    try {
        gfx::AppendBmpRows(path, strip);
    } catch (const gfx::BmpError&) {
        if (ReadAll(path) != file) std::abort();
        return 0;
    } catch (const gfx::PictureTooLarge&) {
        if (ReadAll(path) != file) std::abort();
        return 0;
    }
    if (height == 0) {  // an empty strip changes nothing, whatever the file holds
        if (ReadAll(path) != file) std::abort();
        return 0;
    }
    if (gfx::BmpFileRows(path) != rowsBefore + height) std::abort();
    try {
        const gfx::Bitmap24 all = gfx::ReadBmpFile(path);
        if (all.Height() != rowsBefore + height || all.Width() != width) std::abort();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (all.GetPixel(x, rowsBefore + y) != strip.GetPixel(x, y)) std::abort();
    } catch (const gfx::BmpError&) {
        std::abort();  // a file that took rows reads back
    }
    return 0;
}
