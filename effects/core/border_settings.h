#pragma once
// The border's settings and their file, frame.ini: section "Other" holds the on/off switch,
// section "Bolder" (so spelt in every existing file) the look.
#include "gfx/color.h"
#include "settings/core/ini_store.h"

// Sides that get the torn or faded edge.
enum BorderSide : int { kSideLeft = 1, kSideTop = 2, kSideRight = 4, kSideBottom = 8 };

struct BorderSettings {
    bool Enabled = false;
    bool Zigzag = false;      // false: the soft "Fade" edge
    int Sides = 0;            // BorderSide bits, 0..15
    int EffectSize = 1;       // 1..20; 1 means no edge effect
    int ShadowSize = 0;       // 0..20
    gfx::Color ShadowColor = 0;
    int BackSize = 0;         // 0..20
    gfx::Color BackColor = 0;
    int OutlineSize = 0;      // 0..20
    gfx::Color OutlineColor = 0;

    friend bool operator==(const BorderSettings& a, const BorderSettings& b);
    friend bool operator!=(const BorderSettings& a, const BorderSettings& b) { return !(a == b); }
};

inline constexpr int kMaxEffectSize = 20;
inline constexpr int kMaxBorderSize = 20;  // shadow, background and outline

// Reads frame.ini: missing keys (or a missing file) read as 0, numbers out of range are
// clamped into it, colours keep their 0x00BBGGRR bits. A value that is not a decimal integer
// throws EConvertError and leaves AppSettings.AutoBorder as it was; a complete read sets
// AppSettings.AutoBorder to Enabled.
BorderSettings LoadBorderSettings(const IniStore& frame);

// Writes every key, one write each, in the file's order ("Other"/"Enabled" first), and sets
// AppSettings.AutoBorder to Enabled.
void SaveBorderSettings(IniStore& frame, const BorderSettings& settings);
