/*
 * Applies the Hot Keys page's edits to a hotkey table and to field texts that the editor holds by
 * reference. Every change therefore lands directly in the caller's table and dialog state. A key
 * press goes through OnKeyPress, which drops a repeated code, and then through
 * AssignHotkeyFromKey, which builds the mask and the text together. The duplicate test compares
 * the field texts, not the table.
 */
#include "settings/core/hotkey_editor.h"

std::pair<int, int> FindDuplicateHotkeys(const std::string (&fields)[kToolCount]) {
    for (int p : kHotkeyPageOrder) {
        // A "(none)" field is skipped as the first of a pair. Because q must match p's text, a
        // "(none)" field is never matched as the second either.
        if (fields[p] == "(none)") continue;
        for (int q : kHotkeyPageOrder)
            if (q != p && fields[q] == fields[p]) return {p, q};
    }
    return {-1, -1};
}

std::string FieldTextAfterRelease(const std::string& text) {
    // A trailing space appears only when the key name is empty and the text is just a modifier
    // prefix such as "Ctrl + ".
    return !text.empty() && text.back() == ' ' ? "(none)" : text;
}

void THotkeyEditor::AssignHotkeyFromKey(int tag, int code, TModifiers held) {
    if (tag < 0 || tag >= kToolCount) return;
    int mask = 0;
    std::string text;
    // The comma operator updates the text and the mask together. For example, Ctrl and Shift held
    // give "Ctrl + Shift + " and mask 1 + 4 = 5.
    if (held.Ctrl) text += "Ctrl + ", mask += 1;
    if (held.Alt) text += "Alt + ", mask += 2;
    if (held.Shift) text += "Shift + ", mask += 4;
    table_.Masks[tag] = mask;
    // A sided modifier (160-165) keeps the entry's old key code. Pressing Ctrl over an entry whose
    // key is 44 therefore shows "Ctrl + Print Screen".
    if (!IsSidedModifier(code)) table_.KeyCodes[tag] = code;
    text += KeyName(table_.KeyCodes[tag], systemNames_);
    fields_[tag] = HotkeyFieldText(text);
}

bool THotkeyEditor::OnKeyPress(int focusedTag, int code, TModifiers held) {
    if (focusedTag < 0 || focusedTag >= kToolCount || code == lastKey_) return false;
    AssignHotkeyFromKey(focusedTag, code, held);
    // The code is recorded only after the field changed, so the same key pressed next in another
    // field is ignored.
    lastKey_ = code;
    return true;
}

void THotkeyEditor::Delete(int tag) {
    if (tag < 0 || tag >= kToolCount) return;
    // Both values become -1. ModifierPrefix(-1) gives "", and KeyName(-1) looks up 0xFFFF, which
    // the program's own table does not name.
    table_.KeyCodes[tag] = -1;
    table_.Masks[tag] = -1;
    fields_[tag] = "(none)";
}

void THotkeyEditor::SetDefault(int tag) {
    if (tag < 0 || tag >= kToolCount) return;
    table_.KeyCodes[tag] = DefaultHotkeys[tag].KeyCode;
    table_.Masks[tag] = DefaultHotkeys[tag].Mask;
    fields_[tag] = HotkeyFieldText(HotkeyText(table_.KeyCodes[tag], table_.Masks[tag], systemNames_));
}
