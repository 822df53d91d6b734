#pragma once
// Binding of the hook library Kestrix.dll. It is loaded by file name at every use (the first
// load maps it, later ones only count up; it is never freed) and each export is looked up by
// name just before the call. The library ships with the program; if it or an export is missing
// the program goes on without hotkeys and window picks, and says so once per run.
#include <windows.h>

namespace hooklib {

inline constexpr char kLibraryName[] = "Kestrix.dll";

// Calls the program cannot do without. `library` is the main window's HookLibrary. A missing
// library or export is reported once and the call returns false.
// Load, keep the handle in `library`, call:
bool SetKeyHook(HMODULE& library);
bool RemoveKeyHook(HMODULE& library);
bool SetMouseLM(HMODULE& library);
// Call through the handle kept by the last load (none yet counts as missing):
bool SetMouseHook(HMODULE library);
bool RemoveMouseHook(HMODULE library);
bool SetPaintHook(HMODULE library, HWND target);
bool RemovePaintHook(HMODULE library);

// Load without keeping the handle; skipped silently when the library or export is missing.
// The library copies the list. Returns whether the call was made.
bool SetKeyList(const int* keys, const int* masks, int count);  // count clamped to 0..99
bool SetMouse(int mode);

// The once-per-run notice that hotkeys and window picks are unavailable; `exportName` names
// what was missing. Later calls do nothing.
void ReportMissing(const char* exportName);
bool MissingReported();

// Messages of WM_HOOK_MOUSE that end a pick or stop a running scroll capture: left press,
// right press and release (Esc is reported as a right release), wheel, and the non-client
// variants of the buttons.
inline bool EndsPick(WPARAM m) {
    switch (m) {
        case WM_LBUTTONDOWN: case WM_NCLBUTTONDOWN:
        case WM_RBUTTONUP: case WM_NCRBUTTONUP:
        case WM_RBUTTONDOWN: case WM_NCRBUTTONDOWN:
        case WM_MOUSEWHEEL:
            return true;
        default:
            return false;
    }
}

}  // namespace hooklib
