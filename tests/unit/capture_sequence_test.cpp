/*
 * Drives TCaptureSequence through a fake ICaptureSteps that logs each call, and compares the logs
 * for every capture mode. Start always hides the preview, turns hotkeys off and hides the toolbar.
 * Modes 0 and 1 then copy and deliver at once, while the other capture modes arm a window pick or
 * begin a front-end and keep running until Deliver or Cancel ends them. Each ending runs the
 * restore tail kEnd once, even after a thrown step, and a Start made while a request is running
 * returns false.
 */
#include "app/core/capture_sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records every step; a step named in `fail` throws, `duringWait` runs inside Wait (where the
// real program dispatches messages), `canPick` and `hasFrontEnd` answer the two questions.
class FakeSteps : public ICaptureSteps {
public:
    // The order of calls is kept as text so that whole sequences can be compared with single
    // assertions.
    std::vector<std::string> log;
    std::string fail;
    std::function<void()> duringWait;
    bool canPick = true;
    bool hasFrontEnd = true;
    // When set, Copy returns an empty bitmap, which tests the branch that must skip delivery.
    bool copyEmpty = false;

    void HidePreview() override { Step("hide preview"); }
    void HideToolbar() override { Step("hide toolbar"); }
    void ShowToolbar() override { Step("show toolbar"); }
    void SetHotkeysEnabled(bool enabled) override { Step(enabled ? "hotkeys on" : "hotkeys off"); }
    void SetTrayMenuAttached(bool attached) override { Step(attached ? "tray menu on" : "tray menu off"); }
    void PlayShutterSound() override { Step("sound"); }
    void Wait(int ms) override {
        Step("wait " + std::to_string(ms));
        if (duringWait) duringWait();
    }
    gfx::Bitmap24 Copy(int mode) override {
        Step("copy " + std::to_string(mode));
        return copyEmpty ? gfx::Bitmap24() : gfx::Bitmap24(2, 2);
    }
    void Deliver(gfx::Bitmap24& bitmap) override { Step("deliver " + std::to_string(bitmap.Width())); }
    bool ArmWindowPick(int mode) override {
        Step("arm pick " + std::to_string(mode));
        return canPick;
    }
    bool BeginFrontEnd(int mode) override {
        Step("begin " + std::to_string(mode));
        return hasFrontEnd;
    }

private:
    // The step is logged before it throws, so a log always ends with the step that failed.
    void Step(const std::string& name) {
        log.push_back(name);
        if (name == fail) throw std::runtime_error(name + " failed");
    }
};

using Log = std::vector<std::string>;
// The restore tail of every finished request, in this order. Show toolbar is left out when
// ShowToolbar is false and when no front-end was started.
const Log kEnd = {"show toolbar", "hotkeys on", "tray menu on"};

Log Join(Log a, const Log& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The delay of 300 shows in the logs as "wait 300", and sound and toolbar are both on.
const TCaptureOptions kOptions{.PlaySound = true, .DelayMs = 300, .ShowToolbar = true};

}  // namespace

// Modes 0 and 1 finish inside Start. Modes 2 and 6 arm a pick and then wait, and modes 3, 4, 5 and
// 7 begin a front-end and stay running.
TEST(CaptureSequence, EachModeRunsItsSteps) {
    const Log start = {"hide preview", "hotkeys off", "hide toolbar"};
    struct Case {
        const char* name;
        int mode;
        Log steps;      // after the common start
        bool running;   // still running when Start returns
    };
    const Case cases[] = {
        {"full screen is copied and delivered", 0,
         Join({"sound", "wait 300", "copy 0", "deliver 2"}, kEnd), false},
        {"active window is copied and delivered", 1,
         Join({"sound", "wait 300", "copy 1", "deliver 2"}, kEnd), false},
        {"window pick is armed, then the delay", 2, {"arm pick 2", "wait 300"}, true},
        {"shape front-end begins", 3, {"begin 3"}, true},
        {"polygon front-end begins", 4, {"begin 4"}, true},
        {"fixed region front-end begins", 5, {"begin 5"}, true},
        {"scroll starts with the window pick", 6, {"arm pick 6", "wait 300"}, true},
        {"picker front-end begins", 7, {"begin 7"}, true},
    };
    for (const Case& c : cases) {
        FakeSteps steps;
        TCaptureSequence sequence(steps);
        EXPECT_TRUE(sequence.Start(c.mode, kOptions)) << c.name;
        EXPECT_EQ(steps.log, Join(start, c.steps)) << c.name;
        EXPECT_EQ(sequence.Running(), c.running) << c.name;
        EXPECT_EQ(sequence.LastMode(), c.mode) << c.name;
    }
}

