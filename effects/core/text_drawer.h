#pragma once
// The one platform service the watermark needs: drawing multi-line text into a picture
// (named RenderText: windows.h makes DrawText a macro).
// Windows draws with GDI; tests use a deterministic stand-in.
#include <string>

#include "gfx/bitmap24.h"
#include "gfx/color.h"

enum class TextAlign { None = 0, Left = 1, Center = 2, Right = 3 };

struct TextFont {
    std::string Face;
    int Size = 0;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

class ITextDrawer {
public:
    virtual ~ITextDrawer() = default;
    // Draws `text` (lines separated by CR LF) over the whole of `canvas` from its top-left
    // corner, word-wrapped at the canvas width as an edit control breaks lines, aligned left
    // (None and Left), centred or right. Pixels the glyphs do not touch are left alone.
    virtual void RenderText(gfx::Bitmap24& canvas, const std::string& text, const TextFont& font, gfx::Color color,
                          TextAlign align) = 0;
    // How many rows from the top RenderText can touch on a canvas `width` wide (never less
    // than it draws; more is harmless), so large captures need not be drawn in full.
    virtual int TextHeight(const std::string& text, const TextFont& font, int width) = 0;
};
