#pragma once
// Watermark text drawn with GDI's DrawTextA into a DIB section over the picture.
#include "effects/core/text_drawer.h"

class GdiTextDrawer : public ITextDrawer {
public:
    void RenderText(gfx::Bitmap24& canvas, const std::string& text, const TextFont& font, gfx::Color color,
                    TextAlign align) override;
    int TextHeight(const std::string& text, const TextFont& font, int width) override;
};
