/*
 * Moves settings between the ini files in files_, the program-wide settings_ and the dialog state
 * dialog_. It pushes results to the optional main-window view_ and to the system_ services.
 * LoadSettings reads each value from the files into both the settings and the dialog. SaveSettings
 * copies the dialog into the settings, writes the files and refreshes the view.
 * WriteFirstRunSettings only adds keys that are absent, so its defaults take effect through a
 * later LoadSettings.
 */
#include "settings/core/settings_io.h"

#include <algorithm>

#include "settings/core/hotkey_text.h"
#include "settings/core/strict_int.h"

namespace {

// Indexed by the format number 0-3.
const char* const kExtensions[] = {".bmp", ".jpg", ".png", ".gif"};
// The modes that have an output button, 0-8.
constexpr int kOutputModeCount = 9;

// For example, Numbered("Button", 3) gives "Button3".
std::string Numbered(const char* key, int i) { return key + std::to_string(i); }

}  // namespace

std::string TSettingsIO::EntryText(int i) const {
    const THotkeyTable& table = settings_.Hotkeys;
    // The lambda adapts system_'s key-name call to the SystemKeyNameLookup the text rules take.
    return HotkeyText(table.KeyCodes[i], table.Masks[i], [this](int code) { return system_.SystemKeyName(code); });
}

void TSettingsIO::RefreshImageFolder() {
    // The folder read is checked, and the default folder replaces it when it does not exist.
    std::string folder = files_.Config.ReadString("OutPut", "ImageDir", "0");
    if (!system_.DirectoryExists(folder)) folder = system_.DefaultImageFolder();
    // The form SetImageDir returns is written back and shown, so the file and the field hold the
    // same text.
    const std::string stored = system_.SetImageDir(folder);
    files_.Config.WriteString("OutPut", "ImageDir", stored);
    dialog_.ImageFolderField = stored;
}

