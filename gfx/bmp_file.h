#pragma once
// Windows BMP files. Writing always gives a bottom-up 24-bit file; reading takes uncompressed
// 24- and 32-bit files, bottom-up or top-down. Malformed input raises BmpError, never reads
// outside the given bytes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/bitmap24.h"

namespace gfx {

class BmpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> EncodeBmp(const Bitmap24& bitmap);
Bitmap24 DecodeBmp(const std::vector<std::uint8_t>& bytes);

// File forms of the above; the path is in the platform's narrow encoding.
// WriteBmpFile writes to a temporary name first, so a failure leaves no partial file.
void WriteBmpFile(const std::string& path, const Bitmap24& bitmap);
Bitmap24 ReadBmpFile(const std::string& path);

}  // namespace gfx
