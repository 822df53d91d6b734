#pragma once
// Where a picture goes on a printed page: the margin box, the placement (centred, fitted,
// original size, custom scale) and the clip, all in printer device pixels measured from the
// paper's top-left corner. Also the mapping of a page into the on-screen preview.
#include <optional>
#include <string>

#include "gfx/geometry.h"

enum class PrintPlacement { Centered = 0, FitToPage = 1, OriginalSize = 2, CustomScale = 3 };

// The printer's page, as GetDeviceCaps reports it (device pixels).
struct PrintPage {
    int paperWidth = 0;       // PHYSICALWIDTH
    int paperHeight = 0;      // PHYSICALHEIGHT
    int printableLeft = 0;    // PHYSICALOFFSETX
    int printableTop = 0;     // PHYSICALOFFSETY
    int printableWidth = 0;   // HORZRES
    int printableHeight = 0;  // VERTRES
    int dpiX = 0;             // LOGPIXELSX
    int dpiY = 0;             // LOGPIXELSY
};

struct PrintRequest {
    PrintPlacement placement = PrintPlacement::FitToPage;
    int scalePercent = 100;  // CustomScale only; 1..1000
    int marginMm = 10;       // on all four sides; 0..100
    int imageWidth = 0;
    int imageHeight = 0;
    int imageDpi = 96;       // a capture is one screen pixel per 1/96 inch
};

inline constexpr int kMinScalePercent = 1;
inline constexpr int kMaxScalePercent = 1000;
inline constexpr int kMaxMarginMm = 100;

struct PrintLayout {
    std::string error;  // not empty: nothing can be printed, and why
    gfx::Rect area;     // the margin box, inside the printable part of the paper
    gfx::Rect image;    // the whole picture's place; may reach past the area
    gfx::Rect visible;  // image inside area: the part that is printed
    bool Ok() const { return error.empty(); }
};

// Centred and custom scale centre the picture in the margin box; original size puts it in
// its top-left corner; fit to page makes it as large as the box allows, aspect kept, centred.
PrintLayout ComputePrintLayout(const PrintPage& page, const PrintRequest& request);

// The page's paper scaled to fit `box` (aspect kept, centred): the preview's sheet.
gfx::Rect FitPaperInBox(int paperWidth, int paperHeight, const gfx::Rect& box);
// A rectangle in paper pixels carried onto the preview sheet `sheet`.
gfx::Rect PaperToSheet(const gfx::Rect& r, int paperWidth, int paperHeight, const gfx::Rect& sheet);

// A whole decimal number in [lo, hi] from an edit box's text (spaces around allowed);
// nothing when the text is not one.
std::optional<int> ParseWholeNumber(const std::string& text, int lo, int hi);
