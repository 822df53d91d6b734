#pragma once
// LoadSettings, SaveSettings and RefreshImageFolder over the settings files, written once
// for every platform: the files come in as IniStores, the few system services through
// ISettingsSystem, the main window through IMainWindowView.
#include <string>

#include "settings/core/app_settings.h"
#include "settings/core/ini_store.h"
#include "settings/core/main_window_view.h"
#include "settings/core/settings_dialog_state.h"

// The system services the settings need beyond the files.
class ISettingsSystem {
public:
    virtual ~ISettingsSystem() = default;
    virtual bool DirectoryExists(const std::string& path) const = 0;
    // The user's documents folder followed by "\Valdrem\Pixmoor" (no trailing backslash).
    virtual std::string DefaultImageFolder() const = 0;
    // Makes `path` the image folder (created with its parents when missing); returns the
    // folder as stored, with its trailing backslash.
    virtual std::string SetImageDir(const std::string& path) = 0;
    // The start-up shortcut of the program.
    virtual bool AutoStartShortcutExists() const = 0;
    virtual void CreateAutoStartShortcut() = 0;
    virtual void DeleteAutoStartShortcut() = 0;
    // Hands the key list to the hook library; passed over when the library is missing.
    virtual void SetKeyList(const int* keys, const int* masks, int count) = 0;
    virtual std::string SystemKeyName(int code) const = 0;
};

struct TSettingsFiles {
    IniStore& Config;  // Config.ini
    IniStore& HotKey;  // HotKey.ini
    IniStore& Frame;   // frame.ini (the border's file)
    IniStore& Mark;    // Mark.ini (the watermark's file)
};

class TSettingsIO {
public:
    // `view` may be null (no main window yet): then only the files, AppSettings and the
    // dialog state take part.
    TSettingsIO(TSettingsFiles files, ISettingsSystem& system, IMainWindowView* view, TSettingsDialogState& dialog,
                TAppSettings& settings)
        : files_(files), system_(system), view_(view), dialog_(dialog), settings_(settings) {}

    // Reads [OutPut] ImageDir, falls back to the default image folder when no such folder
    // exists, makes it the image folder and writes it back with its trailing backslash.
    void RefreshImageFolder();
    // Every key of both files into AppSettings, the dialog state and the main window. A
    // malformed number throws EConvertError at its key: what was read before stays applied.
    void LoadSettings();
    // The dialog state into both files, AppSettings and the main window, and the key list to
    // the hook library.
    void SaveSettings();
    // A first run's files: HotKey.ini without Count gets the eight default hotkeys; Config.ini
    // without a toolbar layout gets the built-in layout and values. No existing key is changed.
    void WriteFirstRunSettings();

private:
    // HotkeyText of hotkey table entry i, key names the table lacks coming from the system.
    std::string EntryText(int i) const;

    TSettingsFiles files_;
    ISettingsSystem& system_;
    IMainWindowView* view_;
    TSettingsDialogState& dialog_;
    TAppSettings& settings_;
};
