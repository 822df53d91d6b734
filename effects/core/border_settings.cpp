/*
 * Moves the border effect's settings between an IniStore and a BorderSettings. LoadBorderSettings
 * reads each key, clamping sizes and keeping only the low 24 bits of colours. SaveBorderSettings
 * writes the same keys back in the same order. Both copy Enabled into the shared
 * AppSettings.AutoBorder.
 */
#include "effects/core/border_settings.h"

#include <algorithm>

#include "settings/core/app_settings.h"
#include "settings/core/strict_int.h"

namespace {

constexpr const char* kOther = "Other";
constexpr const char* kBolder = "Bolder";

// Reads from the "Bolder" section only; for example, a stored Effect Size of 0 comes back as 1.
int ReadClamped(const IniStore& frame, const char* key, int lo, int hi) {
    return std::clamp(ReadInteger(frame, kBolder, key), lo, hi);
}

// Only the colour bits: the top byte has no meaning in a stored colour.
gfx::Color ReadColor(const IniStore& frame, const char* key) {
    return static_cast<gfx::Color>(ReadInteger(frame, kBolder, key)) & 0x00FFFFFFu;
}

void WriteColor(IniStore& frame, const char* key, gfx::Color c) {
    // Masking before the cast keeps the written number non-negative, between 0 and 16777215.
    WriteInteger(frame, kBolder, key, static_cast<int>(c & 0x00FFFFFFu));
}

}  // namespace

// Equal only when all ten fields match; colours compare as held, already masked if they came from
// a load.
bool operator==(const BorderSettings& a, const BorderSettings& b) {
    return a.Enabled == b.Enabled && a.Zigzag == b.Zigzag && a.Sides == b.Sides && a.EffectSize == b.EffectSize &&
           a.ShadowSize == b.ShadowSize && a.ShadowColor == b.ShadowColor && a.BackSize == b.BackSize &&
           a.BackColor == b.BackColor && a.OutlineSize == b.OutlineSize && a.OutlineColor == b.OutlineColor;
}

BorderSettings LoadBorderSettings(const IniStore& frame) {
    BorderSettings s;
    s.Enabled = ReadFlag(frame, kOther, "Enabled");
    s.Zigzag = ReadFlag(frame, kBolder, "Zigzag");
    // Four side bits, so 15 means all sides; larger values are clamped rather than masked, so 17
    // reads as 15, not 1.
    s.Sides = ReadClamped(frame, "Position", 0, 15);
    s.EffectSize = ReadClamped(frame, "Effect Size", 1, kMaxEffectSize);
    s.ShadowSize = ReadClamped(frame, "Shadow Size", 0, kMaxBorderSize);
    s.ShadowColor = ReadColor(frame, "Shadow Color");
    s.BackSize = ReadClamped(frame, "Back Size", 0, kMaxBorderSize);
    s.BackColor = ReadColor(frame, "Back Color");
    s.OutlineSize = ReadClamped(frame, "Outline Size", 0, kMaxBorderSize);
    s.OutlineColor = ReadColor(frame, "Outline Color");
    AppSettings.AutoBorder = s.Enabled;
    return s;
}

void SaveBorderSettings(IniStore& frame, const BorderSettings& s) {
    WriteFlag(frame, kOther, "Enabled", s.Enabled);
    WriteFlag(frame, kBolder, "Zigzag", s.Zigzag);
    WriteInteger(frame, kBolder, "Position", s.Sides);
    WriteInteger(frame, kBolder, "Effect Size", s.EffectSize);
    WriteInteger(frame, kBolder, "Shadow Size", s.ShadowSize);
    WriteColor(frame, "Shadow Color", s.ShadowColor);
    WriteInteger(frame, kBolder, "Back Size", s.BackSize);
    WriteColor(frame, "Back Color", s.BackColor);
    WriteInteger(frame, kBolder, "Outline Size", s.OutlineSize);
    WriteColor(frame, "Outline Color", s.OutlineColor);
    AppSettings.AutoBorder = s.Enabled;
}
