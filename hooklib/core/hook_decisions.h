#pragma once
// The decisions of the hook library's keyboard, mouse and paint hooks, as pure functions of
// (state, event, modifier state, main window known). The library's hook procedures gather
// those inputs, call these functions and carry out what they return: post the messages, then
// either suppress the event or pass it on. Nothing here allocates, blocks or throws.
#include <cstdint>

namespace kestrix {

inline constexpr int kMaxKeys = 99;

// Window messages the decisions speak about (values fixed by the system and the program).
inline constexpr unsigned kHcAction = 0;
inline constexpr unsigned kWmKeyDown = 0x0100;
inline constexpr unsigned kWmKeyUp = 0x0101;
inline constexpr unsigned kWmSysKeyDown = 0x0104;
inline constexpr unsigned kWmSysKeyUp = 0x0105;
inline constexpr unsigned kWmLButtonDown = 0x0201;
inline constexpr unsigned kWmRButtonDown = 0x0204;
inline constexpr unsigned kWmRButtonUp = 0x0205;
inline constexpr unsigned kWmMouseWheel = 0x020A;
inline constexpr unsigned kWmPaint = 0x000F;
inline constexpr unsigned kWmEraseBkgnd = 0x0014;
inline constexpr unsigned kWmNcPaint = 0x0085;
inline constexpr unsigned kVkEscape = 27;
inline constexpr unsigned kWmHookKey = 0x0400 + 100;
inline constexpr unsigned kWmHookMouse = 0x0400 + 101;
inline constexpr unsigned kWmHookPaint = 0x0400 + 110;

// Modifier bits, as in the key masks and in HotKey.ini's CASKey values.
inline constexpr int kModCtrl = 1;
inline constexpr int kModAlt = 2;
inline constexpr int kModShift = 4;

// Everything the library remembers between hook calls. A zero-filled value is the start state
// (plain data, so a global of this type needs no constructor when the library is mapped).
struct HookState {
    int keyCodes[kMaxKeys];
    int keyMasks[kMaxKeys];
    int keyCount;           // 0-99
    int lastKey;            // virtual-key code and message of the previous keyboard event,
    unsigned lastMessage;   // to let auto-repeat through untouched
    int mouseMode;          // 0 off, 1 single pick, 2 scroll pick
    int clickStep;          // left presses seen in mode 2 (0 or 1)
    bool swallowRightRelease;
};

// One message to post to the main window. lParam is either the hook's own event record
// (whose address only the library knows) or the given value.
struct Post {
    unsigned message;
    std::uintptr_t wParam;
    bool lParamIsEventRecord;
    std::intptr_t lParam;
};

// What a hook procedure must do: post `postCount` messages in order, then suppress the event
// (return 1 without calling the next hook) or pass it on.
struct Decision {
    int postCount;
    Post posts[2];
    bool suppress;
};

// Replaces the key list with entries 0..count-1 of both arrays. A count above 99 keeps the
// first 99; a negative count, or a null array, gives an empty list.
void SetKeyList(HookState& state, const int* keyCodes, const int* keyMasks, int count);
// Mouse mode 1 or 2 (a pick begins), click step back to 0; the right-release flag stays.
void SetMouse(HookState& state, int mode);
// Mouse mode and click step back to 0.
void SetMouseLM(HookState& state);

// The keyboard hook: `code` is the hook code, `message` the keyboard message, `vk` the event's
// virtual-key code, `modifiers` the Ctrl/Alt/Shift mask held at the event (only used for key
// presses). Records the event for the auto-repeat test and may change the mouse mode (Esc
// cancels a pick).
Decision DecideKey(HookState& state, int code, unsigned message, int vk, int modifiers, bool mainWindowKnown);

// The low-level mouse hook: `message` is the mouse message of the event.
Decision DecideMouse(HookState& state, int code, unsigned message, bool mainWindowKnown);

// The paint hook: true when a window of the hooked thread has just handled a paint message
// (paint, erase background, frame paint) and the main window should hear of it.
bool IsPaintNotification(int code, unsigned message);

}  // namespace kestrix
