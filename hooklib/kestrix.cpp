// Kestrix.dll: global keyboard and mouse hooks and a per-thread paint hook for the program.
// The hook procedures only gather their inputs and carry out what hook_decisions decides.
// Every process the library is mapped into gets its own zero-filled copy of this state; only
// the program's own process calls the exports. Nothing here allocates or blocks.
#include <windows.h>

#include "hooklib/core/hook_decisions.h"

namespace {

constexpr char kMainWindowClass[] = "Valdrem Pixmoor";

HINSTANCE g_instance;
HWND g_mainWindow;
bool g_mainWindowLooked;
kestrix::HookState g_state;
HHOOK g_keyHook;
HHOOK g_mouseHook;
HHOOK g_paintHook;
HWND g_paintTarget;
bool g_paintAwaited;

// The key state at the time of the event. GetKeyState would give this thread's queue state,
// which lags until the thread has retrieved the modifier presses: combinations typed quickly,
// or while one of the program's own windows has the focus, were missed with it.
bool KeyDown(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

int ModifierMask() {
    int mask = 0;
    if (KeyDown(VK_CONTROL)) mask |= kestrix::kModCtrl;
    if (KeyDown(VK_MENU)) mask |= kestrix::kModAlt;
    if (KeyDown(VK_SHIFT)) mask |= kestrix::kModShift;
    return mask;
}

// Posts what the decision asks for and tells the hook procedure whether to suppress.
bool Carry(const kestrix::Decision& d, LPARAM eventRecord) {
    for (int i = 0; i < d.postCount; ++i) {
        const kestrix::Post& p = d.posts[i];
        PostMessageA(g_mainWindow, p.message, static_cast<WPARAM>(p.wParam),
                     p.lParamIsEventRecord ? eventRecord : static_cast<LPARAM>(p.lParam));
    }
    return d.suppress;
}

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && lParam) {
        const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        const unsigned message = static_cast<unsigned>(wParam);
        // Modifiers matter only for presses; releases and repeats skip the three reads.
        const bool press = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        const kestrix::Decision d = kestrix::DecideKey(g_state, code, message, static_cast<int>(event->vkCode),
                                                       press ? ModifierMask() : 0, g_mainWindow != nullptr);
        if (Carry(d, lParam)) return 1;
    }
    return CallNextHookEx(g_keyHook, code, wParam, lParam);
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
    const kestrix::Decision d =
        kestrix::DecideMouse(g_state, code, static_cast<unsigned>(wParam), g_mainWindow != nullptr);
    if (Carry(d, lParam)) return 1;
    return CallNextHookEx(g_mouseHook, code, wParam, lParam);
}

LRESULT CALLBACK PaintProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto* ret = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (ret && kestrix::IsPaintNotification(code, ret->message)) {
        // In the target's own process no target is recorded: this releases any update lock.
        LockWindowUpdate(g_paintTarget);
        if (g_mainWindow) PostMessageA(g_mainWindow, kestrix::kWmHookPaint, wParam, lParam);
    }
    return CallNextHookEx(g_paintHook, code, wParam, lParam);
}

void InstallHook(HHOOK& handle, int type, HOOKPROC proc, DWORD thread) {
    if (!handle) handle = SetWindowsHookExA(type, proc, g_instance, thread);
}

int RemoveHook(HHOOK& handle) {
    if (!handle || !UnhookWindowsHookEx(handle)) return 0;
    handle = nullptr;
    return 1;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    g_instance = instance;
    if (reason == DLL_PROCESS_ATTACH && !g_mainWindowLooked) {
        g_mainWindowLooked = true;
        g_mainWindow = FindWindowA(kMainWindowClass, nullptr);
    }
    return TRUE;
}

__declspec(dllexport) void __stdcall SetKeyHook() { InstallHook(g_keyHook, WH_KEYBOARD_LL, KeyboardProc, 0); }

__declspec(dllexport) int __stdcall RemoveKeyHook() { return RemoveHook(g_keyHook); }

__declspec(dllexport) void __stdcall SetKeyList(const int* keyCodes, const int* keyMasks, int count) {
    kestrix::SetKeyList(g_state, keyCodes, keyMasks, count);
}

__declspec(dllexport) void __stdcall SetMouseHook() { InstallHook(g_mouseHook, WH_MOUSE_LL, MouseProc, 0); }

__declspec(dllexport) int __stdcall RemoveMouseHook() { return RemoveHook(g_mouseHook); }

__declspec(dllexport) void __stdcall SetMouse(int mode) { kestrix::SetMouse(g_state, mode); }

__declspec(dllexport) void __stdcall SetMouseLM() { kestrix::SetMouseLM(g_state); }

__declspec(dllexport) int __stdcall SetPaintHook(HWND window) {
    g_paintTarget = window;
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    if (thread) InstallHook(g_paintHook, WH_CALLWNDPROCRET, PaintProc, thread);
    return g_paintHook != nullptr;
}

__declspec(dllexport) int __stdcall RemovePaintHook() { return RemoveHook(g_paintHook); }

__declspec(dllexport) void __stdcall StartWaitPaint(int, int) { g_paintAwaited = true; }

}
