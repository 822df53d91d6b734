/*
 * Holds the settings' fixed tables and builds the text of a hotkey. The text is a modifier prefix
 * from the mask followed by a key name. That name comes from the program's own table or, for any
 * key the table does not name, from a lookup passed in by the caller. The field and hint texts are
 * built on top of that joined text.
 */
#include "settings/core/hotkey_text.h"

// Indexed by the dialog's DelayIndex; values are in milliseconds.
const int DelayTimes[kDelayTimeCount] = {0, 100, 200, 300, 400, 600, 800, 1000, 1500, 2000};

// Entries 0 and 1 share key 44, which KeyName names "Print Screen": with no modifier and with mask
// 2 (Alt).
const THotkey DefaultHotkeys[kToolCount] = {
    {44, 0}, {44, 2}, {123, 0}, {122, 0}, {121, 0}, {120, 0}, {119, 0}, {118, 0},
};

const char* const ToolHintNames[kToolCount] = {
    "Full Screen Capture", "Active Screen Capture", "Window Capture",  "Rectangle / Ellipse Capture",
    "Polygon Capture",     "Fixed Region Capture",  "Scroll Capture",  "Color Picker Capture",
};

std::string ModifierPrefix(int mask) {
    // Masks 0 and -1 fall through to "", so a cleared entry shows no prefix.
    switch (mask) {
        case 1: return "Ctrl + ";
        case 2: return "Alt + ";
        case 3: return "Ctrl + Alt + ";
        case 4: return "Shift + ";
        case 5: return "Ctrl + Shift + ";
        case 6: return "Alt + Shift + ";
        case 7: return "Ctrl + Alt + Shift + ";
        default: return "";
    }
}

std::string KeyName(int code, const SystemKeyNameLookup& system) {
    // Only the low 16 bits are used: code 0x1002C names key 44, giving "Print Screen".
    const int key = code & 0xFFFF;
    switch (key) {
        // With mask 1 and code 17 the text is "Ctrl + ", whose trailing space
        // FieldTextAfterRelease recognises.
        case 16: case 17: case 18: return "";  // modifiers show only through their prefix
        case 19: return "Pause Break";
        case 33: return "Page Up";
        case 34: return "Page Down";
        case 35: return "End";
        case 36: return "Home";
        case 37: return "Left";
        case 38: return "Up";
        case 39: return "Right";
        case 40: return "Down";
        case 44: return "Print Screen";
        case 45: return "Insert";
        case 46: return "Delete";
        case 91: return "Win";
        case 144: return "Num Lock";
        // A null lookup gives "" for every key the table does not name.
        default: return system ? system(key) : std::string();
    }
}

std::string HotkeyText(int code, int mask, const SystemKeyNameLookup& system) {
    return ModifierPrefix(mask) + KeyName(code, system);
}

std::string HotkeyFieldText(const std::string& hotkeyText) { return hotkeyText.empty() ? "(none)" : hotkeyText; }

std::string ToolHint(int tool, const std::string& hotkeyText) {
    // ToolHintNames is indexed without a check.
    return std::string(ToolHintNames[tool]) + " <" + hotkeyText + ">";
}
