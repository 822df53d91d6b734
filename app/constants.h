#pragma once
// The main window's identity: how a second start and the hook library find it, and the
// private messages it receives. The product's name and addresses are in settings/product.h.
#include "settings/product.h"

// The class name of the main window: how a second start and the hook library find it.
inline constexpr char MainWindowClass[] = "Valdrem Pixmoor";

// Private messages of the main window (WM_USER offsets).
inline constexpr unsigned WM_HOOK_KEY = 0x0400 + 100;
inline constexpr unsigned WM_HOOK_MOUSE = 0x0400 + 101;
inline constexpr unsigned WM_SHOW_INSTANCE = 0x0400 + 102;
inline constexpr unsigned WM_CLOSE_INSTANCE = 0x0400 + 108;
inline constexpr unsigned WM_HOOK_PAINT = 0x0400 + 110;
