#pragma once
// The three ways a picked colour is written out, and the hue/saturation/value form the
// colour box works in. Colours are 0x00BBGGRR.
#include <string>

#include "gfx/color.h"

namespace capture {

// Red, green, blue as two upper-case hexadecimal digits each: "FF8000".
std::string HexText(gfx::Color c);
// Decimal components with comma-space separators: "255, 128, 0".
std::string RgbText(gfx::Color c);
// The 0x00BBGGRR value in decimal: "33023".
std::string DecText(gfx::Color c);

// Hue in degrees [0, 360), saturation and value in [0, 1]. Kept in floating point so that a
// colour set from red, green and blue comes back unchanged.
struct Hsv {
    double h = 0;
    double s = 0;
    double v = 0;
};

Hsv RgbToHsv(gfx::Color c);
// Components are rounded to the nearest integer; out-of-range inputs are brought into range
// (hue wraps, saturation and value clamp).
gfx::Color HsvToRgb(const Hsv& hsv);

}  // namespace capture
