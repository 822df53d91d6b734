/*
 * Draws the output action pictures in code and blends them onto 24-bit bitmaps. DrawOutputImage
 * makes an IconCanvas four times finer than the asked size and calls one Draw routine. That
 * routine layers shapes in painter's order, so later shapes cover earlier ones. Every shape comes
 * down to Fill, which tests each fine pixel's centre against an inside rule and composites
 * premultiplied. Result then averages each 4 x 4 block into one straight-alpha BGRA pixel, and
 * BlendIcon composites that picture onto a Bitmap24 with clipping.
 */
#include "output/core/output_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Paint {
    // Alpha defaults to opaque; every colour below leaves it at that default.
    int r, g, b, a = 255;
};

struct Pt {
    double x, y;
};

// Paints shapes on a canvas `kSub` times finer than the icon, then averages it down.
// Shape coordinates are in icon units of a 32-pixel design, scaled to the asked size.
class IconCanvas {
public:
    static constexpr int kSub = 4;

    // scale_ is the number of fine pixels per design unit: size 32 gives a 128-pixel canvas and
    // scale 4, size 16 gives 64 and scale 2. px_ holds four doubles per fine pixel, all zero at
    // first, which is fully transparent.
    explicit IconCanvas(int size) : size_(size), fine_(size * kSub), scale_(size * kSub / 32.0),
        px_(static_cast<size_t>(fine_) * fine_ * 4, 0.0) {}

    // Fills every fine pixel whose centre passes `inside`, over the box (design units).
    void Fill(double x0, double y0, double x1, double y1, const Paint& p,
              const std::function<bool(double, double)>& inside) {
        // floor and ceil widen the box to every fine pixel that the shape partly covers, and
        // clamping to the canvas clips shapes at the edges.
        const int fx0 = std::max(0, static_cast<int>(std::floor(x0 * scale_)));
        const int fy0 = std::max(0, static_cast<int>(std::floor(y0 * scale_)));
        const int fx1 = std::min(fine_, static_cast<int>(std::ceil(x1 * scale_)));
        const int fy1 = std::min(fine_, static_cast<int>(std::ceil(y1 * scale_)));
        const double a = p.a / 255.0;
        for (int y = fy0; y < fy1; ++y)
            for (int x = fx0; x < fx1; ++x) {
                if (!inside((x + 0.5) / scale_, (y + 0.5) / scale_)) continue;
                // Channels are kept in B, G, R, A order, the same order IconPicture uses.
                double* q = &px_[(static_cast<size_t>(y) * fine_ + x) * 4];
                // Premultiplied source-over.
                q[0] = p.b / 255.0 * a + q[0] * (1 - a);
                q[1] = p.g / 255.0 * a + q[1] * (1 - a);
                q[2] = p.r / 255.0 * a + q[2] * (1 - a);
                q[3] = a + q[3] * (1 - a);
            }
    }

