#pragma once
// The window a wheel-driven scroll capture works on, as the capture's algorithms see it. The
// Win32 side implements it on a live window; tests implement it on a simulated one.
// Coordinates are the window's own: (0, 0) is its top-left corner.
#include <cstdint>

#include "gfx/bitmap24.h"
#include "gfx/geometry.h"

namespace scroll {

// What ReadPixel gives for a point off the screen (the invalid colour, all bits set).
inline constexpr std::uint32_t kInvalidColor = 0xFFFFFFFFu;

class ScrollTarget {
public:
    virtual ~ScrollTarget() = default;

    // False once the user asked to stop, or the window is gone.
    virtual bool Running() = 0;
    virtual void BringToFront() = 0;
    // Invalidate, update and redraw the window with its frame and children.
    virtual void Redraw() = 0;
    // Process messages until the settle time (the user's scroll refresh time) has passed.
    virtual void Wait() = 0;

    virtual int WindowWidth() = 0;
    virtual int WindowHeight() = 0;
    virtual int ClientWidth() = 0;
    virtual int ClientHeight() = 0;
    // Height of a list view's column header (the first child, visible, of the header class),
    // which stays put while the rows scroll; 0 without one.
    virtual int HeaderHeight() = 0;

    // Sets pixel (x, top + i) to the colour whose 0x00BBGGRR value is i, for i < length.
    virtual void PaintMarker(int x, int top, int length) = 0;
    // One wheel notch at the click point: -120 scrolls the content up, +120 back.
    virtual void Wheel(int delta) = 0;
    // Until the window's thread has painted, at most 3 seconds.
    virtual void WaitForPaint() = 0;
    // The screen's pixel at window point (x, y) as 0x00BBGGRR, kInvalidColor off the screen;
    // then releases any window-update lock.
    virtual std::uint32_t ReadScreenPixel(int x, int y) = 0;

    // A copy of the window's pixels in `area`; the first capture also carries the mouse cursor
    // when the user wants it. Empty once the window is gone.
    virtual gfx::Bitmap24 Copy(const gfx::Rect& area, bool withCursor) = 0;
};

}  // namespace scroll
