// Print Screen kept by the system for its snipping tool: the program tells the user once when a
// hotkey of theirs uses the key, and again only after the system setting changes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/menu_ids.h"
#include "tests/e2e/bench/bench.h"

using namespace e2e;

namespace {

constexpr char kKeyboardKey[] = "Control Panel\\Keyboard";
constexpr char kValueName[] = "PrintScreenKeyForSnippingEnabled";
constexpr int kF8 = VK_F8;

// The system setting in this prefix, put back as it was (or removed) at the end.
class SnippingSetting {
public:
    SnippingSetting() {
        DWORD value = 0, size = sizeof value;
        if (RegGetValueA(HKEY_CURRENT_USER, kKeyboardKey, kValueName, RRF_RT_REG_DWORD, nullptr, &value, &size) ==
            ERROR_SUCCESS)
            original_ = value;
    }
    ~SnippingSetting() {
        if (original_) Set(*original_);
        else Unset();
    }
    void Set(DWORD value) {
        ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kKeyboardKey, kValueName, REG_DWORD, &value, sizeof value),
                  ERROR_SUCCESS);
    }
    void Unset() { RegDeleteKeyValueA(HKEY_CURRENT_USER, kKeyboardKey, kValueName); }

private:
    std::optional<DWORD> original_;
};

struct Session {
    ProgramFolder folder;
    Program program{folder};

    DWORD Pid() { return program.Proc().Id(); }
    std::string Told() const { return folder.ReadIni("Config.ini", "Other", "PrintScreenNotice"); }

    // Starts the program and, when `expectNotice`, answers the notice that comes first. Returns
    // the notice's caption and text ("" when none came).
    std::string StartAndAnswer(bool expectNotice) {
        program.Start("", false);
        std::string seen;
        if (expectNotice) seen = AnswerNotice();
        EXPECT_TRUE(program.WaitMainWindowVisible()) << "the program carries on after the notice";
        if (!expectNotice) {
            EXPECT_EQ(FindMessageBox(Pid()), nullptr) << DialogText(FindMessageBox(Pid()));
        }
        return seen;
    }
    std::string AnswerNotice() {
        HWND box = nullptr;
        if (!WaitFor([&] { return (box = FindMessageBox(Pid())) != nullptr; }, 15000)) return "";
        std::string seen = WindowCaption(box) + "|" + DialogText(box);
        EXPECT_TRUE(ClickDialogButton(box, "OK"));
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
        return seen;
    }
    void Restart(bool expectNotice, std::string* seen = nullptr) {
        program.End();
        std::string s = StartAndAnswer(expectNotice);
        if (seen) *seen = s;
    }
};

}  // namespace

TEST(PrintScreenNotice, ToldOnceWhileTheSystemKeepsTheKeyAndAgainAfterTheSettingChanges) {
    SnippingSetting setting;
    setting.Set(1);
    Session s;  // no HotKey.ini: the default table's first entry is Print Screen
    const std::string seen = s.StartAndAnswer(true);
    EXPECT_EQ(seen.substr(0, seen.find('|')), "Valdrem Pixmoor");
    EXPECT_NE(seen.find("Print Screen"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Hot Keys"), std::string::npos) << "says where to choose another key: " << seen;
    EXPECT_EQ(s.Told(), "1");

    s.Restart(false);  // told already

    setting.Set(0);
    s.Restart(false);
    EXPECT_EQ(s.Told(), "") << "the change is noted";

    setting.Set(1);
    std::string again;
    s.Restart(true, &again);
    EXPECT_FALSE(again.empty()) << "switched on again: a new conflict";
    s.program.End();
}

TEST(PrintScreenNotice, UnsetSettingSaysNothingAndReloadedHotkeysAreChecked) {
    SnippingSetting setting;
    setting.Unset();
    {
        Session s;
        s.StartAndAnswer(false);
        EXPECT_EQ(s.Told(), "<missing>");
        s.program.End();
    }

    // Set, but no hotkey uses the key: nothing, until the options dialog hands back a table
    // that does.
    setting.Set(1);
    Session s;
    WriteHotkeys(s.folder, {{kF8, 0}}, 1);
    s.StartAndAnswer(false);
    WriteHotkeys(s.folder, {{VK_SNAPSHOT, 0}}, 1);
    Choose(s.Pid(), kIdTrayOptions);
    HWND dialog = WaitForWindow(s.Pid(), "TConfig", 10000);
    ASSERT_NE(dialog, nullptr);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_FALSE(s.AnswerNotice().empty()) << "the reloaded table is checked";
    EXPECT_TRUE(s.program.WaitMainWindowVisible());
    s.program.End();
}
