#pragma once
// The settings files of the program (Config.ini, HotKey.ini, and the two keys of frame.ini
// and Mark.ini) moved in and out of AppSettings, the options dialog's state and the main
// window. Malformed numbers throw EConvertError (settings/core/strict_int.h).
#include <string>

#include "settings/core/main_window_view.h"
#include "settings/core/settings_dialog_state.h"

// The main window, as the settings show themselves on it; null (the default) while there is
// none. Set by the main window itself.
void SetMainWindowView(IMainWindowView* view);
// The options dialog's bars onto the main toolbar (nothing while there is no main window).
void ShowToolbarLayout(const TToolbarLayout& bars);

// Reads [OutPut] ImageDir, falls back to the default image folder when that folder does not
// exist, makes it ProjectDir's image folder (created when missing) and writes it back.
void RefreshImageFolder();

// The user's documents folder followed by "\Valdrem\Pixmoor" (no trailing backslash).
std::string DefaultImageFolder();

// Every setting from the files into AppSettings, SettingsDialogState and the main window.
void LoadSettings();
// SettingsDialogState into the files, AppSettings and the main window; the key list to the
// hook library.
void SaveSettings();

// Lays down a first run's settings where they are missing (run before the main window
// exists, which reads TIFirst and the hotkeys when it is created).
void WriteFirstRunSettings();

// What the options dialog's controls hold; the dialog binds to it.
extern TSettingsDialogState SettingsDialogState;
