// Hotkeys: the hotkey table read from HotKey.ini and handed to the hook library, and the main
// window's handling of the library's key and paint messages.
#include <cstdlib>
#include <optional>
#include <string>

#include "hooklib/binding/hook_library.h"
#include "app/main_form.h"
#include "settings/core/app_settings.h"
#include "settings/core/print_screen_notice.h"
#include "settings/core/strict_int.h"
#include "settings/win_ini_store.h"
#include "settings/product.h"
#include "ui/application.h"

namespace {

int ReadInt(const IniStore& ini, const std::string& key) { return ReadInteger(ini, "HotKey", key); }

// Reads the whole table or throws the conversion error, leaving `table` untouched. The table
// and the library's list hold 99 entries: a larger Count keeps the first 99, a negative one none.
void ReadHotkeyTable(const IniStore& ini, THotkeyTable& table) {
    THotkeyTable read;
    int count = ReadInt(ini, "Count");
    if (count < 0) count = 0;
    if (count > kMaxHotkeys) count = kMaxHotkeys;
    for (int i = 0; i < count; ++i) {
        read.KeyCodes[i] = ReadInt(ini, "HotKey" + std::to_string(i));
        read.Masks[i] = ReadInt(ini, "CASKey" + std::to_string(i));
    }
    read.Count = count;
    table = read;
}

// The state now, not this thread's queue state: the library's message is retrieved ahead of
// the modifier presses still waiting in our input queue, so GetKeyState can miss them.
bool KeyIsDown(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

// The system's "Print Screen opens screen snipping" switch, or nothing when it is not set.
std::optional<unsigned long> SnippingTakesPrintScreen() {
    DWORD value = 0, size = sizeof value;
    if (RegGetValueA(HKEY_CURRENT_USER, "Control Panel\\Keyboard", "PrintScreenKeyForSnippingEnabled",
                     RRF_RT_REG_DWORD, nullptr, &value, &size) == ERROR_SUCCESS)
        return value;
    // Hand-made entries are sometimes strings.
    char text[32] = {};
    DWORD textSize = sizeof text;
    if (RegGetValueA(HKEY_CURRENT_USER, "Control Panel\\Keyboard", "PrintScreenKeyForSnippingEnabled",
                     RRF_RT_REG_SZ, nullptr, text, &textSize) == ERROR_SUCCESS)
        return std::strtoul(text, nullptr, 10);
    return std::nullopt;
}

void TellIfPrintScreenIsTaken(HWND owner) {
    WinIniStore config = WinIniStore::InDataDir("Config.ini");
    if (!TakePrintScreenNotice(config, SnippingTakesPrintScreen(), AppSettings.Hotkeys)) return;
    MessageBoxA(owner, PrintScreenNoticeText().c_str(), ProductTitle, MB_OK | MB_ICONWARNING);
}

}  // namespace

void TMainForm::LoadHotkeys() {
    hooklib::SetKeyHook(HookLibrary);
    // A malformed value leaves the previous list in force; it must not end the caller (the
    // main window's creation). It is not reported here: the settings load reads the same file
    // at the same moments (start-up, the Options dialog) and says it once.
    try {
        ReadHotkeyTable(WinIniStore::InDataDir("HotKey.ini"), AppSettings.Hotkeys);
    } catch (const EConvertError&) {
    }
    hooklib::SetKeyList(AppSettings.Hotkeys.KeyCodes, AppSettings.Hotkeys.Masks, AppSettings.Hotkeys.Count);
    ui::Guarded([this] { TellIfPrintScreenIsTaken(hwnd_); });
}

void TMainForm::RemoveHotkeys() { hooklib::RemoveKeyHook(HookLibrary); }

void TMainForm::OnHookKey(WPARAM key, LPARAM info) {
    // The library's lParam points into our own (not large-address-aware) address space, so a
    // set top bit means the message did not come from it.
    if (static_cast<DWORD>(info) & 0x80000000u) return;
    // The modifiers are read once, as the key arrives: a capture started by an earlier entry
    // runs nested message loops during which the user lets go of the keys, and a later entry
    // with the same combination must still fire.
    int mask = 0;
    if (KeyIsDown(VK_CONTROL)) mask |= 1;
    if (KeyIsDown(VK_MENU)) mask |= 2;
    if (KeyIsDown(VK_SHIFT)) mask |= 4;
    // StartCapture may reload the table: re-read the count at every step, and keep scanning
    // after a match.
    for (int i = 0; i < AppSettings.Hotkeys.Count && i < kMaxHotkeys; ++i) {
        const THotkeyTable& t = AppSettings.Hotkeys;
        if (mask == t.Masks[i] && static_cast<int>(key) == t.KeyCodes[i] && HotkeysEnabled) Capture->StartCapture(i);
    }
}
