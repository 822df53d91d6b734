#pragma once
// The rules of the options dialog's "Hot Keys" page over the hotkey table and the eight
// fields' texts: a key press in a focused field, a key release, "Delete", "Default", and the
// duplicate test that OK runs first.
#include <string>
#include <utility>

#include "settings/core/app_settings.h"
#include "settings/core/hotkey_text.h"

struct TModifiers {
    bool Ctrl = false;
    bool Alt = false;
    bool Shift = false;
};

// Left and right Shift, Ctrl and Alt as a low-level keyboard hook reports them.
inline bool IsSidedModifier(int code) { return code >= 160 && code <= 165; }

// The fields' page order, which the duplicate test follows.
inline constexpr int kHotkeyPageOrder[kToolCount] = {0, 2, 3, 4, 7, 1, 5, 6};

// The first pair of fields (tags, in page order) whose texts are equal and not "(none)";
// {-1, -1} when every text differs. Empty texts collide with each other.
std::pair<int, int> FindDuplicateHotkeys(const std::string (&fields)[kToolCount]);

// What a field shows after its key is released: "(none)" when only a modifier prefix is left.
std::string FieldTextAfterRelease(const std::string& text);

class THotkeyEditor {
public:
    THotkeyEditor(THotkeyTable& table, std::string (&fields)[kToolCount], SystemKeyNameLookup systemNames)
        : table_(table), fields_(fields), systemNames_(std::move(systemNames)) {}

    // Entry `tag` takes the modifiers held now; a key other than a sided modifier becomes its
    // key, while a modifier alone keeps the entry's key. The field shows the new text.
    void AssignHotkeyFromKey(int tag, int code, TModifiers held);
    // A key press seen by the page's hook with the field `focusedTag` (-1: none) focused. A
    // code equal to the last one handled is ignored (auto-repeat, and the same key again
    // later in any field); true when the field changed.
    bool OnKeyPress(int focusedTag, int code, TModifiers held);
    void Delete(int tag);       // cleared entry (-1, -1), "(none)"
    void SetDefault(int tag);   // the tool's built-in hotkey

    int LastKey() const { return lastKey_; }

private:
    THotkeyTable& table_;
    std::string (&fields_)[kToolCount];
    SystemKeyNameLookup systemNames_;
    int lastKey_ = 0;  // program-wide: survives closing the dialog, never reset
};