    void Rect(double x0, double y0, double x1, double y1, const Paint& p) {
        // Half-open bounds; Fill's box can reach one partial fine pixel beyond x1 or y1, so the
        // test here repeats the limits.
        Fill(x0, y0, x1, y1, p, [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
    }
    void RoundRect(double x0, double y0, double x1, double y1, double r, const Paint& p) {
        Fill(x0, y0, x1, y1, p, [&](double x, double y) {
            if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
            // Clamps the point into the rectangle shrunk by r and accepts it within distance r of
            // that, which rounds the corners; with r = 0 this is a plain rectangle test.
            const double cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        });
    }
    // A rectangle with a 1-unit outline of `line` around a `fill` inside.
    void Box(double x0, double y0, double x1, double y1, double r, const Paint& line, const Paint& fill) {
        RoundRect(x0, y0, x1, y1, r, line);
        // The inner shape is inset 1 unit on every side, with its radius shrunk by 1 but not below
        // 0, so the outline shows as a 1-unit ring.
        RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, std::max(0.0, r - 1), fill);
    }
    void Ellipse(double cx, double cy, double rx, double ry, const Paint& p) {
        Fill(cx - rx, cy - ry, cx + rx, cy + ry, p, [&](double x, double y) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
        });
    }
    void Polygon(const std::vector<Pt>& pts, const Paint& p) {
        // The bounding box of the points limits the fine pixels that Fill tests.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const Pt& q : pts) {
            x0 = std::min(x0, q.x); y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x); y1 = std::max(y1, q.y);
        }
        Fill(x0, y0, x1, y1, p, [&](double x, double y) {
            bool in = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const Pt& a = pts[i];
                const Pt& b = pts[j];
                // Even-odd rule: each edge that straddles the point's row and crosses it to the
                // right of the point flips the state. The straddle test also means b.y never
                // equals a.y when the division runs. Starting j at the last vertex includes the
                // closing edge.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        });
    }
    // A polyline of width `w` with round joins and ends.
    void Stroke(const std::vector<Pt>& pts, double w, const Paint& p) {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const Pt& q : pts) {
            // Widens the box by the full width w on each side, more than the w / 2 the stroke can
            // reach.
            x0 = std::min(x0, q.x - w); y0 = std::min(y0, q.y - w);
            x1 = std::max(x1, q.x + w); y1 = std::max(y1, q.y + w);
        }
        // A fine pixel is inside when its distance to the nearest segment is at most w / 2;
        // clamping t to [0, 1] gives round ends, and overlapping ends give round joins.
        const double r2 = w * w / 4;
        Fill(x0, y0, x1, y1, p, [&](double x, double y) {
            // A single point runs the loop once with a == b, so len2 = 0, t = 0, and a dot of
            // diameter w is drawn.
            for (size_t i = 0; i + 1 < pts.size() || (pts.size() == 1 && i == 0); ++i) {
                const Pt& a = pts[i];
                const Pt& b = pts[std::min(i + 1, pts.size() - 1)];
                const double dx = b.x - a.x, dy = b.y - a.y;
                const double len2 = dx * dx + dy * dy;
                const double t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
                const double ex = a.x + t * dx - x, ey = a.y + t * dy - y;
                if (ex * ex + ey * ey <= r2) return true;
            }
            return false;
        });
    }
    // Points along an arc (angles in degrees, clockwise from 3 o'clock as y grows downwards).
    static std::vector<Pt> Arc(double cx, double cy, double r, double from, double to, int steps = 16) {
        std::vector<Pt> pts;
        for (int i = 0; i <= steps; ++i) {
            // Converts degrees to radians; since y grows downwards, rising angles turn clockwise.
            // The question mark's arc runs from 180 to 400 degrees, starting at 9 o'clock and
            // turning 220 degrees over the top to 40 degrees past 3 o'clock, in steps + 1 points.
            const double a = (from + (to - from) * i / steps) * 3.14159265358979 / 180.0;
            pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        return pts;
    }

    IconPicture Result() const {
        IconPicture out;
        out.size = size_;
        out.bgra.resize(static_cast<size_t>(size_) * size_ * 4);
        const double n = kSub * kSub;
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                double sum[4] = {0, 0, 0, 0};
                for (int sy = 0; sy < kSub; ++sy)
                    for (int sx = 0; sx < kSub; ++sx) {
                        // Fine row y * kSub + sy and column x * kSub + sx: the sub-pixel sx, sy of
                        // output pixel x, y.
                        const double* q = &px_[(static_cast<size_t>(y * kSub + sy) * fine_ + x * kSub + sx) * 4];
                        for (int c = 0; c < 4; ++c) sum[c] += q[c];
                    }
                std::uint8_t* o = &out.bgra[(static_cast<size_t>(y) * size_ + x) * 4];
                // Alpha is the average coverage. Colour is un-premultiplied by dividing by that
                // average, capped at 1.0 to absorb rounding; fully transparent pixels get colour
                // 0. With 8 of 16 samples opaque white, a = 0.5, 0.5 / 0.5 = 1.0, so the pixel is
                // 255 white with alpha 128.
                const double a = sum[3] / n;
                o[3] = static_cast<std::uint8_t>(std::lround(a * 255));
                for (int c = 0; c < 3; ++c)
                    o[c] = a > 0 ? static_cast<std::uint8_t>(std::lround(std::min(1.0, sum[c] / n / a) * 255)) : 0;
            }
        return out;
    }

private:
    int size_;
    int fine_;
    double scale_;
    std::vector<double> px_;
};

const Paint kOutline{70, 70, 80};
const Paint kWhite{255, 255, 255};
const Paint kPaper{250, 250, 246};
const Paint kTextGrey{160, 165, 175};

void Floppy(IconCanvas& c, double x, double y, double s) {
    // s: side length in design units.
    c.Box(x, y, x + s, y + s, 2, Paint{20, 50, 110}, Paint{45, 95, 180});
    c.Rect(x + s * 0.22, y + 1, x + s * 0.78, y + s * 0.38, Paint{200, 205, 215});
    c.Rect(x + s * 0.58, y + 3, x + s * 0.70, y + s * 0.32, Paint{60, 70, 90});
    c.Box(x + s * 0.15, y + s * 0.52, x + s * 0.85, y + s - 1, 1, Paint{180, 180, 190}, kPaper);
    for (double ly : {0.66, 0.78}) c.Rect(x + s * 0.25, y + s * ly, x + s * 0.75, y + s * ly + 1, kTextGrey);
}

