/*
 * Runs the system's font dialog through the narrow API and its open-file dialog through the wide
 * API, copying between the program's structures and the dialogs'.
 */
#include "ui/common_dialogs.h"

#include <commdlg.h>

#include <cstring>

#include "ui/handles.h"
#include "ui/wide_string.h"

namespace ui {
namespace {

// Measures first, then converts; empty or unconvertible text gives an empty string.
std::wstring FromUtf8(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

}  // namespace

bool PickFont(HWND owner, FontChoice& font) {
    LOGFONTA lf{};
    {
        WindowDc screen(nullptr);
        // Points become a negative logical height, meaning character height: 10 pt at 96 dpi gives
        // -MulDiv(10, 96, 72) = -13.
        lf.lfHeight = -MulDiv(font.size, GetDeviceCaps(screen.Get(), LOGPIXELSY), 72);
    }
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.italic;
    lf.lfUnderline = font.underline;
    lf.lfCharSet = DEFAULT_CHARSET;
    // At most LF_FACESIZE - 1 characters are copied; the zeroed struct keeps the name terminated.
    strncpy(lf.lfFaceName, font.face.c_str(), LF_FACESIZE - 1);
    CHOOSEFONTA cf{};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = owner;
    cf.lpLogFont = &lf;
    cf.rgbColors = font.color;
    cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    if (!ChooseFontA(&cf)) return false;
    font.face = lf.lfFaceName;
    // iPointSize is in tenths of a point, truncated here: 10.5 pt (105) becomes 10.
    font.size = cf.iPointSize / 10;
    // Weights below 700, such as semibold 600, count as not bold.
    font.bold = lf.lfWeight >= FW_BOLD;
    font.italic = lf.lfItalic != 0;
    font.underline = lf.lfUnderline != 0;
    font.color = cf.rgbColors;
    return true;
}

std::optional<std::string> PickOpenFile(HWND owner, const std::vector<std::pair<std::string, std::string>>& filter) {
    std::wstring spec;
    // The filter is pairs of NUL-terminated strings, ended by one more NUL after the loop.
    for (const auto& [description, patterns] : filter) {
        spec += FromUtf8(description);
        spec += L'\0';
        spec += FromUtf8(patterns);
        spec += L'\0';
    }
    spec += L'\0';
    wchar_t path[MAX_PATH * 4] = {};
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = spec.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path / sizeof path[0];
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetOpenFileNameW(&ofn)) return std::nullopt;
    return Narrow(path);
}

}  // namespace ui
