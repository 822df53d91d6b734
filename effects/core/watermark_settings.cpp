/*
 * Moves WatermarkSettings to and from an IniStore with the sections Other, Position, Text, Image
 * and Frame. The load writes each key into the caller's struct as soon as it is read, validating
 * or clamping where needed. The save writes the same keys in the same order. Font faces travel as
 * indexes into the caller's face list, and both functions copy Enabled into
 * AppSettings.AutoWatermark.
 */
#include "effects/core/watermark_settings.h"

#include <algorithm>

#include "settings/core/app_settings.h"
#include "settings/core/strict_int.h"

namespace {

int ReadClamped(const IniStore& mark, const char* section, const char* key, int low, int high) {
    return std::clamp(ReadInteger(mark, section, key), low, high);
}

// Unlike the border's colours, these keep all 32 bits as stored.
gfx::Color ReadColor(const IniStore& mark, const char* section, const char* key) {
    return static_cast<gfx::Color>(ReadInteger(mark, section, key));
}

void WriteColor(IniStore& mark, const char* section, const char* key, gfx::Color c) {
    WriteInteger(mark, section, key, static_cast<int>(c));
}

}  // namespace

void LoadWatermarkSettings(const IniStore& mark, const std::vector<std::string>& faces,
                           const std::function<bool(const std::string&)>& fileExists, WatermarkSettings& s) {
    s.Enabled = ReadFlag(mark, "Other", "WaterMark");
    AppSettings.AutoWatermark = s.Enabled;

    const int anchor = ReadInteger(mark, "Position", "Position");
    // A value outside 0..8 leaves s.Anchor as the caller filled it.
    if (anchor >= 0 && anchor <= 8) s.Anchor = anchor;
    s.Single = ReadFlag(mark, "Position", "Single");
    s.StepX = ReadInteger(mark, "Position", "X");
    s.StepY = ReadInteger(mark, "Position", "Y");

    s.TextEnabled = ReadFlag(mark, "Text", "Enabled");
    // A missing key gives the text "0", the same value the struct starts with.
    s.Text = mark.ReadString("Text", "Text", "0");
    const int face = ReadInteger(mark, "Text", "FontName");
    if (face >= 0 && face < static_cast<int>(faces.size()))
        s.FontName = faces[static_cast<std::size_t>(face)];
    else
        s.FontName = faces.empty() ? std::string() : faces.front();
    s.FontSize = ReadClamped(mark, "Text", "FontSize", 0, 100);
    // Bit 1 is bold, 2 italic and 4 underline: 5 gives bold and underline.
    const int style = ReadInteger(mark, "Text", "FontStyle");
    s.Bold = (style & 1) != 0;
    s.Italic = (style & 2) != 0;
    s.Underline = (style & 4) != 0;
    const int align = ReadInteger(mark, "Text", "FontAlign");
    // 0 and any value outside 1..3 mean None.
    s.Align = align >= 1 && align <= 3 ? static_cast<TextAlign>(align) : TextAlign::None;
    s.FontColor = ReadColor(mark, "Text", "FontColor");
    s.TextOpacity = ReadClamped(mark, "Text", "Opacity", 0, 100);

    s.ImageEnabled = ReadFlag(mark, "Image", "Enabled");
    const std::string file = mark.ReadString("Image", "FileName", "0");
    // A null fileExists or a stored "Default" skips the check; any other path must pass it.
    s.ImageFile = fileExists && file != kDefaultPictureName && fileExists(file) ? file : kDefaultPictureName;
    s.ImageSize = ReadClamped(mark, "Image", "Size", 10, 300);
    const int side = ReadInteger(mark, "Image", "Position");
    s.Side = side >= 0 && side <= 3 ? static_cast<TextSide>(side) : TextSide::None;
    s.ImageOpacity = ReadClamped(mark, "Image", "Opacity", 0, 100);

    s.FrameEnabled = ReadFlag(mark, "Frame", "Enabled");
    // BorderSize is not clamped here; Framed treats a negative one as 0 when drawing.
    s.BorderSize = ReadInteger(mark, "Frame", "BorderSize");
    s.BorderColor = ReadColor(mark, "Frame", "BorderColor");
    s.Background = ReadColor(mark, "Frame", "Background");
    s.FrameOpacity = ReadClamped(mark, "Frame", "Opacity", 0, 100);
}

void SaveWatermarkSettings(IniStore& mark, const std::vector<std::string>& faces, const WatermarkSettings& s) {
    // Set before the first write, so it changes even if a later write throws.
    AppSettings.AutoWatermark = s.Enabled;
    WriteFlag(mark, "Other", "WaterMark", s.Enabled);
    WriteInteger(mark, "Position", "Position", s.Anchor);
    WriteFlag(mark, "Position", "Single", s.Single);
    WriteInteger(mark, "Position", "X", s.StepX);
    WriteInteger(mark, "Position", "Y", s.StepY);

    WriteFlag(mark, "Text", "Enabled", s.TextEnabled);
    mark.WriteString("Text", "Text", s.Text);
    const auto face = std::find(faces.begin(), faces.end(), s.FontName);
    // -1 reads back as the first face, since the load treats it as out of range.
    WriteInteger(mark, "Text", "FontName", face == faces.end() ? -1 : static_cast<int>(face - faces.begin()));
    WriteInteger(mark, "Text", "FontSize", s.FontSize);
    WriteInteger(mark, "Text", "FontStyle", (s.Bold ? 1 : 0) + (s.Italic ? 2 : 0) + (s.Underline ? 4 : 0));
    // None is written as 0, which the load reads back as None.
    WriteInteger(mark, "Text", "FontAlign", static_cast<int>(s.Align));
    WriteColor(mark, "Text", "FontColor", s.FontColor);
    WriteInteger(mark, "Text", "Opacity", s.TextOpacity);

    WriteFlag(mark, "Image", "Enabled", s.ImageEnabled);
    mark.WriteString("Image", "FileName", s.ImageFile);
    WriteInteger(mark, "Image", "Size", s.ImageSize);
    // None is written as -1, which reads back as None.
    WriteInteger(mark, "Image", "Position", static_cast<int>(s.Side));
    WriteInteger(mark, "Image", "Opacity", s.ImageOpacity);

    WriteFlag(mark, "Frame", "Enabled", s.FrameEnabled);
    WriteInteger(mark, "Frame", "BorderSize", s.BorderSize);
    WriteColor(mark, "Frame", "BorderColor", s.BorderColor);
    WriteColor(mark, "Frame", "Background", s.Background);
    WriteInteger(mark, "Frame", "Opacity", s.FrameOpacity);
}
