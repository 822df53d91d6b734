/*
 * Turns the fixed region's size to and from text. Presets are split at 'x' and each side is
 * checked by ReadSide. Sides that come from elsewhere are clamped into range.
 */
#include "capture/core/region_size.h"

#include <algorithm>
#include <cctype>

namespace capture {

namespace {

// A whole number 0..9999 with optional spaces around it; -1 otherwise.
int ReadSide(const std::string& text) {
    // Only plain spaces are trimmed; a tab makes the text fail the digit check.
    std::size_t b = text.find_first_not_of(' ');
    std::size_t e = text.find_last_not_of(' ');
    if (b == std::string::npos) return -1;
    const std::string digits = text.substr(b, e - b + 1);
    // At most four digits keeps the value within 0..9999, and the digit check below leaves stoi
    // nothing it cannot read.
    if (digits.empty() || digits.size() > 4) return -1;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoi(digits);
}

}  // namespace

int ClampRegionSide(int side) { return std::clamp(side, 0, kRegionSideMax); }

const std::vector<std::string>& RegionPresets() {
    // The empty first item has no 'x', so ParsePreset gives nothing for it.
    static const std::vector<std::string> presets = {
        "",           "320 x 240",   "400 x 300",  "640 x 480",   "800 x 600",   "1024 x 768",  "1280 x 800",
        "1280 x 1024", "1366 x 768", "1440 x 900", "1680 x 1050", "1600 x 1200", "1920 x 1080", "1920 x 1200"};
    return presets;
}

std::optional<RegionSize> ParsePreset(const std::string& text) {
    // Example: "1366 x 768" splits into "1366 " and " 768", which read as 1366 and 768. "0 x 0"
    // passes as a zero size.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const int w = ReadSide(text.substr(0, x));
    const int h = ReadSide(text.substr(x + 1));
    if (w < 0 || h < 0) return std::nullopt;
    return RegionSize{w, h};
}

std::string RegionLabelText(RegionSize size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height) + "   Press \"Space\" to change Size";
}

}  // namespace capture
