/*
 * Connects the settings logic of TSettingsIO to Windows. Each public entry point builds a fresh
 * TSettingsIO over the data folder's four INI stores and a Windows adapter for folders, the
 * start-up shortcut and the hook library. It also passes the shared MainWindowView,
 * SettingsDialogState and AppSettings, runs one operation and drops the TSettingsIO. The only
 * state kept here between calls is MainWindowView, which every TSettingsIO receives as it stands
 * when the call is made.
 */
#include "settings/settings.h"

#include <windows.h>
#include <shlobj.h>

#include "hooklib/binding/hook_library.h"
#include "settings/project_dir.h"
#include "ui/shell.h"
#include "settings/auto_start.h"
#include "settings/core/app_settings.h"
#include "settings/core/settings_io.h"
#include "settings/system_key_name.h"
#include "settings/win_ini_store.h"

TSettingsDialogState SettingsDialogState;

namespace {

IMainWindowView* MainWindowView = nullptr;

class TWinSettingsSystem : public ISettingsSystem {
public:
    bool DirectoryExists(const std::string& path) const override { return ::DirectoryExists(path); }
    std::string DefaultImageFolder() const override { return ::DefaultImageFolder(); }
    // Returns the stored path rather than the argument, so the caller sees the trailing backslash
    // that SetImageDir appends.
    std::string SetImageDir(const std::string& path) override {
        TheProjectDir().SetImageDir(path);
        return TheProjectDir().ImageDir;
    }
    bool AutoStartShortcutExists() const override { return ::AutoStartShortcutExists(); }
    void CreateAutoStartShortcut() override { ::CreateAutoStartShortcut(ProgramFilePath()); }
    void DeleteAutoStartShortcut() override { ::DeleteAutoStartShortcut(); }
    void SetKeyList(const int* keys, const int* masks, int count) override {
        hooklib::SetKeyList(keys, masks, count);
    }
    std::string SystemKeyName(int code) const override { return ::SystemKeyName(code); }
};

// Runs `operation` on a TSettingsIO bound to the files of the data folder.
template <typename F>
void WithSettingsFiles(F&& operation) {
    // The stores are opened anew for every call, so each load or save works on store objects built
    // from the data folder at that moment.
    WinIniStore config = WinIniStore::InDataDir("Config.ini");
    WinIniStore hotKey = WinIniStore::InDataDir("HotKey.ini");
    WinIniStore frame = WinIniStore::InDataDir("Frame.ini");
    WinIniStore mark = WinIniStore::InDataDir("Mark.ini");
    TWinSettingsSystem system;
    TSettingsIO io({config, hotKey, frame, mark}, system, MainWindowView, SettingsDialogState, AppSettings);
    operation(io);
}

}  // namespace

void SetMainWindowView(IMainWindowView* view) { MainWindowView = view; }

void ShowToolbarLayout(const TToolbarLayout& bars) {
    if (MainWindowView) MainWindowView->ApplyToolbarLayout(bars);
}

std::string DefaultImageFolder() {
    // The shell may hand the documents folder back with a trailing backslash.
    std::string documents = GetSpecialFolder(CSIDL_PERSONAL);
    while (!documents.empty() && documents.back() == '\\') documents.pop_back();
    // For example, "C:\Users\A\Documents\" becomes "C:\Users\A\Documents\Valdrem\Pixmoor".
    return documents + "\\Valdrem\\Pixmoor";
}

void RefreshImageFolder() {
    WithSettingsFiles([](TSettingsIO& io) { io.RefreshImageFolder(); });
}

void LoadSettings() {
    WithSettingsFiles([](TSettingsIO& io) { io.LoadSettings(); });
}

void SaveSettings() {
    WithSettingsFiles([](TSettingsIO& io) { io.SaveSettings(); });
}

void WriteFirstRunSettings() {
    WithSettingsFiles([](TSettingsIO& io) { io.WriteFirstRunSettings(); });
}
