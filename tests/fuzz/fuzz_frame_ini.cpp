// The border's settings read from arbitrary frame.ini text: they load within their ranges or
// raise the conversion error, write back and read again the same, and the border they describe
// renders around a small picture.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "effects/core/border_render.h"
#include "effects/core/border_settings.h"
#include "settings/core/strict_int.h"
#include "tests/fuzz/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryIniStore frame;
    ReadIniText(std::string(reinterpret_cast<const char*>(data), size), frame);
    BorderSettings s;
    try {
        s = LoadBorderSettings(frame);
    } catch (const EConvertError&) {
        return 0;
    }
    if (s.Sides < 0 || s.Sides > 15 || s.EffectSize < 1 || s.EffectSize > kMaxEffectSize || s.ShadowSize < 0 ||
        s.ShadowSize > kMaxBorderSize || s.BackSize < 0 || s.BackSize > kMaxBorderSize || s.OutlineSize < 0 ||
        s.OutlineSize > kMaxBorderSize || (s.ShadowColor | s.BackColor | s.OutlineColor) > 0xFFFFFFu)
        std::abort();
    MemoryIniStore written;
    SaveBorderSettings(written, s);
    if (LoadBorderSettings(written) != s) std::abort();

    gfx::Bitmap24 picture(7, 5);
    std::uint32_t next = static_cast<std::uint32_t>(size);
    RenderBorder(s, picture, picture, [&next](int n) {
        next = next * 1103515245u + 12345u;
        return static_cast<int>((next >> 1) % static_cast<std::uint32_t>(n));
    });
    const int grow = 2 * (s.ShadowSize + s.BackSize);
    if (picture.Width() != 7 + grow || picture.Height() != 5 + grow) std::abort();
    return 0;
}
