/*
 * Formats colours as hexadecimal, comma-separated decimal and plain decimal text, and converts
 * between red-green-blue and hue-saturation-value. The conversions are inverse in floating point,
 * and HsvToRgb rounds each component to a byte.
 */
#include "capture/core/color_notation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace capture {

std::string HexText(gfx::Color c) {
    char text[8];
    // Six digits and the terminator fit the 8-byte buffer.
    std::snprintf(text, sizeof text, "%02X%02X%02X", gfx::RedOf(c), gfx::GreenOf(c), gfx::BlueOf(c));
    return text;
}

std::string RgbText(gfx::Color c) {
    char text[16];
    std::snprintf(text, sizeof text, "%d, %d, %d", gfx::RedOf(c), gfx::GreenOf(c), gfx::BlueOf(c));
    return text;
}

// The mask drops the top byte, so only the 24 colour bits are written.
std::string DecText(gfx::Color c) { return std::to_string(c & 0xFFFFFFu); }

// Example: red 255, green 128, blue 0 gives v 1, s 1, and since red is highest h = (0.502 - 0) / 1
// * 60 ≈ 30.1.
Hsv RgbToHsv(gfx::Color c) {
    const double r = gfx::RedOf(c) / 255.0, g = gfx::GreenOf(c) / 255.0, b = gfx::BlueOf(c) / 255.0;
    const double hi = std::max({r, g, b});
    const double lo = std::min({r, g, b});
    const double span = hi - lo;
    Hsv out;
    out.v = hi;
    out.s = hi > 0 ? span / hi : 0;
    // A grey has no span, so its hue stays 0.
    if (span > 0) {
        double h;
        if (hi == r)
            h = (g - b) / span;
        else if (hi == g)
            h = 2 + (b - r) / span;
        else
            h = 4 + (r - g) / span;
        h *= 60;
        if (h < 0) h += 360;
        out.h = h;
    }
    return out;
}

gfx::Color HsvToRgb(const Hsv& hsv) {
    // fmod keeps the sign of a negative hue, so one 360 is added: -30 becomes 330.
    double h = std::fmod(hsv.h, 360.0);
    if (h < 0) h += 360;
    const double s = std::clamp(hsv.s, 0.0, 1.0);
    const double v = std::clamp(hsv.v, 0.0, 1.0);
    const double sector = h / 60;
    const int i = static_cast<int>(sector) % 6;
    // Example: h 30 gives sector 0.5, i 0, f 0.5; with s and v at 1 that is r 1, g 0.5, b 0, which
    // round to 255, 128, 0.
    const double f = sector - static_cast<int>(sector);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r, g, b;
    switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
    }
    auto byte = [](double x) { return static_cast<int>(std::lround(x * 255)); };
    return gfx::MakeColor(byte(r), byte(g), byte(b));
}

}  // namespace capture
