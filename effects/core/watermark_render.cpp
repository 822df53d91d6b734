/*
 * Composes the watermark block and stamps it on a capture. MakeTextPart draws the text twice
 * through the ITextDrawer, once in its colour and once in white as coverage, then cuts both to the
 * lit box. MakePicturePart scales the picture, and MakeWatermarkBlock joins the two parts via
 * PicturePlace and Merge, optionally inside Framed. DrawWatermark places the block with
 * AnchorPosition, either once (enlarging the output) or tiled from TileStart.
 */
#include "effects/core/watermark_render.h"

#include <algorithm>
#include <utility>

namespace {

constexpr gfx::Color kWhite = 0xFFFFFF;
constexpr int kFramePadding = 5;

gfx::Rect PartRect(const WatermarkPart& p) {
    return gfx::Rect::FromSize(p.Pos.x, p.Pos.y, p.Image.Width(), p.Image.Height());
}

gfx::Rect Union(const gfx::Rect& a, const gfx::Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The parts composited in order (first lowest) into one part covering all of them, at (0, 0).
WatermarkPart Merge(std::initializer_list<const WatermarkPart*> parts) {
    gfx::Rect extent = PartRect(**parts.begin());
    for (const WatermarkPart* p : parts) extent = Union(extent, PartRect(*p));
    // The list must not be empty. Example: text 100x20 at (0, 0) and a picture 60x60 at (100, -20)
    // give extent {0, -20, 160, 40}, a 160x60 image. The text lands at (0, 20) and the picture at
    // (100, 0). Each part's own opacity is applied here, so the result carries 255.
    WatermarkPart out{gfx::Bitmap32(extent.Width(), extent.Height()), 255, {0, 0}};
    for (const WatermarkPart* p : parts)
        gfx::AlphaOver(out.Image, p->Image, p->Pos.x - extent.left, p->Pos.y - extent.top, p->Opacity);
    return out;
}

// Lit pixels of the alpha canvas: those with a non-zero blue component.
gfx::Rect LitBox(const gfx::Bitmap24& alpha) {
    int minX = alpha.Width(), maxX = -1, minY = alpha.Height(), maxY = -1;
    for (int y = 0; y < alpha.Height(); ++y) {
        const std::uint8_t* row = alpha.Row(y);
        int first = -1, last = -1;
        for (int x = 0; x < alpha.Width(); ++x)
            if (row[x * 3] != 0) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        minX = std::min(minX, first);
        maxX = std::max(maxX, last);
        if (minY > y) minY = y;
        maxY = y;
    }
    // Example: pixels lit in columns 3..40 of rows 2..15 give {3, 2, 41, 16}, a 38x14 box.
    if (maxX < 0) return {0, 0, 1, 1};
    return {minX, minY, maxX + 1, maxY + 1};
}

WatermarkPart MakePicturePart(const WatermarkSettings& s, const gfx::Bitmap32& picture) {
    WatermarkPart part;
    part.Opacity = OpacityFromPercent(s.ImageOpacity);
    if (picture.IsEmpty()) return part;
    // Example: a 400x300 picture at ImageSize 50 becomes 200x150. The height product is taken in
    // long long, and both sides stay at least 1.
    const int width = std::max(1, picture.Width() * s.ImageSize / 100);
    const int height = std::max(1, static_cast<int>(static_cast<long long>(picture.Height()) * width / picture.Width()));
    part.Image = gfx::ScaleBilinear(picture, width, height);
    return part;
}

gfx::Point PicturePlace(TextSide side, int tw, int th, int pw, int ph) {
    switch (side) {
        // The text sits at (0, 0) and the picture is placed relative to it. Example for Left: text
        // 100x20 and picture 60x60 put the picture at (100, -20), vertically centred on the text,
        // with the text to its left.
        case TextSide::Left: return {tw, -((ph - th) / 2)};
        case TextSide::Top: return {-((pw - tw) / 2), th};
        case TextSide::Right: return {-pw, -((ph - th) / 2)};
        case TextSide::Bottom: return {-((pw - tw) / 2), -ph};
        case TextSide::None: break;
    }
    return {0, 0};
}

WatermarkPart Framed(const WatermarkSettings& s, const WatermarkPart& block) {
    // A negative size would make the frame smaller than the block it holds.
    const int border = std::max(0, s.BorderSize);
    // Example: BorderSize 3 around a 100x40 block gives inset 8 and a 116x56 frame. The border
    // band is 3 pixels wide, the background fills {3, 3, 113, 53}, and the block sits at (8, 8).
    const int inset = border + kFramePadding;
    WatermarkPart frame{gfx::Bitmap32(block.Image.Width() + 2 * inset, block.Image.Height() + 2 * inset),
                        OpacityFromPercent(s.FrameOpacity), {0, 0}};
    const int pen = std::max(1, border);  // width 0 is the thinnest pen, one pixel
    const int w = frame.Image.Width(), h = frame.Image.Height();
    frame.Image.FillRect(frame.Image.Bounds(), s.BorderColor, 255);
    frame.Image.FillRect(gfx::Rect{pen, pen, w - pen, h - pen}, s.Background, 255);
    WatermarkPart inner = block;
    inner.Pos = {inset, inset};
    // The frame goes under the block; FrameOpacity applies to the frame alone, while the block
    // keeps its own opacity.
    return Merge({&frame, &inner});
}

}  // namespace

WatermarkPart MakeTextPart(const WatermarkSettings& s, ITextDrawer& drawer, int width, int height) {
    const std::string text = s.Text.empty() ? std::string(" ") : s.Text;
    const TextFont font{s.FontName, s.FontSize, s.Bold, s.Italic, s.Underline};
    // Rows below the text stay unlit: the canvases stop where the text does.
    if (width > 0 && height > 0) height = std::clamp(drawer.TextHeight(text, font, width), 1, height);
    gfx::Bitmap24 color(width, height);
    color.Fill(kWhite);
    gfx::Bitmap24 alpha(width, height);
    // The two passes use separate canvases: the colour pass over white gives each pixel's colour,
    // and the white pass over the alpha canvas gives its coverage.
    drawer.RenderText(color, text, font, s.FontColor, s.Align);
    drawer.RenderText(alpha, text, font, kWhite, s.Align);

    WatermarkPart part;
    part.Opacity = OpacityFromPercent(s.TextOpacity);
    if (alpha.IsEmpty()) {
        part.Image = gfx::Bitmap32(1, 1);
        return part;
    }
    // With nothing lit the box is pixel (0, 0), whose alpha is 0: one transparent pixel.
    const gfx::Rect box = LitBox(alpha);
    part.Image = gfx::Bitmap32(box.Width(), box.Height());
    for (int y = 0; y < box.Height(); ++y) {
        const std::uint8_t* c = color.Row(box.top + y);
        const std::uint8_t* a = alpha.Row(box.top + y);
        std::uint8_t* d = part.Image.Row(y);
        // x runs over canvas columns while d advances four bytes per output pixel from the box's
        // first column; byte 3 takes the coverage as alpha.
        for (int x = box.left; x < box.right; ++x, d += 4) {
            d[0] = c[x * 3];
            d[1] = c[x * 3 + 1];
            d[2] = c[x * 3 + 2];
            d[3] = a[x * 3];
        }
    }
    return part;
}

std::optional<WatermarkPart> MakeWatermarkBlock(const WatermarkSettings& s, const gfx::Bitmap32& picture,
                                                ITextDrawer& drawer, int width, int height) {
    std::optional<WatermarkPart> text;
    std::optional<WatermarkPart> image;
    if (s.TextEnabled) text = MakeTextPart(s, drawer, width, height);
    if (s.ImageEnabled) image = MakePicturePart(s, picture);
    if (image && image->Image.IsEmpty()) image.reset();  // no picture to show

    std::optional<WatermarkPart> block;
    if (text && image) {
        image->Pos = PicturePlace(s.Side, text->Image.Width(), text->Image.Height(), image->Image.Width(),
                                  image->Image.Height());
        // The text is merged first, so the picture is composited over it where the two overlap.
        block = Merge({&*text, &*image});
    } else if (text) {
        block = std::move(text);
    } else if (image) {
        block = std::move(image);
    }
    if (block && s.FrameEnabled) block = Framed(s, *block);
    return block;
}

gfx::Point AnchorPosition(int anchor, int stepX, int stepY, int iw, int ih, int bw, int bh) {
    const int column = anchor % 3;
    const int row = anchor / 3;
    // Example: anchor 5 is column 2, row 1. On a 640x480 capture with a 100x50 block and steps of
    // 10, x = 640 - 100 - 10 = 530 and y = (480 - 50) / 2 + 10 = 225.
    const int x = column == 0 ? stepX : column == 1 ? (iw - bw) / 2 + stepX : iw - bw - stepX;
    const int y = row == 0 ? stepY : row == 1 ? (ih - bh) / 2 + stepY : ih - bh - stepY;
    return {x, y};
}

int TileStart(int p, int size) {
    // Example: p = 10 with size 30 gives (40 % 30) - 30 = -20, and p = -30 gives -30. A size of 0
    // or less returns 0 before any division.
    if (size <= 0 || p < -size) return 0;
    return (p + size) % size - size;
}

void DrawWatermark(const WatermarkSettings& s, const gfx::Bitmap32& picture, ITextDrawer& drawer,
                   const gfx::Bitmap24& source, gfx::Bitmap24& destination) {
    const int iw = source.Width();
    const int ih = source.Height();
    std::optional<WatermarkPart> block;
    if (s.TextEnabled || s.ImageEnabled) block = MakeWatermarkBlock(s, picture, drawer, iw, ih);
    if (!block || block->Image.IsEmpty()) {
        if (&destination != &source) destination = source;
        return;
    }
    const int bw = block->Image.Width();
    const int bh = block->Image.Height();
    const gfx::Point at = AnchorPosition(std::clamp(s.Anchor, 0, 8), s.StepX, s.StepY, iw, ih, bw, bh);

    if (s.Single) {
        // Example: a 640x480 capture with a 100x50 block at (-20, 10) gives extent {-20, 0, 640,
        // 480} and a 660x480 output. The capture is copied at (20, 0) and the block drawn at (0,
        // 10).
        const gfx::Rect extent = Union(source.Bounds(), gfx::Rect::FromSize(at.x, at.y, bw, bh));
        gfx::Bitmap24 out(extent.Width(), extent.Height());
        if (extent != source.Bounds()) out.Fill(kWhite);
        out.CopyFrom(source, source.Bounds(), -extent.left, -extent.top);
        gfx::AlphaOver(out, block->Image, at.x - extent.left, at.y - extent.top, block->Opacity);
        // out is built apart from source, so this also holds when destination and source are the
        // same picture.
        destination = std::move(out);
        return;
    }
    if (&destination != &source) destination = source;
    // Every tile carries the picture's opacity, whatever the block holds.
    gfx::TileOver(destination, block->Image, TileStart(at.x, bw), TileStart(at.y, bh),
                  OpacityFromPercent(s.ImageOpacity));
}
