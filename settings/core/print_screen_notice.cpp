#include "settings/core/print_screen_notice.h"

bool HotkeysUsePrintScreen(const THotkeyTable& table) {
    for (int i = 0; i < table.Count && i < kMaxHotkeys; ++i)
        if (table.KeyCodes[i] == kPrintScreenKey && table.Masks[i] != -1) return true;
    return false;
}

bool TakePrintScreenNotice(IniStore& config, std::optional<unsigned long> systemValue, const THotkeyTable& table) {
    const std::string now = systemValue ? std::to_string(*systemValue) : "";
    std::string told = config.ReadString(kPrintScreenNoticeSection, kPrintScreenNoticeKey, "");
    // The setting changed since the user was told: forget it, so a later conflict is told again.
    if (!told.empty() && told != now) {
        config.WriteString(kPrintScreenNoticeSection, kPrintScreenNoticeKey, "");
        told.clear();
    }
    // The system reads the value as a switch: any non-zero value hands the key over.
    const bool taken = systemValue && *systemValue != 0;
    if (!taken || !told.empty() || !HotkeysUsePrintScreen(table)) return false;
    config.WriteString(kPrintScreenNoticeSection, kPrintScreenNoticeKey, now);
    return true;
}

std::string PrintScreenNoticeText() {
    return "Windows opens its own screen snipping when Print Screen is pressed, so the hotkeys "
           "that use Print Screen do not reach Valdrem Pixmoor.\n\n"
           "To free the key, open Windows Settings > Accessibility > Keyboard and turn off "
           "\"Use the Print Screen key to open screen capture\" (on older versions: "
           "Ease of Access > Keyboard, \"Use the PrtScn button to open screen snipping\").\n\n"
           "Or choose another key on the \"Hot Keys\" page of Options.";
}