void TSettingsIO::LoadSettings() {
    IniStore& config = files_.Config;

    // Start-up and close behaviour.
    settings_.CheckUpdateOnStart = dialog_.CheckUpdateBox = ReadFlag(config, "Other", "CheckUpdateOnStart");
    // The chained assignment gives the settings and the dialog box the same flag.
    settings_.NotCloseAsk = dialog_.NotCloseAskBox = ReadFlag(config, "Other", "NotCloseAsk");
    settings_.MinitoTray = ReadFlag(config, "Other", "MinitoTray");
    dialog_.MinimizeToTrayRadio = settings_.MinitoTray;
    dialog_.ExitRadio = !settings_.MinitoTray;

    // Output mode. Values 9-11 survive and deliver nowhere; anything above reads as Ask.
    int output = ReadInteger(config, "OutPut", "OutPut");
    // Reading 10 keeps 10 with no button pressed, 12 becomes 0, and a negative value is kept as it
    // is.
    if (output > 11) output = 0;
    settings_.OutputMode = output;
    dialog_.OutputButton = output >= 0 && output < kOutputModeCount ? output : -1;
    if (view_) view_->ShowOutputMode(output);

    // The three automatic additions; the border's and watermark's flags live in their files.
    dialog_.CaptureMouseBox = ReadFlag(config, "OutPut", "CaptureMouse");
    // The border and watermark flags are read from the Frame and Mark files, under their "Other"
    // sections.
    dialog_.AutoBorderBox = ReadFlag(files_.Frame, "Other", "Enabled");
    dialog_.AutoWatermarkBox = ReadFlag(files_.Mark, "Other", "WaterMark");
    settings_.CaptureMouse = dialog_.CaptureMouseBox;
    settings_.AutoBorder = dialog_.AutoBorderBox;
    settings_.AutoWatermark = dialog_.AutoWatermarkBox;
    if (view_) view_->ShowOutputFlags(settings_.CaptureMouse, settings_.AutoBorder, settings_.AutoWatermark);

    // Image folder, scroll refresh time, file format.
    RefreshImageFolder();
    // Only the dialog field is clamped: a stored 20 stays 20 in the settings but shows as 50.
    settings_.ScrollTime = ReadInteger(config, "OutPut", "ScrollTime");
    dialog_.RefreshTime = std::clamp(settings_.ScrollTime, 50, 2000);
    dialog_.FormatIndex = ReadInteger(config, "OutPut", "DefaultFormat");
    // An index outside 0-3 keeps the dialog's raw value and leaves the extension as it was.
    if (dialog_.FormatIndex >= 0 && dialog_.FormatIndex < 4) settings_.DefaultExtension = kExtensions[dialog_.FormatIndex];

    // Interface options.
    dialog_.Bars.ShowAll();
    settings_.ShowToolsBar = dialog_.ShowToolsBarBox = ReadFlag(config, "Interface", "ShowToolsBar");
    settings_.PlaySound = dialog_.PlaySoundBox = ReadFlag(config, "Interface", "PlaySound");

    // Toolbar layout. Placing from the highest position down puts each tool at the front
    // of its bar, so the bars end up in position order and the lowest position naming a tool
    // decides its bar. Position 9 is never written but still read.
    for (int i = 9; i >= 0; --i) {
        // For example, with Button1=5 and Button0=3, i=1 puts tool 5 at the front and then i=0
        // puts tool 3 before it, giving 3, 5.
        const int button = ReadInteger(config, "Interface", Numbered("Button", i));
        const bool shown = ReadFlag(config, "Interface", Numbered("IsShow", i));
        dialog_.Bars.MoveToFront(button, shown);
    }
    if (view_) view_->ApplyToolbarLayout(dialog_.Bars);

    // Fixed region size, capture delay, JPEG quality, auto start.
    settings_.FixedRegionWidth = dialog_.FixedWidth = ReadInteger(config, "Interface", "FixedRegionWidth");
    settings_.FixedRegionHeight = dialog_.FixedHeight = ReadInteger(config, "Interface", "FixedRegionHeight");
    int delayIndex = ReadInteger(config, "Interface", "DelayTimeIndex");
    // A stored index outside 0-9 becomes 0, so DelayTimes is never read out of range.
    if (delayIndex < 0 || delayIndex >= kDelayTimeCount) delayIndex = 0;
    dialog_.DelayIndex = delayIndex;
    settings_.CaptureDelay = DelayTimes[delayIndex];
    dialog_.JpgSlider = std::clamp(ReadInteger(config, "OutPut", "Jpg"), 0, 100);
    dialog_.AutoStartBox = system_.AutoStartShortcutExists();

    // Hotkeys: the count is bounded by the table, so a hand-edited file cannot overrun it.
    THotkeyTable& table = settings_.Hotkeys;
    // A count below 0 or above 99 is pulled into range before any entry is read.
    table.Count = std::clamp(ReadInteger(files_.HotKey, "HotKey", "Count"), 0, kMaxHotkeys);
    // Fields beyond the count are left empty rather than "(none)". Empty fields count as equal in
    // FindDuplicateHotkeys.
    for (int i = table.Count; i < kToolCount; ++i) dialog_.HotkeyFields[i].clear();
    for (int i = 0; i < table.Count; ++i) {
        table.KeyCodes[i] = ReadInteger(files_.HotKey, "HotKey", Numbered("HotKey", i));
        table.Masks[i] = ReadInteger(files_.HotKey, "HotKey", Numbered("CASKey", i));
        const std::string text = EntryText(i);
        // Entries from 8 up are read into the table but have no field or tool hint.
        if (i < kToolCount) {
            dialog_.HotkeyFields[i] = HotkeyFieldText(text);
            if (view_) view_->SetToolHint(i, ToolHint(i, text));
        }
    }
}