// Modes 8 and 9 hide the toolbar without turning hotkeys off, and none of these modes restores
// anything or stays running.
TEST(CaptureSequence, ModesBeyondTheCapturesHideButCaptureNothing) {
    struct Case {
        const char* name;
        int mode;
        Log steps;
    };
    const Case cases[] = {
        {"8 and 9 hide the toolbar, hotkeys stay on", 8, {"hide preview", "hide toolbar"}},
        {"9 likewise", 9, {"hide preview", "hide toolbar"}},
        {"10 and above only hide the preview", 10, {"hide preview"}},
        {"negative is no request", -1, {}},
    };
    for (const Case& c : cases) {
        FakeSteps steps;
        TCaptureSequence sequence(steps);
        sequence.Start(c.mode, kOptions);
        EXPECT_EQ(steps.log, c.steps) << c.name;
        EXPECT_FALSE(sequence.Running()) << c.name;
    }
}

// The empty copy is never delivered, yet the restore tail still runs and the request ends.
TEST(CaptureSequence, AnEmptyCopyIsNotDeliveredAndTheRequestEnds) {
    FakeSteps steps;
    steps.copyEmpty = true;
    TCaptureSequence sequence(steps);
    EXPECT_TRUE(sequence.Start(1, kOptions));
    EXPECT_EQ(steps.log, Join({"hide preview", "hotkeys off", "hide toolbar", "sound", "wait 300", "copy 1"}, kEnd));
    EXPECT_FALSE(sequence.Running());
}

// The wait is still called with 0, but the sound and the toolbar's return are left out, leaving
// hotkeys and tray menu as the whole tail.
TEST(CaptureSequence, WithoutSoundOrToolbarThoseStepsAreLeftOut) {
    FakeSteps steps;
    TCaptureSequence sequence(steps);
    sequence.Start(0, TCaptureOptions{.PlaySound = false, .DelayMs = 0, .ShowToolbar = false});
    EXPECT_EQ(steps.log, (Log{"hide preview", "hotkeys off", "hide toolbar", "wait 0", "copy 0", "deliver 2",
                              "hotkeys on", "tray menu on"}));
}

// For every asynchronous mode the first Deliver delivers and restores, and any later Deliver or
// Cancel adds nothing to the log. A Cancel with no delivery gives only the restore tail.
TEST(CaptureSequence, AsynchronousEndsDeliverOrCancelOnce) {
    for (int mode : {2, 3, 4, 5, 6, 7}) {
        FakeSteps steps;
        TCaptureSequence sequence(steps);
        sequence.Start(mode, kOptions);
        steps.log.clear();
        gfx::Bitmap24 picture(5, 1);
        sequence.Deliver(picture);
        EXPECT_EQ(steps.log, Join({"deliver 5"}, kEnd)) << "mode " << mode;
        EXPECT_FALSE(sequence.Running());
        // A late second end from the same front-end changes nothing.
        steps.log.clear();
        sequence.Deliver(picture);
        sequence.Cancel();
        EXPECT_TRUE(steps.log.empty()) << "mode " << mode;
    }
    FakeSteps steps;
    TCaptureSequence sequence(steps);
    sequence.Start(3, kOptions);
    steps.log.clear();
    sequence.Cancel();
    EXPECT_EQ(steps.log, kEnd);
}

// The nested Start runs inside Wait and is refused, so LastMode remains 0 and the log shows one
// request only.
TEST(CaptureSequence, RequestWhileOneRunsIsIgnored) {
    // During the delay of a copy (the real Wait dispatches messages, hotkeys included).
    FakeSteps steps;
    TCaptureSequence sequence(steps);
    bool nested = true;
    steps.duringWait = [&] { nested = sequence.Start(1, kOptions); };
    EXPECT_TRUE(sequence.Start(0, kOptions));
    EXPECT_FALSE(nested);
    EXPECT_EQ(sequence.LastMode(), 0);
    EXPECT_EQ(steps.log, Join({"hide preview", "hotkeys off", "hide toolbar", "sound", "wait 300", "copy 0",
                               "deliver 2"}, kEnd));

    // While a pick or a front-end runs; once it has ended the next request starts.
    for (int mode : {2, 5}) {
        FakeSteps later;
        TCaptureSequence running(later);
        running.Start(mode, kOptions);
        later.log.clear();
        EXPECT_FALSE(running.Start(0, kOptions)) << "mode " << mode;
        EXPECT_TRUE(later.log.empty()) << "mode " << mode;
        running.Cancel();
        EXPECT_TRUE(running.Start(0, kOptions)) << "mode " << mode;
    }
}

