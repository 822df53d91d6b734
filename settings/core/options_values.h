#pragma once
// Small value rules of the options dialog's fields: the JPEG slider's label, the fixed-size
// presets and the number fields' ranges.
#include <optional>
#include <string>
#include <utility>

inline constexpr int kFixedSizeMax = 9999;
inline constexpr int kRefreshTimeMin = 50;
inline constexpr int kRefreshTimeMax = 2000;
inline constexpr int kRefreshTimeStep = 50;
inline constexpr int kRefreshTimeDefault = 200;

// The slider and the label at its right. The label is written only when the position
// changes, so a stored value equal to the design position leaves it empty.
class TSliderLabel {
public:
    static constexpr int kDesignPosition = 80;
    // Clamps to 0-100; true when the position changed (and the label was rewritten).
    bool SetPosition(int position);
    int Position() const { return position_; }
    const std::string& Label() const { return label_; }

private:
    int position_ = kDesignPosition;
    std::string label_;
};

// "1366 x 768" -> {1366, 768}; nothing for the empty item or text without two numbers.
std::optional<std::pair<int, int>> ParseFixedSizePreset(const std::string& item);

// The number a digits-only field stands for, within lo-hi: empty text gives lo, too many
// digits give hi, anything but digits gives nothing.
std::optional<int> FieldNumber(const std::string& text, int lo, int hi);
