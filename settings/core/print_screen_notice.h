#pragma once
// Whether to tell the user that the system keeps Print Screen for its own snipping tool while
// one of our hotkeys uses that key. Told once per value of the system setting: Config.ini keeps
// the value the user was told about, so the notice comes back only after the setting changes.
#include <optional>
#include <string>

#include "settings/core/app_settings.h"
#include "settings/core/ini_store.h"

inline constexpr int kPrintScreenKey = 0x2C;  // VK_SNAPSHOT
inline constexpr char kPrintScreenNoticeSection[] = "Other";
inline constexpr char kPrintScreenNoticeKey[] = "PrintScreenNotice";

// True when an entry in force (not cleared) of the table is Print Screen, with any modifiers.
bool HotkeysUsePrintScreen(const THotkeyTable& table);

// `systemValue`: the system's PrintScreenKeyForSnippingEnabled, or nothing when it is not set.
// Returns true when the notice is to be shown now, and keeps what it needs in `config`.
bool TakePrintScreenNotice(IniStore& config, std::optional<unsigned long> systemValue, const THotkeyTable& table);

// The notice's text.
std::string PrintScreenNoticeText();
