// Captures started from the notification-area menu, opened for real, while the toolbar is in
// the tray: the default image folder under Documents, after a window pick.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/menu_ids.h"
#include "tests/e2e/bench/bench.h"
#include "ui/tray_icon.h"

using namespace e2e;

namespace {

std::string DefaultImageFolder() {
    char documents[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, documents);
    return std::string(documents) + "\\Valdrem\\Pixmoor";
}

void TrayMouse(DWORD pid, UINT mouseMessage) {
    HWND tray = HelperWindow(pid, ui::kTrayWindowClass);
    ASSERT_NE(tray, nullptr);
    PostMessageA(tray, ui::kTrayCallbackMessage, 1, mouseMessage);
}

}  // namespace

TEST(TrayCapture, MenuCapturesAfterMinimiseToTrayAndAPickStoreInTheDefaultFolder) {
    ProgramFolder folder;
    folder.WriteIni("Config.ini", "OutPut", "OutPut", "2");
    folder.WriteIni("Config.ini", "Interface", "PlaySound", "0");
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());
    const DWORD pid = program.Proc().Id();
    const std::string images = DefaultImageFolder();
    PatternWindow fixture(200, 150, 400, 300, "Tray", &folder);
    ASSERT_NE(fixture.hwnd, nullptr);
    RECT fr;
    GetWindowRect(fixture.hwnd, &fr);

    // A window pick from the tray menu item.
    size_t count = FilesIn(images).size();
    Choose(pid, kIdTrayCapture + 2);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(program.MainWindow()); }));
    MoveMouse(fr.left + 200, fr.top + 150);
    Pause(500);
    InputSender sender;
    sender.Send([fr] { Click(fr.left + 200, fr.top + 150); });
    sender.Wait();
    ASSERT_TRUE(WaitFor([&] { return FilesIn(images).size() == count + 1; })) << images;
    ASSERT_TRUE(program.WaitMainWindowVisible());

    // Nothing of another program is left on the desktop, as on a new user's machine.
    fixture.process.Kill();
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(fixture.hwnd); }));

    // Close box, "Minimize to Tray".
    RECT mr;
    GetWindowRect(program.MainWindow(), &mr);
    MoveMouse(mr.right - 20, mr.top + 14);
    Pause(150);
    Click(mr.right - 20, mr.top + 14);
    HWND question = WaitForWindow(pid, "PixmoorCloseAskForm");
    ASSERT_NE(question, nullptr);
    ClickDialogButton(question, "OK");
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(program.MainWindow()); }));

    // The menu opened by a right click on the icon; the item chosen by keys.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        count = FilesIn(images).size();
        TrayMouse(pid, WM_RBUTTONUP);
        ASSERT_TRUE(WaitFor([&] { return FindWindowA("#32768", nullptr) && IsWindowVisible(FindWindowA("#32768", nullptr)); }));
        Pause(300);
        for (int i = 0; i < mode + 2; ++i) PressKeys({VK_DOWN});
        PressKeys({VK_RETURN});
        // Full stores a file; Active may find only the menu's own hidden owner in front, which
        // is nothing to capture: no file then, and no error either.
        const size_t expected = count + 1;
        WaitFor([&] { return (mode == 0 && FilesIn(images).size() == expected) || FindMessageBox(pid); }, 3000);
        HWND box = FindMessageBox(pid);
        EXPECT_EQ(box, nullptr) << DialogText(box);
        if (box) {
            SaveScreenshot("TrayCapture.box" + std::to_string(mode));
            ClickDialogButton(box, "OK");
            WaitFor([&] { return !FindMessageBox(pid); });
        }
        if (mode == 0) EXPECT_EQ(FilesIn(images).size(), expected);
        else EXPECT_LE(FilesIn(images).size(), expected);
        ASSERT_TRUE(program.WaitMainWindowVisible()) << "the toolbar comes back after a capture";
    }
}

