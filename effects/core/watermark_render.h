#pragma once
// DrawWatermark: stamps the text and/or picture block described by WatermarkSettings onto a
// capture, once at an anchor or tiled over the whole picture. The pieces are exposed for tests.
#include <optional>

#include "effects/core/text_drawer.h"
#include "effects/core/watermark_settings.h"
#include "gfx/bitmap24.h"
#include "gfx/bitmap32.h"

// A piece of the watermark: colour with alpha, an opacity 0..255 on top, and a position.
struct WatermarkPart {
    gfx::Bitmap32 Image;
    int Opacity = 255;
    gfx::Point Pos;
};

// Percent to 0..255, rounding down.
inline int OpacityFromPercent(int percent) { return percent * 255 / 100; }

// The text part: `text` ("" counts as " ") drawn over a width x height canvas, cut to the box
// of its lit pixels; a single transparent pixel when nothing lit.
WatermarkPart MakeTextPart(const WatermarkSettings& s, ITextDrawer& drawer, int width, int height);
// The block: text and/or picture (scaled by ImageSize) side by side, on its frame when
// FrameEnabled. Empty when neither part is enabled.
std::optional<WatermarkPart> MakeWatermarkBlock(const WatermarkSettings& s, const gfx::Bitmap32& picture,
                                                ITextDrawer& drawer, int width, int height);
// Top-left corner of a bw x bh block at `anchor` (0..8) with the steps, on a iw x ih capture.
gfx::Point AnchorPosition(int anchor, int stepX, int stepY, int iw, int ih, int bw, int bh);
// First tile position along one axis: the last of p, p - size, p - 2 size, ... not below
// -size; 0 when p itself is below -size.
int TileStart(int p, int size);

// Applies the watermark to `source` into `destination` (which may be the same picture).
// Single placement grows the output to take in a block reaching outside, the added area
// white; tiling keeps the capture's size.
void DrawWatermark(const WatermarkSettings& s, const gfx::Bitmap32& picture, ITextDrawer& drawer,
                   const gfx::Bitmap24& source, gfx::Bitmap24& destination);