void TSettingsIO::SaveSettings() {
    IniStore& config = files_.Config;

    // Start-up and close behaviour.
    settings_.CheckUpdateOnStart = dialog_.CheckUpdateBox;
    settings_.NotCloseAsk = dialog_.NotCloseAskBox;
    settings_.MinitoTray = dialog_.MinimizeToTrayRadio;
    WriteFlag(config, "Other", "CheckUpdateOnStart", settings_.CheckUpdateOnStart);
    WriteFlag(config, "Other", "NotCloseAsk", settings_.NotCloseAsk);
    WriteFlag(config, "Other", "MinitoTray", settings_.MinitoTray);

    // Output mode. With no button pressed (a stored mode outside 0-8), the mode is kept as it was.
    if (dialog_.OutputButton >= 0) settings_.OutputMode = dialog_.OutputButton;
    // A stored mode of 9-11 is written back unchanged while no button is pressed.
    WriteInteger(config, "OutPut", "OutPut", settings_.OutputMode);
    if (view_) view_->ShowOutputMode(settings_.OutputMode);

    // The three automatic additions.
    settings_.CaptureMouse = dialog_.CaptureMouseBox;
    settings_.AutoBorder = dialog_.AutoBorderBox;
    settings_.AutoWatermark = dialog_.AutoWatermarkBox;
    WriteFlag(config, "OutPut", "CaptureMouse", settings_.CaptureMouse);
    WriteFlag(files_.Frame, "Other", "Enabled", settings_.AutoBorder);
    WriteFlag(files_.Mark, "Other", "WaterMark", settings_.AutoWatermark);
    if (view_) view_->ShowOutputFlags(settings_.CaptureMouse, settings_.AutoBorder, settings_.AutoWatermark);

    // Image folder: the folder as stored, so the file always holds it with its trailing backslash.
    const std::string folder = dialog_.ImageFolderField.empty() ? system_.DefaultImageFolder() : dialog_.ImageFolderField;
    // An empty field falls back to the default folder before SetImageDir forms it.
    const std::string stored = system_.SetImageDir(folder);
    config.WriteString("OutPut", "ImageDir", stored);
    dialog_.ImageFolderField = stored;

    // A format outside 0-3 is stored back as it was read and leaves the extension alone.
    WriteInteger(config, "OutPut", "DefaultFormat", dialog_.FormatIndex);
    if (dialog_.FormatIndex >= 0 && dialog_.FormatIndex < 4) settings_.DefaultExtension = kExtensions[dialog_.FormatIndex];
    WriteInteger(config, "OutPut", "Jpg", dialog_.JpgSlider);
    settings_.ScrollTime = dialog_.RefreshTime;
    WriteInteger(config, "OutPut", "ScrollTime", settings_.ScrollTime);

    // The main toolbar as it stands, position by position.
    const TToolbarLayout toolbar = view_ ? view_->CurrentToolbarLayout() : dialog_.Bars;
    const auto positions = toolbar.Positions();
    // Position i is written as ButtonI (the tool) and IsShowI (whether it is shown).
    for (size_t i = 0; i < positions.size(); ++i) {
        WriteInteger(config, "Interface", Numbered("Button", static_cast<int>(i)), positions[i].first);
        WriteFlag(config, "Interface", Numbered("IsShow", static_cast<int>(i)), positions[i].second);
    }
    if (view_) view_->ApplyToolbarLayout(dialog_.Bars);

    // Interface options, fixed region size, capture delay.
    settings_.ShowToolsBar = dialog_.ShowToolsBarBox;
    settings_.PlaySound = dialog_.PlaySoundBox;
    settings_.FixedRegionWidth = dialog_.FixedWidth;
    settings_.FixedRegionHeight = dialog_.FixedHeight;
    WriteFlag(config, "Interface", "ShowToolsBar", settings_.ShowToolsBar);
    WriteFlag(config, "Interface", "PlaySound", settings_.PlaySound);
    WriteInteger(config, "Interface", "FixedRegionWidth", settings_.FixedRegionWidth);
    WriteInteger(config, "Interface", "FixedRegionHeight", settings_.FixedRegionHeight);
    // An index outside 0-9 is written as 0 and gives no delay.
    const int delayIndex = dialog_.DelayIndex >= 0 && dialog_.DelayIndex < kDelayTimeCount ? dialog_.DelayIndex : 0;
    WriteInteger(config, "Interface", "DelayTimeIndex", delayIndex);
    settings_.CaptureDelay = DelayTimes[delayIndex];

    // The auto-start shortcut follows the box.
    const bool shortcutExists = system_.AutoStartShortcutExists();
    // The shortcut is touched only when the box and its existence disagree.
    if (dialog_.AutoStartBox && !shortcutExists) system_.CreateAutoStartShortcut();
    if (!dialog_.AutoStartBox && shortcutExists) system_.DeleteAutoStartShortcut();

    // Hotkeys: the count is written back as loaded; the program never changes it.
    THotkeyTable& table = settings_.Hotkeys;
    table.Count = std::clamp(table.Count, 0, kMaxHotkeys);
    WriteInteger(files_.HotKey, "HotKey", "Count", table.Count);
    for (int i = 0; i < table.Count; ++i) {
        WriteInteger(files_.HotKey, "HotKey", Numbered("HotKey", i), table.KeyCodes[i]);
        WriteInteger(files_.HotKey, "HotKey", Numbered("CASKey", i), table.Masks[i]);
    }
    if (view_) {
        // Hints are refreshed only for the entries that have a tool, at most eight.
        for (int i = 0; i < std::min(table.Count, kToolCount); ++i)
            view_->SetToolHint(i, ToolHint(i, EntryText(i)));
    }
    // The system receives the table only after it has been written to the file.
    system_.SetKeyList(table.KeyCodes, table.Masks, table.Count);
}

