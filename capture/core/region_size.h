#pragma once
// The fixed region's size: its limits, the preset list of the size dialog and the panel text.
#include <optional>
#include <string>
#include <vector>

namespace capture {

constexpr int kRegionSideMax = 9999;

struct RegionSize {
    int width = 0;
    int height = 0;
    friend bool operator==(RegionSize a, RegionSize b) { return a.width == b.width && a.height == b.height; }
};

// A side brought into 0..9999 (a hand-edited settings file may hold anything).
int ClampRegionSide(int side);

// The size dialog's preset list; the first item is empty.
const std::vector<std::string>& RegionPresets();

// "1366 x 768" -> 1366 x 768: the text is split at its first 'x', each side read as a
// whole number with surrounding spaces. Nothing for the empty item or text that is not a size.
std::optional<RegionSize> ParsePreset(const std::string& text);

// The overlay's panel: "800 x 600   Press "Space" to change Size".
std::string RegionLabelText(RegionSize size);

}  // namespace capture
