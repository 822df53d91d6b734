#pragma once
// Command ids of the main window's menu items: what the menu host window (ui/menu.h)
// receives as WM_COMMAND when an item is chosen.

// The output menu: the nine output modes (kIdOutput + mode), then the three options.
inline constexpr int kIdOutput = 1000;
inline constexpr int kIdCaptureMouse = 1010;
inline constexpr int kIdAutoBorder = 1011;
inline constexpr int kIdAddWatermark = 1012;

// The tray menu: the eight capture items (kIdTrayCapture + mode), then the rest.
inline constexpr int kIdTrayCapture = 1100;
inline constexpr int kIdTrayOptions = 1110;
inline constexpr int kIdTrayShowMainWindow = 1111;
inline constexpr int kIdTrayExit = 1112;
inline constexpr int kIdTraySupport = 1120;
inline constexpr int kIdTrayHomePage = 1121;
inline constexpr int kIdTrayProductPage = 1122;
inline constexpr int kIdTrayCheckUpdate = 1123;
inline constexpr int kIdTrayAbout = 1124;

// The title menu.
inline constexpr int kIdTitleSupport = 1130;
inline constexpr int kIdTitleHomePage = 1131;
inline constexpr int kIdTitleProductPage = 1132;
inline constexpr int kIdTitleCheckUpdate = 1133;
inline constexpr int kIdTitleAbout = 1134;
