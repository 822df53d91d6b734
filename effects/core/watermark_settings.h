#pragma once
// The watermark's settings and their file, Mark.ini. Every missing key reads as "0"; a value
// that should be a number and is not throws EConvertError at its key, leaving what was read
// before it applied and the rest unread.
#include <functional>
#include <string>
#include <vector>

#include "effects/core/text_drawer.h"
#include "gfx/color.h"
#include "settings/core/ini_store.h"

enum class TextSide { None = -1, Left = 0, Top = 1, Right = 2, Bottom = 3 };

inline constexpr char kDefaultPictureName[] = "Default";

struct WatermarkSettings {
    bool Enabled = false;
    int Anchor = 0;      // 0..8 row by row: top-left .. bottom-right
    bool Single = false; // false: tiled
    int StepX = 0;
    int StepY = 0;

    bool TextEnabled = false;
    std::string Text = "0";
    std::string FontName;
    int FontSize = 0;  // 0..100 points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TextAlign Align = TextAlign::None;
    gfx::Color FontColor = 0;
    int TextOpacity = 0;  // percent

    bool ImageEnabled = false;
    std::string ImageFile = kDefaultPictureName;  // a path, or "Default" for the built-in picture
    int ImageSize = 10;                           // 10..300 percent
    TextSide Side = TextSide::Left;               // where the text sits beside the picture
    int ImageOpacity = 0;                         // percent; also every tile's opacity

    bool FrameEnabled = false;
    int BorderSize = 0;
    gfx::Color BorderColor = 0;
    gfx::Color Background = 0;
    int FrameOpacity = 0;  // percent
};

// Reads Mark.ini into `s` in the file's key order. `faces` is the sorted list of installed
// font faces (FontName is stored as an index into it); an index outside the list takes the
// first face, so the text still draws. An Anchor outside 0..8 keeps the one `s` had; a
// TextSide outside 0..3 reads as None. ImageFile takes the stored path only when
// `fileExists` says so, otherwise "Default". Opacities, ImageSize and FontSize are clamped.
// Sets AppSettings.AutoWatermark to Enabled as soon as that key is read.
void LoadWatermarkSettings(const IniStore& mark, const std::vector<std::string>& faces,
                           const std::function<bool(const std::string&)>& fileExists, WatermarkSettings& s);

// Writes every key in the file's order (FontName as its index in `faces`, -1 when absent).
// The text is written as it stands: a line break in it ends the value when the file is read.
// Sets AppSettings.AutoWatermark to Enabled.
void SaveWatermarkSettings(IniStore& mark, const std::vector<std::string>& faces, const WatermarkSettings& s);
