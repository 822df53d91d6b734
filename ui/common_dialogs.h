#pragma once
// The system's font and open-file dialogs (the colour dialog: ui/color_swatch.h). Each returns false (or nothing) when the
// user cancels, leaving its argument unchanged.
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

struct FontChoice {
    std::string face;
    int size = 0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    COLORREF color = 0;
};
// The font dialog with effects (underline, colour) and no size limits.
bool PickFont(HWND owner, FontChoice& font);

// Filter rows are (description, patterns "*.a;*.b") in UTF-8. Returns the chosen existing
// file's path in the system's narrow encoding.
std::optional<std::string> PickOpenFile(HWND owner, const std::vector<std::pair<std::string, std::string>>& filter);

}  // namespace ui