void Page(IconCanvas& c, double x0, double y0, double x1, double y1) {
    c.Box(x0, y0, x1, y1, 1, kOutline, kPaper);
    // Rule lines every 4 units, starting 5 below the top and ending before 3 above the bottom.
    // Page(3, 2, 19, 22) draws lines at y 7, 11 and 15, since 19 is not below 19.
    for (double ly = y0 + 5; ly < y1 - 3; ly += 4) c.Rect(x0 + 3, ly, x1 - 3, ly + 1.2, kTextGrey);
}

// A white letter on an office-style tile.
void Tile(IconCanvas& c, const Paint& dark, const Paint& light) {
    // A 26-unit tile from 3 to 29 with corner radius 4; each caller strokes its white letter on
    // top.
    c.Box(3, 3, 29, 29, 4, dark, light);
}

void DrawAsk(IconCanvas& c) {
    // The darker ellipse is one unit larger than the lighter one drawn over it, so only a thin
    // dark rim stays visible. The other pictures use the same technique.
    c.Ellipse(16, 15, 13, 12, Paint{30, 90, 170});
    c.Ellipse(16, 15, 12, 11, Paint{60, 140, 220});
    c.Polygon({{8, 23}, {14, 25}, {6, 30}}, Paint{60, 140, 220});
    // The hook of the question mark; the stroke below forms its stem and the ellipse its dot.
    c.Stroke(IconCanvas::Arc(16, 11.5, 4.5, 180, 400), 3.2, kWhite);
    c.Stroke({{19.4, 14.4}, {16, 17}, {16, 18.5}}, 3.2, kWhite);
    c.Ellipse(16, 22.5, 1.9, 1.9, kWhite);
}

void DrawSaveAs(IconCanvas& c) {
    Floppy(c, 2, 2, 24);
    // A pencil across the corner.
    c.Stroke({{29, 15}, {17, 27}}, 5.2, Paint{90, 60, 20});
    c.Stroke({{29, 15}, {18, 26}}, 3.6, Paint{250, 190, 40});
    c.Polygon({{15.2, 25.2}, {19.0, 29.0}, {13.5, 30.5}}, Paint{230, 200, 160});
    c.Ellipse(14.2, 29.8, 1.0, 1.0, Paint{40, 40, 40});
}

void DrawSave(IconCanvas& c) { Floppy(c, 3, 3, 26); }

void DrawCopy(IconCanvas& c) {
    Page(c, 3, 2, 19, 22);
    Page(c, 12, 9, 29, 30);
}

void DrawPaint(IconCanvas& c) {
    c.Ellipse(15, 17, 13, 11, Paint{120, 80, 40});
    c.Ellipse(15, 17, 12, 10, Paint{230, 190, 130});
    c.Ellipse(20, 21, 3, 2.6, kWhite);  // thumb hole
    c.Ellipse(9, 14, 2.3, 2.3, Paint{220, 40, 40});
    c.Ellipse(14, 10.5, 2.3, 2.3, Paint{250, 200, 30});
    c.Ellipse(20, 12, 2.3, 2.3, Paint{50, 170, 60});
    c.Ellipse(9, 20.5, 2.3, 2.3, Paint{40, 90, 220});
    c.Stroke({{30, 3}, {20, 17}}, 2.6, Paint{110, 70, 30});
    c.Stroke({{21, 15.5}, {18.5, 19.5}}, 3.4, Paint{30, 30, 30});
}

void DrawMail(IconCanvas& c) {
    c.Box(2, 7, 30, 26, 1, kOutline, Paint{255, 250, 225});
    // The envelope's flap as a V, then two faint folds from the bottom corners.
    c.Stroke({{3, 8}, {16, 18}, {29, 8}}, 1.6, kOutline);
    c.Stroke({{3, 25}, {12.5, 15.5}}, 1.2, Paint{150, 150, 150});
    c.Stroke({{29, 25}, {19.5, 15.5}}, 1.2, Paint{150, 150, 150});
}

void DrawPrint(IconCanvas& c) {
    c.Box(8, 2, 24, 14, 0, kOutline, kPaper);
    // The body is drawn after the top sheet and covers its lower part; the output sheet is drawn
    // last and covers part of the body.
    c.Box(2, 11, 30, 24, 3, Paint{60, 60, 70}, Paint{150, 155, 165});
    c.Rect(4, 13, 28, 15, Paint{190, 195, 205});
    c.Ellipse(25.5, 17.5, 1.3, 1.3, Paint{60, 200, 80});
    c.Box(8, 19, 24, 30, 0, kOutline, kPaper);
    for (double ly : {22.5, 25.5}) c.Rect(10.5, ly, 21.5, ly + 1.2, kTextGrey);
}

