/*
 * Decides, for each hook event, which messages to post to the main window and whether to stop the
 * event. SetKeyList, SetMouse and SetMouseLM change HookState on the program's behalf. DecideKey
 * and DecideMouse read and update that state per event and share mouseMode, clickStep and
 * swallowRightRelease, so an Esc press can end a pick just as a click can. Each decision starts
 * from Pass and adds posts to it.
 */
#include "hooklib/core/hook_decisions.h"

namespace kestrix {

namespace {

// No posts and no suppression, so the event goes on unchanged.
Decision Pass() { return Decision{0, {}, false}; }

void AddPost(Decision& d, unsigned message, std::uintptr_t wParam, bool lParamIsEventRecord, std::intptr_t lParam) {
    // Holds at most two posts. The Esc cancel is the only path here that adds two.
    if (d.postCount < 2) d.posts[d.postCount++] = Post{message, wParam, lParamIsEventRecord, lParam};
}

// Leaves swallowRightRelease alone, so a right press that ended a pick still catches its release.
void EndPick(HookState& state) {
    state.mouseMode = 0;
    state.clickStep = 0;
}

}  // namespace

void SetKeyList(HookState& state, const int* keyCodes, const int* keyMasks, int count) {
    // Null arrays are treated as an empty list and never read.
    if (count < 0 || !keyCodes || !keyMasks) count = 0;
    if (count > kMaxKeys) count = kMaxKeys;
    for (int i = 0; i < count; ++i) {
        state.keyCodes[i] = keyCodes[i];
        state.keyMasks[i] = keyMasks[i];
    }
    state.keyCount = count;
}

void SetMouse(HookState& state, int mode) {
    state.mouseMode = mode;
    state.clickStep = 0;
}

void SetMouseLM(HookState& state) { EndPick(state); }

Decision DecideKey(HookState& state, int code, unsigned message, int vk, int modifiers, bool mainWindowKnown) {
    if (code != static_cast<int>(kHcAction)) return Pass();
    // A held key repeats the same (key, message) pair: only its first press counts.
    if (vk == state.lastKey && message == state.lastMessage) return Pass();
    // Recorded before the press test, so releases count too. Press A, release A, press A again:
    // the second press passes the repeat test because the last message was a release.
    state.lastKey = vk;
    state.lastMessage = message;
    if (message != kWmKeyDown && message != kWmSysKeyDown) return Pass();

    Decision d = Pass();
    int count = state.keyCount;
    // Bounds the loop to the arrays' size whatever keyCount holds.
    if (count > kMaxKeys) count = kMaxKeys;
    // Key code 0 (unset) and -1 (cleared) name no key: such entries never fire.
    for (int i = 0; i < count; ++i) {
        if (state.keyCodes[i] > 0 && state.keyCodes[i] == vk && state.keyMasks[i] == modifiers) {
            // A match with no main window stops the search. Since the Esc case also needs a main
            // window, the event is then passed on.
            if (!mainWindowKnown) break;
            AddPost(d, kWmHookKey, static_cast<std::uintptr_t>(vk), true, 0);
            d.suppress = true;
            return d;
        }
    }
    // While the main window is known, Esc is always reported. It is suppressed only during a pick,
    // when a right release is also posted with the message value as both wParam and lParam. An Esc
    // in the key list with matching modifiers takes the earlier return instead.
    if (vk == static_cast<int>(kVkEscape) && message == kWmKeyDown && mainWindowKnown) {
        AddPost(d, kWmHookKey, kVkEscape, true, 0);
        if (state.mouseMode == 1 || state.mouseMode == 2) {
            AddPost(d, kWmHookMouse, kWmRButtonUp, false, kWmRButtonUp);
            EndPick(state);
            d.suppress = true;
        }
    }
    return d;
}

Decision DecideMouse(HookState& state, int code, unsigned message, bool mainWindowKnown) {
    if (code != static_cast<int>(kHcAction)) return Pass();
    Decision d = Pass();
    // In mode 1 only a left or right press counts, and it ends the pick. Without a main window,
    // mode 1 falls through to the release check below.
    if (state.mouseMode == 1 && mainWindowKnown) {
        if (message != kWmLButtonDown && message != kWmRButtonDown) return d;
        AddPost(d, kWmHookMouse, message, true, 0);
        if (message == kWmRButtonDown) state.swallowRightRelease = true;
        EndPick(state);
        d.suppress = true;
        return d;
    }
    if (state.mouseMode == 2) {
        if (!mainWindowKnown) return d;
        if (message == kWmLButtonDown) {
            // In mode 2 the first left press sets step 1 and keeps the pick going; the second ends
            // it. Both presses are posted and suppressed.
            if (state.clickStep == 0)
                state.clickStep = 1;
            else
                EndPick(state);
            AddPost(d, kWmHookMouse, message, true, 0);
            d.suppress = true;
            return d;
        }
        // A right press or a wheel turn cancels a scroll pick at either step.
        if (message == kWmRButtonDown || message == kWmMouseWheel) {
            AddPost(d, kWmHookMouse, message, true, 0);
            if (message == kWmRButtonDown) state.swallowRightRelease = true;
            EndPick(state);
            d.suppress = true;
            return d;
        }
    }
    // The release of a right press that ended a pick must not reach the window either. It is
    // reported, so that the program keeps this hook until it has come.
    if (state.swallowRightRelease && mainWindowKnown && message == kWmRButtonUp) {
        state.swallowRightRelease = false;
        AddPost(d, kWmHookMouse, message, true, 0);
        d.suppress = true;
    }
    return d;
}

// Only HC_ACTION calls count, and only for the three paint messages.
bool IsPaintNotification(int code, unsigned message) {
    return code == static_cast<int>(kHcAction) &&
           (message == kWmPaint || message == kWmEraseBkgnd || message == kWmNcPaint);
}

}  // namespace kestrix
