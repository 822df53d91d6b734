/*
 * Parses and bounds the options dialog's number texts through one digit reader that saturates
 * instead of overflowing. Each text is accepted only when digits fill it exactly, apart from the "
 * x " separator of a preset. The slider label is rewritten only on a real change of position.
 */
#include "settings/core/options_values.h"

#include <algorithm>
#include <cctype>

bool TSliderLabel::SetPosition(int position) {
    // The position is clamped first, so SetPosition(150) while at 100 returns false.
    position = std::clamp(position, 0, 100);
    // Setting 80 on a fresh slider returns false and leaves the label empty.
    if (position == position_) return false;
    position_ = position;
    label_ = std::to_string(position);
    return true;
}

namespace {

// Digits from `pos` on; false when there are none. Values beyond the fields' ranges saturate.
bool ReadDigits(const std::string& text, size_t& pos, int& value) {
    const size_t start = pos;
    long long v = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        // Capping at 1000000000 on every step keeps v * 10 far from overflow. "99999999999" reads
        // as 1000000000, which fits in an int.
        v = std::min(v * 10 + (text[pos] - '0'), 1000000000LL);
        ++pos;
    }
    value = static_cast<int>(v);
    return pos > start;
}

}  // namespace

std::optional<std::pair<int, int>> ParseFixedSizePreset(const std::string& item) {
    const size_t separator = item.find(" x ");
    if (separator == std::string::npos) return std::nullopt;
    size_t pos = 0;
    int width = 0, height = 0;
    // The width must start at position 0 and end exactly at the separator. "1366 x 768" passes,
    // with the separator at 4; " 1366 x 768" fails.
    if (!ReadDigits(item, pos, width) || pos != separator) return std::nullopt;
    pos = separator + 3;
    // The height must run to the end of the text, so "800 x 600px" fails.
    if (!ReadDigits(item, pos, height) || pos != item.size()) return std::nullopt;
    return std::make_pair(width, height);
}

std::optional<int> FieldNumber(const std::string& text, int lo, int hi) {
    if (text.empty()) return lo;
    size_t pos = 0;
    int value = 0;
    if (!ReadDigits(text, pos, value) || pos != text.size()) return std::nullopt;
    // "12345" with hi 9999 gives 9999. "0" with lo 50 gives 50.
    return std::clamp(value, lo, hi);
}