void DrawWord(IconCanvas& c) {
    Tile(c, Paint{20, 60, 140}, Paint{45, 100, 200});
    // A single polyline through five points forms the W.
    c.Stroke({{8, 9}, {11.5, 23}, {16, 12}, {20.5, 23}, {24, 9}}, 3.0, kWhite);
}

void DrawPowerPoint(IconCanvas& c) {
    Tile(c, Paint{170, 60, 20}, Paint{225, 100, 40});
    c.Stroke({{12, 24}, {12, 8.5}}, 3.2, kWhite);
    // The P's bowl: centre y 12.8 and radius 4.3 run from 8.5 to 17.1, going clockwise from 12
    // o'clock through 3 o'clock to 6 o'clock; the two horizontal strokes meet its ends at those
    // same heights.
    c.Stroke(IconCanvas::Arc(15.5, 12.8, 4.3, 270, 450), 3.2, kWhite);
    c.Stroke({{12, 8.5}, {15.5, 8.5}}, 3.2, kWhite);
    c.Stroke({{12, 17.1}, {15.5, 17.1}}, 3.2, kWhite);
}

void DrawDelete(IconCanvas& c) {
    // A dark wide cross under a lighter narrower one, giving the X an edge.
    c.Stroke({{7, 7}, {25, 25}}, 6.0, Paint{150, 20, 20});
    c.Stroke({{25, 7}, {7, 25}}, 6.0, Paint{150, 20, 20});
    c.Stroke({{7, 7}, {25, 25}}, 4.2, Paint{225, 50, 45});
    c.Stroke({{25, 7}, {7, 25}}, 4.2, Paint{225, 50, 45});
}

void DrawFolder(IconCanvas& c) {
    c.Box(2, 6, 14, 12, 1.5, Paint{170, 120, 20}, Paint{240, 190, 60});
    c.Box(2, 9, 30, 27, 1.5, Paint{170, 120, 20}, Paint{245, 200, 80});
    // The slanted front of the folder: a dark polygon, then a lighter one inset inside it.
    c.Polygon({{3, 27}, {7, 14}, {31, 14}, {29, 27}}, Paint{170, 120, 20});
    c.Polygon({{4.3, 26}, {7.8, 15}, {29.8, 15}, {28.1, 26}}, Paint{255, 220, 110});
}

}  // namespace

IconPicture DrawOutputImage(int index, int size) {
    IconCanvas c(size);
    switch (index) {
        case kImageAsk: DrawAsk(c); break;
        case kImageSaveAs: DrawSaveAs(c); break;
        case kImageSave: DrawSave(c); break;
        case kImageCopy: DrawCopy(c); break;
        case kImagePaint: DrawPaint(c); break;
        case kImageMail: DrawMail(c); break;
        case kImagePrint: DrawPrint(c); break;
        case kImageWord: DrawWord(c); break;
        case kImagePowerPoint: DrawPowerPoint(c); break;
        case kImageDelete: DrawDelete(c); break;
        case kImageFolder: DrawFolder(c); break;
        // An index with no picture leaves the canvas empty, so the result is a fully transparent
        // picture of the asked size.
        default: break;
    }
    return c.Result();
}

void BlendIcon(gfx::Bitmap24& dst, const IconPicture& icon, int x, int y) {
    for (int iy = 0; iy < icon.size; ++iy) {
        const int ty = y + iy;
        // Rows and columns outside dst are skipped, so an icon may hang over any edge.
        if (ty < 0 || ty >= dst.Height()) continue;
        std::uint8_t* row = dst.Row(ty);
        for (int ix = 0; ix < icon.size; ++ix) {
            const int tx = x + ix;
            if (tx < 0 || tx >= dst.Width()) continue;
            const std::uint8_t* s = &icon.bgra[(static_cast<size_t>(iy) * icon.size + ix) * 4];
            const int a = s[3];
            // Straight-alpha blend of icon bytes B, G, R onto bytes 3 * tx + 0..2, with +127 for
            // rounding: s = 255, a = 128 over 0 gives (32640 + 127) / 255 = 128.
            for (int c = 0; c < 3; ++c) row[3 * tx + c] = static_cast<std::uint8_t>((s[c] * a + row[3 * tx + c] * (255 - a) + 127) / 255);
        }
    }
}
