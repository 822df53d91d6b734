#pragma once
// Capture helpers shared by the capture controller and the capture front-ends.
#include <windows.h>

#include <vector>

#include "gfx/bitmap24.h"

// Waits `ms` milliseconds while dispatching window messages (at least once; with 0 until the
// tick count has moved).
void WaitProcessing(DWORD ms);
// The primary screen's rectangle (the desktop window's), top-left at (0, 0).
RECT ScreenRect();
// A copy of the whole primary screen.
gfx::Bitmap24 GrabScreen();
// A copy of a rectangle of the screen (screen coordinates).
gfx::Bitmap24 GrabRect(const RECT& r);
// A copy of a window's whole surface (frame and title bar included), as large as its window
// rectangle, which is returned in `rect` (screen coordinates).
gfx::Bitmap24 GrabWindow(HWND window, RECT& rect);
// Draws the current mouse cursor into the bitmap, whose top-left corner is at screen point
// (originX, originY); a cursor outside the picture is clipped away.
void DrawCursor(gfx::Bitmap24& bitmap, int originX, int originY);
// Plays "Camera.wav" (relative to the current folder) asynchronously.
void PlayShutterSound();
// After the program hid its own windows from `area` (screen coordinates): waits, at most
// `timeoutMs`, until the windows beneath have repainted it, so a screen copy does not show
// what was hidden. Other programs repaint asynchronously; a hung one only costs the timeout.
// With `shots` (each hidden window's place and pixels, taken before hiding) it also waits
// until the screen no longer shows them and holds still: painting reaches the screen a
// moment after the windows beneath have done it.
struct HiddenShot {
    RECT rect;
    gfx::Bitmap24 pixels;
};
void WaitForRepaintBeneath(const RECT& area, const std::vector<HiddenShot>& shots = {}, DWORD timeoutMs = 500);
