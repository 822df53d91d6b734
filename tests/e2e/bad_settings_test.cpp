// Hand-edited settings files: for each key of Config.ini and HotKey.ini a malformed, an empty and
// an out-of-range value. A value that is not a number is reported with the conversion message
// and start-up goes on; an out-of-range one is taken without a word; either way the program runs
// and neither that value nor any other in the files is changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/bench/bench.h"

using namespace e2e;

namespace {

struct Key {
    const char* file;
    const char* section;
    const char* key;
    const char* value;  // in the complete files every case starts from
};

// Numbered families are represented by their first and last entries.
const Key kKeys[] = {
    {"Config.ini", "Other", "CheckUpdateOnStart", "0"},
    {"Config.ini", "Other", "NotCloseAsk", "0"},
    {"Config.ini", "Other", "MinitoTray", "1"},
    {"Config.ini", "Other", "TIFirst", "0"},
    {"Config.ini", "OutPut", "OutPut", "2"},
    {"Config.ini", "OutPut", "CaptureMouse", "0"},
    {"Config.ini", "OutPut", "ScrollTime", "200"},
    {"Config.ini", "OutPut", "DefaultFormat", "2"},
    {"Config.ini", "OutPut", "Jpg", "80"},
    {"Config.ini", "Interface", "ShowToolsBar", "1"},
    {"Config.ini", "Interface", "PlaySound", "0"},
    {"Config.ini", "Interface", "Button0", "0"},
    {"Config.ini", "Interface", "Button9", "9"},
    {"Config.ini", "Interface", "IsShow0", "1"},
    {"Config.ini", "Interface", "IsShow9", "1"},
    {"Config.ini", "Interface", "FixedRegionWidth", "800"},
    {"Config.ini", "Interface", "FixedRegionHeight", "600"},
    {"Config.ini", "Interface", "DelayTimeIndex", "0"},
    {"HotKey.ini", "HotKey", "Count", "8"},
    {"HotKey.ini", "HotKey", "HotKey0", "44"},
    {"HotKey.ini", "HotKey", "CASKey0", "0"},
    {"HotKey.ini", "HotKey", "HotKey7", "118"},
    {"HotKey.ini", "HotKey", "CASKey7", "0"},
};

// Out of range for each key: past its list, its limits or the 0/1 of a flag.
std::string OutOfRange(const std::string& key) {
    if (key == "OutPut" || key == "DefaultFormat" || key == "DelayTimeIndex" || key.rfind("Button", 0) == 0)
        return "99";
    if (key == "Jpg" || key == "Count") return "1000";
    if (key == "ScrollTime" || key.rfind("Fixed", 0) == 0 || key.rfind("HotKey", 0) == 0) return "-5";
    if (key.rfind("CASKey", 0) == 0) return "64";
    return "7";  // a flag
}

class BadSettingsBench {
public:
    BadSettingsBench() {
        images_ = folder.Path() + "images\\";
        CreateDirectoryA(images_.c_str(), nullptr);
        folder.WriteIni("Config.ini", "OutPut", "ImageDir", images_);
        for (int i = 1; i < 9; ++i) {
            folder.WriteIni("Config.ini", "Interface", "Button" + std::to_string(i), std::to_string(i));
            folder.WriteIni("Config.ini", "Interface", "IsShow" + std::to_string(i), "1");
        }
        const char* keys[] = {"44", "44", "123", "122", "121", "120", "119", "118"};
        const char* masks[] = {"0", "2", "0", "0", "0", "0", "0", "0"};
        for (int i = 1; i < 7; ++i) {
            folder.WriteIni("HotKey.ini", "HotKey", "HotKey" + std::to_string(i), keys[i]);
            folder.WriteIni("HotKey.ini", "HotKey", "CASKey" + std::to_string(i), masks[i]);
        }
        for (const Key& k : kKeys) folder.WriteIni(k.file, k.section, k.key, k.value);
    }

    std::string Read(const Key& k) const { return folder.ReadIni(k.file, k.section, k.key); }
    const std::string& Images() const { return images_; }

    ProgramFolder folder;

private:
    std::string images_;
};

}  // namespace

TEST(BadSettings, EveryKeyMalformedEmptyOrOutOfRange) {
    for (const Key& bad : kKeys) {
        const std::vector<std::string> values = {"12x", "", OutOfRange(bad.key)};
        for (const std::string& value : values) {
            SCOPED_TRACE(std::string(bad.file) + " " + bad.key + "=" + value);
            BadSettingsBench b;
            b.folder.WriteIni(bad.file, bad.section, bad.key, value);
            Program program(b.folder);
            program.Start("", false);
            const DWORD pid = program.Proc().Id();
            const bool malformed = value != OutOfRange(bad.key);
            // Every box that comes is the conversion message for this value; one comes.
            int boxes = 0;
            while (malformed && boxes < 4) {
                HWND box = nullptr;
                WaitFor([&] {
                    box = FindMessageBox(pid);
                    return box != nullptr || (boxes > 0 && program.WaitMainWindowVisible(0));
                }, 20000);
                if (!box) break;
                ++boxes;
                EXPECT_EQ(DialogText(box), "'" + value + "' is not a valid integer value");
                ASSERT_TRUE(ClickDialogButton(box, "OK"));
                ASSERT_TRUE(WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
            }
            EXPECT_TRUE(program.WaitMainWindowVisible(20000)) << "start-up goes on";
            Pause(300);
            if (HWND late = FindMessageBox(pid)) {
                ADD_FAILURE() << "a box after start-up: " << DialogText(late);
                ClickDialogButton(late, "OK");
            }
            EXPECT_EQ(boxes, malformed ? 1 : 0);
            EXPECT_TRUE(program.Proc().Running());
            for (const Key& k : kKeys)
                EXPECT_EQ(b.Read(k), &k == &bad ? value : std::string(k.value)) << k.key;
            EXPECT_EQ(b.folder.ReadIni("Config.ini", "OutPut", "ImageDir"), b.Images());
            program.End();
        }
    }
}
