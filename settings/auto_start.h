#pragma once
// The start-up shortcut: "Valdrem Pixmoor.lnk" in the user's Startup folder. Failures are
// not reported.
#include <string>

// The shortcut's full path, or "" when the Startup folder cannot be found.
std::string AutoStartShortcutPath();
bool AutoStartShortcutExists();
// Creates the shortcut to `programPath` (description "Easy-to-Use Valdrem Pixmoor", shown
// normally, no arguments and no working folder); any failing step ends it silently.
void CreateAutoStartShortcut(const std::string& programPath);
void DeleteAutoStartShortcut();
