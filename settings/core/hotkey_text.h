#pragma once
// The fixed tables of the settings (delay times, default hotkeys, tool hint titles) and the
// texts shown for a hotkey. Key names the table does not hold come from the system; that
// lookup is passed in, so the rules stay testable without a keyboard layout.
#include <functional>
#include <string>

inline constexpr int kDelayTimeCount = 10;
// Index -> milliseconds of the capture delay.
extern const int DelayTimes[kDelayTimeCount];

inline constexpr int kToolCount = 8;
struct THotkey {
    int KeyCode;
    int Mask;  // 1 Ctrl + 2 Alt + 4 Shift; -1 for a cleared entry
};
// The hotkey of each capture tool, by CaptureMode 0-7.
extern const THotkey DefaultHotkeys[kToolCount];
// Titles of the main toolbar's tool hints, by CaptureMode 0-7.
extern const char* const ToolHintNames[kToolCount];

// The system's name for a virtual-key code ("" when it has none).
using SystemKeyNameLookup = std::function<std::string(int code)>;

// "Ctrl + ", "Alt + ", "Ctrl + Alt + Shift + " ... for masks 1-7; "" for any other value.
std::string ModifierPrefix(int mask);
// The name of a virtual-key code: the program's own table for the keys it names itself, ""
// for Shift, Ctrl and Alt, the system's name for the rest. Only the low 16 bits count.
std::string KeyName(int code, const SystemKeyNameLookup& system);
// ModifierPrefix(mask) followed by KeyName(code).
std::string HotkeyText(int code, int mask, const SystemKeyNameLookup& system);
// What a hotkey field shows: the text, or "(none)" when it is empty.
std::string HotkeyFieldText(const std::string& hotkeyText);
// The hint of a tool button: "Full Screen Capture <Print Screen>". `tool` must be 0-7.
std::string ToolHint(int tool, const std::string& hotkeyText);
