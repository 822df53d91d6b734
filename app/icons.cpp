/*
 * Loads the toolbar, tray-menu, tray, title and program icons and the splash bitmap from the
 * module's resources by name. Each icon handle is kept in a function-local static, so later calls
 * return the same handle. The tool and tray-menu series build a name from a prefix and the decimal
 * index, so ToolIcon(3) loads "TOOL3", and each slot loads only when first asked for.
 */
#include "app/icons.h"

#include <string>

#include "ui/application.h"

namespace {

HICON LoadSized(const std::string& name, int size) {
    return static_cast<HICON>(LoadImageA(ui::Application::Get().Instance(), name.c_str(), IMAGE_ICON, size, size,
                                         LR_DEFAULTCOLOR));
}

// Icons of a numbered series, loaded on first use; null for an index out of range.
template <int N>
HICON FromSeries(HICON (&cache)[N], const char* prefix, int index, int size) {
    // An index outside 0 to N-1 returns null without touching the cache.
    if (index < 0 || index >= N) return nullptr;
    // A failed load leaves the slot null, so the next call for that index tries again.
    if (!cache[index]) cache[index] = LoadSized(prefix + std::to_string(index), size);
    return cache[index];
}

}  // namespace

HICON ToolIcon(int index) {
    static HICON icons[kToolIconCount] = {};
    return FromSeries(icons, "TOOL", index, 32);
}

HICON TrayMenuIcon(int index) {
    static HICON icons[kTrayMenuIconCount] = {};
    return FromSeries(icons, "MENU", index, 24);
}

HICON TrayIconImage() {
    // Sized to the system's small-icon width, so the tray icon matches the notification area.
    static HICON icon = LoadSized("TRAY", GetSystemMetrics(SM_CXSMICON));
    return icon;
}

HICON TitleIcon() {
    static HICON icon = LoadSized("TITLE", 16);
    return icon;
}

HICON ProgramIcon(int size) {
    static HICON small = LoadSized("APPICON", 16);
    static HICON large = LoadSized("APPICON", 32);
    // Any size above 16 gets the 32-pixel icon, so ProgramIcon(24) returns the large one.
    return size <= 16 ? small : large;
}

HBITMAP LoadSplashPicture() {
    return static_cast<HBITMAP>(
        LoadImageA(ui::Application::Get().Instance(), "SPLASH", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}
