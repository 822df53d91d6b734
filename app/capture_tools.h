#pragma once
// Capture helpers shared by the capture controller and the capture front-ends.
#include <windows.h>

#include "gfx/bitmap24.h"

// Waits `ms` milliseconds while dispatching window messages (at least once; with 0 until the
// tick count has moved).
void WaitProcessing(DWORD ms);
// The primary screen's rectangle (the desktop window's), top-left at (0, 0).
RECT ScreenRect();
// A copy of the whole primary screen.
gfx::Bitmap24 GrabScreen();
// Draws the current mouse cursor into the bitmap, whose top-left corner is at screen point
// (originX, originY); a cursor outside the picture is clipped away.
void DrawCursor(gfx::Bitmap24& bitmap, int originX, int originY);
// Plays "Camera.wav" (relative to the current folder) asynchronously.
void PlayShutterSound();