void TSettingsIO::WriteFirstRunSettings() {
    // A key that is already present, even with an empty value, is never overwritten.
    const auto writeMissing = [](IniStore& store, const char* section, const std::string& key, const std::string& value) {
        if (!IniHasKey(store, section, key)) store.WriteString(section, key, value);
    };

    // The hotkey block is seeded only when Count is absent. Entries that already exist are still
    // kept, because writeMissing adds only the missing keys.
    if (!IniHasKey(files_.HotKey, "HotKey", "Count")) {
        writeMissing(files_.HotKey, "HotKey", "Count", std::to_string(kToolCount));
        for (int i = 0; i < kToolCount; ++i) {
            writeMissing(files_.HotKey, "HotKey", Numbered("HotKey", i), std::to_string(DefaultHotkeys[i].KeyCode));
            writeMissing(files_.HotKey, "HotKey", Numbered("CASKey", i), std::to_string(DefaultHotkeys[i].Mask));
        }
    }

    IniStore& config = files_.Config;
    // A present Button0 marks the configuration as seeded, and every default below is skipped.
    if (IniHasKey(config, "Interface", "Button0")) return;
    // Seeds positions 0 through kOptionsButtonImage, each naming the tool of its own index as
    // shown.
    for (int i = 0; i <= kOptionsButtonImage; ++i) {
        writeMissing(config, "Interface", Numbered("Button", i), std::to_string(i));
        writeMissing(config, "Interface", Numbered("IsShow", i), "1");
    }
    writeMissing(config, "OutPut", "ScrollTime", "200");
    writeMissing(config, "OutPut", "DefaultFormat", "2");
    writeMissing(config, "Interface", "FixedRegionWidth", "800");
    writeMissing(config, "Interface", "FixedRegionHeight", "600");
    writeMissing(config, "Interface", "ShowToolsBar", "1");
    writeMissing(config, "Interface", "PlaySound", "1");
    writeMissing(config, "Other", "MinitoTray", "1");
    writeMissing(config, "Other", "TIFirst", "1");
    std::string folder = system_.DefaultImageFolder();
    // A non-empty default folder gets a trailing backslash. An empty one is written as "".
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    writeMissing(config, "OutPut", "ImageDir", folder);
}
