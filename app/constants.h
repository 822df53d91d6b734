#pragma once
// Program-wide constants, fixed before any window exists.

inline constexpr char ProductVersion[] = "1.0.1";
inline constexpr char ReleaseDate[] = "July-11-2014";
inline constexpr char ProductTitle[] = "Valdrem Pixmoor";
inline constexpr char MakerHost[] = "www.valdrem.example";
inline constexpr char HomePageUrl[] = "http://www.valdrem.example/";
inline constexpr char ProductPageUrl[] = "http://www.valdrem.example/pixmoor/";
inline constexpr char UpdateCheckUrl[] = "http://www.valdrem.example/pixmoor/index.html";
inline constexpr char VersionHistoryUrl[] = "http://www.valdrem.example/pixmoor/#history";
inline constexpr char SupportMailAddress[] = "support@valdrem.example";

// The class name of the main window: how a second start and the hook library find it.
inline constexpr char MainWindowClass[] = "Valdrem Pixmoor";

// Private messages of the main window (WM_USER offsets).
inline constexpr unsigned WM_HOOK_KEY = 0x0400 + 100;
inline constexpr unsigned WM_HOOK_MOUSE = 0x0400 + 101;
inline constexpr unsigned WM_SHOW_INSTANCE = 0x0400 + 102;
inline constexpr unsigned WM_CLOSE_INSTANCE = 0x0400 + 108;
inline constexpr unsigned WM_HOOK_PAINT = 0x0400 + 110;
