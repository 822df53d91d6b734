/*
 * Drives the keyboard and mouse hook decisions through scripted event sequences, checking for each
 * event what is posted and whether the event is swallowed. A Scenario loads a key list and an
 * optional pick mode into a fresh HookState, then feeds its Steps in order to DecideKey or
 * DecideMouse. Each Decision's posts, rendered by Describe, and its suppress flag are compared,
 * and the final mouse mode is checked at the end. The state carries from step to step, so later
 * steps depend on earlier ones, as with auto-repeats and swallowed right releases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hooklib/core/hook_decisions.h"

using namespace kestrix;

namespace {

// Posted key messages carry these codes as wParam, so P shows as K80, F1 as K112 and Esc as K27.
constexpr int kVkP = 'P';
constexpr int kVkF1 = 112;
constexpr int kVkCtrl = 17;
constexpr int kEsc = 27;

// One input event given to a hook, and what the hook must do with it.
struct Step {
    // Kind picks DecideKey or DecideMouse, and message is the event's message code passed to
    // either one.
    enum Kind { Key, Mouse } kind;
    unsigned message;
    int vk;         // keys only
    int modifiers;  // keys only
    std::string expectPosts;  // "K27" = WM_HOOK_KEY 27, "M517/517" = WM_HOOK_MOUSE with lParam 517
    bool expectSuppress;
};

// Press helpers take the expected outcome. The release helpers below always expect nothing posted
// and no suppression.
Step KeyPress(int vk, int mods, const char* posts, bool suppress) { return {Step::Key, kWmKeyDown, vk, mods, posts, suppress}; }
Step SysKeyPress(int vk, int mods, const char* posts, bool suppress) { return {Step::Key, kWmSysKeyDown, vk, mods, posts, suppress}; }
Step KeyRelease(int vk, int mods = 0) { return {Step::Key, kWmKeyUp, vk, mods, "", false}; }
Step SysKeyRelease(int vk, int mods = 0) { return {Step::Key, kWmSysKeyUp, vk, mods, "", false}; }
Step MouseEvent(unsigned message, const char* posts, bool suppress) { return {Step::Mouse, message, 0, 0, posts, suppress}; }

// Joins the first postCount posts with spaces. Each post is K or M for the two hook messages, or ?
// for any other, followed by wParam. A '/lParam' suffix is added only when lParam is an explicit
// value rather than the event record, as in the M517/517 an Esc cancel posts.
std::string Describe(const Decision& d) {
    std::string s;
    for (int i = 0; i < d.postCount; ++i) {
        const Post& p = d.posts[i];
        if (!s.empty()) s += " ";
        s += p.message == kWmHookKey ? "K" : p.message == kWmHookMouse ? "M" : "?";
        s += std::to_string(p.wParam);
        if (!p.lParamIsEventRecord) s += "/" + std::to_string(p.lParam);
    }
    return s;
}

struct Scenario {
    const char* name;
    std::vector<int> keys;
    std::vector<int> masks;
    int mouseMode;
    bool mainWindowKnown;
    std::vector<Step> steps;
    int endMouseMode;
};

// Each run starts from a zeroed HookState. SetMouse is skipped for mode 0, so those scenarios rely
// on the zeroed mode.
void RunScenario(const Scenario& sc) {
    HookState state{};
    SetKeyList(state, sc.keys.data(), sc.masks.data(), static_cast<int>(sc.keys.size()));
    if (sc.mouseMode) SetMouse(state, sc.mouseMode);
    for (size_t i = 0; i < sc.steps.size(); ++i) {
        const Step& s = sc.steps[i];
        // The hook code is always 0 here. Nonzero codes are tested separately.
        const Decision d = s.kind == Step::Key
                               ? DecideKey(state, 0, s.message, s.vk, s.modifiers, sc.mainWindowKnown)
                               : DecideMouse(state, 0, s.message, sc.mainWindowKnown);
        EXPECT_EQ(Describe(d), s.expectPosts) << sc.name << ", step " << i;
        EXPECT_EQ(d.suppress, s.expectSuppress) << sc.name << ", step " << i;
    }
    EXPECT_EQ(state.mouseMode, sc.endMouseMode) << sc.name;
}

}  // namespace

TEST(HookDecisions, KeyboardHook) {
    // A press must carry exactly this mask to match, so the mask 7 case, with one bit more, passes
    // through unclaimed.
    const int ctrlShift = kModCtrl | kModShift;
    const Scenario scenarios[] = {
        {"Ctrl+Shift+P is claimed and suppressed", {kVkP}, {ctrlShift}, 0, true,
         {KeyPress(kVkCtrl, kModCtrl, "", false), KeyPress(kVkP, ctrlShift, "K80", true), KeyRelease(kVkP)}, 0},
        {"extra Alt (mask 7) prevents the match", {kVkP}, {ctrlShift}, 0, true,
         {KeyPress(kVkP, 7, "", false)}, 0},
        {"held key: auto-repeats pass on", {kVkP}, {ctrlShift}, 0, true,
         {KeyPress(kVkP, ctrlShift, "K80", true), KeyPress(kVkP, ctrlShift, "", false),
          KeyPress(kVkP, ctrlShift, "", false), KeyRelease(kVkP)}, 0},
        {"press, release, press posts twice", {kVkP}, {ctrlShift}, 0, true,
         {KeyPress(kVkP, ctrlShift, "K80", true), KeyRelease(kVkP), KeyPress(kVkP, ctrlShift, "K80", true)}, 0},
        {"Alt hotkey: each press once, releases never claimed", {kVkF1}, {kModAlt}, 0, true,
         {SysKeyPress(kVkF1, kModAlt, "K112", true), SysKeyRelease(kVkF1, kModAlt),
          SysKeyPress(kVkF1, kModAlt, "K112", true), KeyRelease(kVkF1)}, 0},
        {"first matching entry only", {kVkF1, kVkF1}, {0, 0}, 0, true,
         {KeyPress(kVkF1, 0, "K112", true)}, 0},
        {"cleared and zero entries never fire", {-1, 0}, {-1, 0}, 0, true,
         {KeyPress(kVkF1, 0, "", false), KeyPress(0, 0, "", false)}, 0},
        {"Esc outside a pick is reported and passes on", {}, {}, 0, true,
         {KeyPress(kEsc, 0, "K27", false)}, 0},
        {"Esc in a window pick is reported, cancels and is swallowed", {}, {}, 1, true,
         {KeyPress(kEsc, 0, "K27 M517/517", true), KeyRelease(kEsc), KeyPress(kEsc, 0, "K27", false)}, 0},
        {"Esc in a scroll pick cancels it", {}, {}, 2, true,
         {KeyPress(kEsc, 0, "K27 M517/517", true)}, 0},
        {"Alt+Esc gets no Esc treatment", {}, {}, 1, true,
         {SysKeyPress(kEsc, kModAlt, "", false)}, 1},
        {"Esc as a hotkey is claimed, not a pick cancel", {kEsc}, {0}, 1, true,
         {KeyPress(kEsc, 0, "K27", true)}, 1},
        {"no main window: nothing posted or suppressed", {kVkP}, {ctrlShift}, 1, false,
         {KeyPress(kVkP, ctrlShift, "", false), KeyPress(kEsc, 0, "", false)}, 1},
    };
    for (const Scenario& sc : scenarios) RunScenario(sc);
}

TEST(HookDecisions, MouseHookStateTable) {
    // In mode 1, a left press or a right press ends the pick. In mode 2, the first left press
    // keeps the mode, the second ends it and the third passes through. A wheel ends mode 2 at
    // once.
    const Scenario scenarios[] = {
        {"mode 1 left press picks", {}, {}, 1, true,
         {MouseEvent(kWmLButtonDown, "M513", true), MouseEvent(kWmLButtonDown, "", false)}, 0},
        {"mode 1 right press cancels, its release is swallowed once", {}, {}, 1, true,
         {MouseEvent(kWmRButtonDown, "M516", true), MouseEvent(kWmRButtonUp, "M517", true),
          MouseEvent(kWmRButtonDown, "", false), MouseEvent(kWmRButtonUp, "", false)}, 0},
        {"mode 1 passes wheel and moves", {}, {}, 1, true,
         {MouseEvent(kWmMouseWheel, "", false), MouseEvent(0x0200, "", false)}, 1},
        {"mode 2: first, second, third left press", {}, {}, 2, true,
         {MouseEvent(kWmLButtonDown, "M513", true), MouseEvent(0x0202, "", false),
          MouseEvent(kWmLButtonDown, "M513", true), MouseEvent(kWmLButtonDown, "", false)}, 0},
        {"mode 2 wheel ends the pick", {}, {}, 2, true,
         {MouseEvent(kWmMouseWheel, "M522", true), MouseEvent(kWmMouseWheel, "", false)}, 0},
        {"mode 2 right press after the first click", {}, {}, 2, true,
         {MouseEvent(kWmLButtonDown, "M513", true), MouseEvent(kWmRButtonDown, "M516", true),
          MouseEvent(kWmRButtonUp, "M517", true)}, 0},
        {"no main window: clicks fall through", {}, {}, 1, false,
         {MouseEvent(kWmLButtonDown, "", false), MouseEvent(kWmRButtonDown, "", false)}, 1},
        {"no main window in mode 2", {}, {}, 2, false,
         {MouseEvent(kWmLButtonDown, "", false), MouseEvent(kWmMouseWheel, "", false)}, 2},
        {"mode 0 passes everything", {}, {}, 0, true,
         {MouseEvent(kWmLButtonDown, "", false), MouseEvent(kWmRButtonDown, "", false),
          MouseEvent(kWmRButtonUp, "", false)}, 0},
    };
    for (const Scenario& sc : scenarios) RunScenario(sc);
}

// A right press in mode 1 arms a swallow for its release. Re-entering mode 1 lets that release
// pass but keeps it armed. After SetMouseLM, the next release is swallowed once and the one after
// passes.
TEST(HookDecisions, SwallowedReleaseSurvivesANewPickButNotInModeOne) {
    HookState state{};
    SetMouse(state, 1);
    DecideMouse(state, 0, kWmRButtonDown, true);
    // A new pick begins before the release arrives: in mode 1 the release passes and stays armed.
    SetMouse(state, 1);
    EXPECT_FALSE(DecideMouse(state, 0, kWmRButtonUp, true).suppress);
    SetMouseLM(state);
    EXPECT_TRUE(DecideMouse(state, 0, kWmRButtonUp, true).suppress);
    EXPECT_FALSE(DecideMouse(state, 0, kWmRButtonUp, true).suppress);
}

// A nonzero hook code passes untouched: nothing is posted and the mouse mode stays 1. lastKey also
// stays 0, so the following real press of P is not mistaken for an auto-repeat.
TEST(HookDecisions, NonActionCodesPassUntouched) {
    HookState state{};
    const int keys[] = {kVkP};
    const int masks[] = {0};
    SetKeyList(state, keys, masks, 1);
    SetMouse(state, 1);
    EXPECT_EQ(DecideKey(state, 3, kWmKeyDown, kVkP, 0, true).postCount, 0);
    EXPECT_EQ(state.lastKey, 0);  // not recorded: the real press still counts
    EXPECT_EQ(DecideKey(state, 0, kWmKeyDown, kVkP, 0, true).postCount, 1);
    EXPECT_FALSE(DecideMouse(state, 3, kWmLButtonDown, true).suppress);
    EXPECT_EQ(state.mouseMode, 1);
}

// Of 120 entries only kMaxKeys are kept, which here ends at index 98: 1098 still fires and 1099
// does not.
TEST(HookDecisions, KeyListIsBoundedAndReplacedWhole) {
    HookState state{};
    std::vector<int> keys(120), masks(120, 0);
    for (int i = 0; i < 120; ++i) keys[i] = 1000 + i;
    SetKeyList(state, keys.data(), masks.data(), 120);
    EXPECT_EQ(state.keyCount, kMaxKeys);
    EXPECT_EQ(state.keyCodes[98], 1098);
    EXPECT_EQ(DecideKey(state, 0, kWmKeyDown, 1098, 0, true).postCount, 1);
    EXPECT_EQ(DecideKey(state, 0, kWmKeyDown, 1099, 0, true).postCount, 0);

    // A negative count, a zero count, or a missing key array each leave an empty list, replacing
    // whatever list was there before.
    SetKeyList(state, keys.data(), masks.data(), -5);
    EXPECT_EQ(state.keyCount, 0);
    SetKeyList(state, keys.data(), masks.data(), 2);
    SetKeyList(state, nullptr, nullptr, 0);
    EXPECT_EQ(state.keyCount, 0);
    SetKeyList(state, nullptr, masks.data(), 3);  // a missing array is no list, not a crash
    EXPECT_EQ(state.keyCount, 0);
    EXPECT_EQ(DecideKey(state, 0, kWmKeyDown, 1000, 0, true).postCount, 0);
}

// Paint messages are recognised only with code 0, and a negative code rejects even kWmPaint.
TEST(HookDecisions, PaintNotifications) {
    EXPECT_TRUE(IsPaintNotification(0, kWmPaint));
    EXPECT_TRUE(IsPaintNotification(0, kWmEraseBkgnd));
    EXPECT_TRUE(IsPaintNotification(0, kWmNcPaint));
    EXPECT_FALSE(IsPaintNotification(0, 0x0005));  // WM_SIZE
    EXPECT_FALSE(IsPaintNotification(-1, kWmPaint));
}