// Whichever step throws, the exception still reaches the caller, the last three entries are the
// restore tail, and the sequence is free for the next request.
TEST(CaptureSequence, EveryFailureRestoresHotkeysToolbarAndTrayMenu) {
    struct Case {
        const char* name;
        int mode;
        std::string fail;
        bool throws;
    };
    const Case cases[] = {
        {"the output stage throws", 0, "deliver 2", true},
        {"the copy throws", 1, "copy 1", true},
        {"the sound throws", 0, "sound", true},
        {"arming the pick throws", 2, "arm pick 2", true},
        {"the delay after arming throws", 6, "wait 300", true},
        {"the front-end throws as it begins", 7, "begin 7", true},
    };
    for (const Case& c : cases) {
        FakeSteps steps;
        steps.fail = c.fail;
        TCaptureSequence sequence(steps);
        EXPECT_THROW(sequence.Start(c.mode, kOptions), std::runtime_error) << c.name;
        ASSERT_GE(steps.log.size(), kEnd.size()) << c.name;
        EXPECT_EQ(Log(steps.log.end() - 3, steps.log.end()), kEnd) << c.name;
        EXPECT_FALSE(sequence.Running()) << c.name;
        steps.fail.clear();
        EXPECT_TRUE(sequence.Start(0, kOptions)) << c.name << ": the next request runs";
    }
    // The output stage of an asynchronous end throws.
    FakeSteps steps;
    TCaptureSequence sequence(steps);
    sequence.Start(4, kOptions);
    steps.fail = "deliver 2";
    gfx::Bitmap24 picture(2, 2);
    EXPECT_THROW(sequence.Deliver(picture), std::runtime_error);
    EXPECT_EQ(Log(steps.log.end() - 3, steps.log.end()), kEnd);
    EXPECT_FALSE(sequence.Running());
}

// A pick that cannot be armed ends at once with the full tail. A missing front-end restores only
// hotkeys and tray menu.
TEST(CaptureSequence, NoPickOrNoFrontEndEndsTheRequestAtOnce) {
    FakeSteps noPick;
    noPick.canPick = false;
    TCaptureSequence pick(noPick);
    pick.Start(2, kOptions);
    EXPECT_EQ(noPick.log, Join({"hide preview", "hotkeys off", "hide toolbar", "arm pick 2"}, kEnd));
    EXPECT_FALSE(pick.Running());

    // A mode with no front-end leaves the toolbar hidden, as the request left it.
    FakeSteps none;
    none.hasFrontEnd = false;
    TCaptureSequence frontEnd(none);
    frontEnd.Start(7, kOptions);
    EXPECT_EQ(none.log, (Log{"hide preview", "hotkeys off", "hide toolbar", "begin 7", "hotkeys on", "tray menu on"}));
    EXPECT_FALSE(frontEnd.Running());
}

TEST(CaptureSequence, FrontEndThatEndsInsideBeginEndsTheRequestOnce) {
    // A front-end may finish before Begin returns (a modal one, or one that cannot start).
    struct Ending : FakeSteps {
        TCaptureSequence* sequence = nullptr;
        bool BeginFrontEnd(int mode) override {
            FakeSteps::BeginFrontEnd(mode);
            sequence->Cancel();
            return true;
        }
    } ending;
    TCaptureSequence endingSequence(ending);
    ending.sequence = &endingSequence;
    endingSequence.Start(5, kOptions);
    // The Cancel made inside Begin ends the request, and Start adds no second restore tail when
    // Begin returns true.
    EXPECT_EQ(ending.log, Join({"hide preview", "hotkeys off", "hide toolbar", "begin 5"}, kEnd));
    EXPECT_FALSE(endingSequence.Running());
}
