// The window framework under misbehaving handlers (a fixture form of ui/).
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/bench/bench.h"

using namespace e2e;

namespace {

HWND WaitForBox(DWORD pid, DWORD timeoutMs = 10000) {
    HWND box = nullptr;
    WaitFor([&] { return (box = FindMessageBox(pid)) != nullptr; }, timeoutMs);
    return box;
}

HWND FixtureForm(DWORD pid) {
    HWND form = nullptr;
    WaitFor([&] {
        std::vector<HWND> found = WindowsOfProcess(pid, "PixmoorUiFixture");
        form = found.empty() ? nullptr : found.front();
        return form != nullptr;
    });
    return form;
}

}  // namespace

TEST(WindowFramework, CloseHandlerThatThrowsShowsTheErrorAndTheWindowLivesOn) {
    Process fixture = Process::Start(FixturePath("ui_fixture.exe"), "close");
    HWND form = FixtureForm(fixture.Id());
    ASSERT_NE(form, nullptr);
    PostMessageA(form, WM_CLOSE, 0, 0);
    HWND box = WaitForBox(fixture.Id());
    ASSERT_NE(box, nullptr);
    EXPECT_NE(DialogText(box).find("close failed"), std::string::npos) << DialogText(box);
    ASSERT_TRUE(ClickDialogButton(box, "OK"));
    ASSERT_TRUE(WaitFor([&] { return FindMessageBox(fixture.Id()) == nullptr; }));
    // Answered as handled: the default would have destroyed the window under its object.
    Pause(300);
    EXPECT_TRUE(IsWindow(form));
    EXPECT_TRUE(fixture.Running());
    PostMessageA(form, WM_CLOSE, 0, 0);
    DWORD code = 1;
    EXPECT_TRUE(fixture.WaitExit(10000, &code));
    EXPECT_EQ(code, 0u);
}

TEST(WindowFramework, TimerThatThrowsNeverNestsErrorBoxes) {
    Process fixture = Process::Start(FixturePath("ui_fixture.exe"), "timer");
    HWND form = FixtureForm(fixture.Id());
    ASSERT_NE(form, nullptr);
    // Two failing ticks, one box each, one after the other: the ticks that come while a box
    // is up are dropped, not run inside it.
    for (int tick = 1; tick <= 2; ++tick) {
        SCOPED_TRACE(tick);
        HWND box = WaitForBox(fixture.Id());
        ASSERT_NE(box, nullptr);
        Pause(500);  // ten ticks' time with the box up
        EXPECT_EQ(WindowsOfProcess(fixture.Id(), "#32770").size(), 1u);
        ASSERT_TRUE(ClickDialogButton(box, "OK"));
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
    }
    Pause(500);
    EXPECT_EQ(FindMessageBox(fixture.Id()), nullptr);
    PostMessageA(form, WM_CLOSE, 0, 0);
    EXPECT_TRUE(fixture.WaitExit(10000));
}
