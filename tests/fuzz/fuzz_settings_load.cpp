// Loading the settings from arbitrary Config.ini and HotKey.ini text (the input holds both,
// split at the first NUL byte): it ends normally or with the conversion error, never a crash,
// and the hotkey list handed to the hook library stays within its bounds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/core/settings_io.h"
#include "settings/core/strict_int.h"
#include "tests/fuzz/ini_text.h"

namespace {

class QuietSystem : public ISettingsSystem {
public:
    bool DirectoryExists(const std::string& path) const override { return path.size() % 2 == 0; }
    std::string DefaultImageFolder() const override { return "C:\\Users\\u\\Documents\\Valdrem\\Pixmoor"; }
    std::string SetImageDir(const std::string& path) override { return path + "\\"; }
    bool AutoStartShortcutExists() const override { return false; }
    void CreateAutoStartShortcut() override {}
    void DeleteAutoStartShortcut() override {}
    void SetKeyList(const int*, const int*, int count) override {
        if (count < 0 || count > 99) std::abort();
    }
    std::string SystemKeyName(int code) const override { return code == 5000 ? "F" : ""; }
};

class NoView : public IMainWindowView {
public:
    void ShowOutputMode(int) override {}
    void ShowOutputFlags(bool, bool, bool) override {}
    void ApplyToolbarLayout(const TToolbarLayout& bars) override { toolbar = bars; }
    TToolbarLayout CurrentToolbarLayout() const override { return toolbar; }
    void SetToolHint(int, const std::string&) override {}
    TToolbarLayout toolbar;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    MemoryIniStore config, hotKey, frame, mark;
    ReadIniText(input.substr(0, split), config);
    if (split != std::string::npos) ReadIniText(input.substr(split + 1), hotKey);
    QuietSystem system;
    NoView view;
    TSettingsDialogState dialog;
    TAppSettings settings;
    TSettingsIO io{{config, hotKey, frame, mark}, system, &view, dialog, settings};
    try {
        io.LoadSettings();
        io.SaveSettings();  // what was loaded can always be written back
    } catch (const EConvertError&) {
    }
    return 0;
}
