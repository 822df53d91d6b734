#pragma once
// The main window's pictures, loaded once from the program's resources and kept for the
// life of the process (they are drawn by scripts/make_icons.py into resources/icons/).
#include <windows.h>

inline constexpr int kToolIconCount = 9;       // 32 x 32: the eight tools, then Options
inline constexpr int kTrayMenuIconCount = 12;  // 24 x 24: the tools, Show Main Window, Options, Help, Exit

HICON ToolIcon(int index);       // MainImageList32
HICON TrayMenuIcon(int index);   // TrayRightMenuImageList1
HICON TrayIconImage();           // the notification-area icon (small)
HICON TitleIcon();               // the title-bar button's 16-pixel icon
HICON ProgramIcon(int size);     // the program's own icon at 16 or 32 pixels
// A new 400 x 280 copy of the splash / About picture; the caller owns it.
HBITMAP LoadSplashPicture();
