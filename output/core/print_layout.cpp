/*
 * Computes where a picture lands on a printed page, in printer pixels, and maps the paper into a
 * preview box. ComputePrintLayout checks its inputs in a fixed order and returns only an error
 * message on the first failure. Otherwise it intersects the margin-inset paper with the printable
 * region, sizes and places the picture by the placement mode, and keeps the part that shows.
 * FitPaperInBox and PaperToSheet scale the paper and its rectangles for a preview.
 * ParseWholeNumber reads the dialog's numeric fields.
 */
#include "output/core/print_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

int Round(double v) { return static_cast<int>(std::llround(v)); }

// A w x h rectangle centred in `in` (it may be larger than `in`).
gfx::Rect CentreIn(const gfx::Rect& in, int w, int h) {
    // When the rectangle is larger than `in` the offset turns negative: width 120 in width 100
    // starts 10 pixels left of in.left, overhanging equally on both sides.
    const int left = in.left + (in.Width() - w) / 2;
    const int top = in.top + (in.Height() - h) / 2;
    return gfx::Rect::FromSize(left, top, w, h);
}

}  // namespace

PrintLayout ComputePrintLayout(const PrintPage& page, const PrintRequest& request) {
    PrintLayout layout;
    // The checks run in this order (picture, page, margin, scale), so only the first failure is
    // reported.
    if (request.imageWidth <= 0 || request.imageHeight <= 0) {
        layout.error = "There is no picture to print.";
        return layout;
    }
    if (page.paperWidth <= 0 || page.paperHeight <= 0 || page.dpiX <= 0 || page.dpiY <= 0 ||
        request.imageDpi <= 0) {
        layout.error = "The printer reports no usable page.";
        return layout;
    }
    if (request.marginMm < 0 || request.marginMm > kMaxMarginMm) {
        layout.error = "Margins must be between 0 and " + std::to_string(kMaxMarginMm) + " mm.";
        return layout;
    }
    if (request.placement == PrintPlacement::CustomScale &&
        (request.scalePercent < kMinScalePercent || request.scalePercent > kMaxScalePercent)) {
        layout.error = "The scale must be between " + std::to_string(kMinScalePercent) + " and " +
                       std::to_string(kMaxScalePercent) + " %.";
        return layout;
    }

    // Millimetres to printer pixels: 10 mm at 600 dpi is 10 * 600 / 25.4 = 236.2, rounded to 236.
    const int marginX = Round(request.marginMm * page.dpiX / 25.4);
    const int marginY = Round(request.marginMm * page.dpiY / 25.4);
    const gfx::Rect paperInside{marginX, marginY, page.paperWidth - marginX, page.paperHeight - marginY};
    const gfx::Rect printable = gfx::Rect::FromSize(page.printableLeft, page.printableTop, page.printableWidth,
                                                    page.printableHeight);
    // The usable area is the overlap of the margin-inset paper and the printer's printable region.
    layout.area = paperInside.Intersect(printable);
    if (layout.area.IsEmpty()) {
        layout.error = "The margins leave no room on the page.";
        return layout;
    }

    // The picture's physical size in printer pixels.
    const double naturalW = static_cast<double>(request.imageWidth) * page.dpiX / request.imageDpi;
    // An 800-pixel picture at 96 dpi on a 600 dpi printer is 800 * 600 / 96 = 5000 printer pixels.
    const double naturalH = static_cast<double>(request.imageHeight) * page.dpiY / request.imageDpi;
    switch (request.placement) {
    case PrintPlacement::FitToPage: {
        // Scales up or down until the limiting side fills the area; the min clamps below stop
        // rounding from pushing one pixel past it.
        const double scale = std::min(layout.area.Width() / naturalW, layout.area.Height() / naturalH);
        const int w = std::max(1, Round(naturalW * scale));
        const int h = std::max(1, Round(naturalH * scale));
        layout.image = CentreIn(layout.area, std::min(w, layout.area.Width()), std::min(h, layout.area.Height()));
        break;
    }
    case PrintPlacement::OriginalSize:
        // Anchored at the area's top-left and possibly larger than the area; `visible` below clips
        // it.
        layout.image = gfx::Rect::FromSize(layout.area.left, layout.area.top, std::max(1, Round(naturalW)),
                                           std::max(1, Round(naturalH)));
        break;
    case PrintPlacement::CustomScale: {
        const double s = request.scalePercent / 100.0;
        layout.image = CentreIn(layout.area, std::max(1, Round(naturalW * s)), std::max(1, Round(naturalH * s)));
        break;
    }
    case PrintPlacement::Centered:
    default:
        layout.image = CentreIn(layout.area, std::max(1, Round(naturalW)), std::max(1, Round(naturalH)));
        break;
    }
    // The part of the picture inside the usable area, which is what actually prints.
    layout.visible = layout.image.Intersect(layout.area);
    return layout;
}

gfx::Rect FitPaperInBox(int paperWidth, int paperHeight, const gfx::Rect& box) {
    if (paperWidth <= 0 || paperHeight <= 0 || box.IsEmpty()) return {};
    // The largest scale at which the whole paper fits the box, keeping its aspect ratio.
    const double scale = std::min(static_cast<double>(box.Width()) / paperWidth,
                                  static_cast<double>(box.Height()) / paperHeight);
    const int w = std::max(1, Round(paperWidth * scale));
    const int h = std::max(1, Round(paperHeight * scale));
    return CentreIn(box, w, h);
}

gfx::Rect PaperToSheet(const gfx::Rect& r, int paperWidth, int paperHeight, const gfx::Rect& sheet) {
    if (paperWidth <= 0 || paperHeight <= 0) return {};
    // Proportional mapping: with paper 5000 wide and a sheet 250 wide at left 10, x = 2500 maps to
    // 10 + 125 = 135.
    auto x = [&](int v) { return sheet.left + Round(static_cast<double>(v) * sheet.Width() / paperWidth); };
    auto y = [&](int v) { return sheet.top + Round(static_cast<double>(v) * sheet.Height() / paperHeight); };
    return {x(r.left), y(r.top), x(r.right), y(r.bottom)};
}

std::optional<int> ParseWholeNumber(const std::string& text, int lo, int hi) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.size();
    while (end > i && text[end - 1] == ' ') --end;
    // Only plain spaces are trimmed. At most 9 digits keeps the value below 10^9, well inside int;
    // signs are not accepted, so negative input fails.
    if (i == end || end - i > 9) return std::nullopt;
    std::int64_t value = 0;
    for (size_t k = i; k < end; ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
        value = value * 10 + (text[k] - '0');
    }
    // Both bounds are inclusive.
    if (value < lo || value > hi) return std::nullopt;
    return static_cast<int>(value);
}
