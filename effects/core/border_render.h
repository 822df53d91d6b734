#pragma once
// The border renderer: background margin, soft drop shadow, outline and torn ("Zigzag") or
// soft ("Fade") edges, drawn around a 24-bit picture that grows by 2 * (ShadowSize + BackSize)
// in each dimension. Masks are 8-bit: 255 is background, 0 is picture.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/core/border_settings.h"
#include "gfx/bitmap24.h"
#include "gfx/geometry.h"
#include "gfx/gray8.h"

// A picture whose bordered size would not fit in memory; nothing was changed.
class BorderSizeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws BorderSizeError when a width x height picture with this border would be too large
// to render (sizes worked out in 64 bits, before anything is allocated).
void CheckBorderSize(int width, int height, const BorderSettings& settings);

// random(n): a uniformly distributed integer in [0, n), n >= 1.
using BorderRandom = std::function<int(int n)>;

// The most vertices a torn edge gets; past it the remaining edges stay straight.
inline constexpr std::size_t kMaxBorderVertices = 99999;

// A box filter with BoxBlur's contract.
using BoxBlurFunction = gfx::Gray8 (*)(const gfx::Gray8& src, int n);

// Renders the border of `source` into `destination` (which may be the same picture: the
// source is read completely first). An empty `random` uses a generator seeded per process;
// `blur` is there for measuring the filters against each other. Sizes out of range in
// `settings` are clamped. Throws BorderSizeError, leaving `destination` untouched, when the
// result is too large to hold.
void RenderBorder(const BorderSettings& settings, const gfx::Bitmap24& source, gfx::Bitmap24& destination,
                  const BorderRandom& random = {}, BoxBlurFunction blur = nullptr);

// The torn-edge polygon around the picture rectangle [g, g+W) x [g, g+H): random vertices
// along the selected sides, E = EffectSize deep, joined through the four corners, ending at
// (g, g). At most kMaxBorderVertices points; the corners are always there.
std::vector<gfx::Point> BorderVertices(int sides, int effectSize, int g, int width, int height,
                                       const BorderRandom& random);

// The n x n box average (n >= 1) of `src`: the window of (x, y) is columns x-lo .. x+hi-1
// and rows y-hi+1 .. y+lo, with lo = n/2 and hi = n - lo; the sum is divided by n*n
// (integer division). Only pixels with lo+1 <= x <= width-hi and hi-1 <= y <= height-lo-2
// are filtered; all others keep their value. Its cost does not grow with n.
gfx::Gray8 BoxBlur(const gfx::Gray8& src, int n);
// The same filter summed directly, n*n reads per pixel: the reference BoxBlur must match.
gfx::Gray8 BoxBlurDirect(const gfx::Gray8& src, int n);

// Per pixel and channel: (m*Q + (255-m)*P) / 255 for mask value m, so 0 shows P and 255
// shows Q. The three pictures and the mask have one size (the result takes it).
gfx::Bitmap24 MaskBlend(const gfx::Bitmap24& p, const gfx::Bitmap24& q, const gfx::Gray8& mask);
