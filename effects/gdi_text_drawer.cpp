/*
 * Implements ITextDrawer with GDI. Each call builds a font from TextFont at the screen's vertical
 * resolution, selects it into a device context and lays the text out with DrawTextA, breaking
 * words as an edit control does. TextHeight measures on a memory DC. RenderText draws on a DIB
 * section made from the canvas and copies the result back.
 */
#include "effects/gdi_text_drawer.h"

#include <windows.h>

#include <cstring>

#include "ui/dib.h"
#include "ui/handles.h"

namespace {

constexpr UINT kLayout = DT_WORDBREAK | DT_EDITCONTROL;

ui::FontHandle MakeFont(const TextFont& font) {
    LOGFONTA lf{};
    {
        ui::WindowDc screen(nullptr);
        // A negative height asks for the character height in pixels: 12 points at 96 dpi gives
        // -16.
        lf.lfHeight = -MulDiv(font.Size, GetDeviceCaps(screen.Get(), LOGPIXELSY), 72);
    }
    lf.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.Italic ? TRUE : FALSE;
    lf.lfUnderline = font.Underline ? TRUE : FALSE;
    lf.lfCharSet = DEFAULT_CHARSET;
    // Grey-level smoothing, not ClearType: the alpha copy must carry one coverage per pixel.
    lf.lfQuality = ANTIALIASED_QUALITY;
    // Copies at most LF_FACESIZE - 1 bytes into the zeroed struct, so the name stays terminated.
    strncpy(lf.lfFaceName, font.Face.c_str(), LF_FACESIZE - 1);
    return ui::FontHandle(CreateFontIndirectA(&lf));
}

}  // namespace

int GdiTextDrawer::TextHeight(const std::string& text, const TextFont& font, int width) {
    ui::MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    ui::FontHandle handle = MakeFont(font);
    ui::SelectScope select(dc.Get(), handle.Get());
    RECT r{0, 0, width, 0};
    ::DrawTextA(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r, kLayout | DT_CALCRECT);
    TEXTMETRICA tm{};
    // Example for the return below: two lines with r.bottom 38 and tmHeight 19 give 38 + 9 + 2 =
    // 49 rows.
    GetTextMetricsA(dc.Get(), &tm);
    // Italic and underline may reach a little below the last line's cell.
    return r.bottom + tm.tmHeight / 2 + 2;
}

void GdiTextDrawer::RenderText(gfx::Bitmap24& canvas, const std::string& text, const TextFont& font, gfx::Color color,
                               TextAlign align) {
    // An empty canvas returns before any DC or font is created.
    if (canvas.IsEmpty()) return;
    ui::DibSection dib(canvas);
    ui::FontHandle handle = MakeFont(font);
    ui::SelectScope select(dib.Dc(), handle.Get());
    SetBkMode(dib.Dc(), TRANSPARENT);
    SetTextColor(dib.Dc(), color);  // 0x00BBGGRR is a COLORREF
    RECT r{0, 0, canvas.Width(), canvas.Height()};
    UINT flags = kLayout;
    if (align == TextAlign::Center) flags |= DT_CENTER;
    if (align == TextAlign::Right) flags |= DT_RIGHT;
    ::DrawTextA(dib.Dc(), text.c_str(), static_cast<int>(text.size()), &r, flags);
    dib.CopyTo(canvas);
}
