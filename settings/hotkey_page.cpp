/*
 * Builds the Hot Keys page's eight rows and routes key input to the focused field. A low-level
 * keyboard hook, installed by HookScope for one showing of the dialog, hands each key press to
 * OnHookKey. OnHookKey lets THotkeyEditor change SettingsDialogState.HotkeyFields, and ShowField
 * copies that text into the field. Each field's subclass procedure handles releases, swallows
 * system keys and keeps the whole text selected. CheckDuplicates marks a pair red, which the
 * page's colour handler paints until ResetFieldColours clears it.
 */
#include "settings/hotkey_page.h"

#include <commctrl.h>

#include "settings/core/app_settings.h"
#include "settings/options_ids.h"
#include "settings/settings.h"
#include "settings/system_key_name.h"
#include "ui/application.h"
#include "ui/shell.h"

namespace {

// A row's label text and its top. The icon, field and buttons of the row are placed relative to
// that top.
struct RowDesign {
    const char* label;
    int top;
};
// By tag (CaptureMode).
constexpr RowDesign kRows[kToolCount] = {
    {"Full Screen", 24}, {"Active Window", 62}, {"Window", 100}, {"Shape", 138},
    {"Polygon", 176},    {"Fixed Region", 214}, {"Scroll", 252}, {"Picker", 290},
};
constexpr int kLabelLeft = 40, kLabelWidth = 110;
constexpr int kIconLeft = 160, kIconSize = 33;
constexpr int kFieldLeft = 206, kFieldWidth = 241, kFieldHeight = 21;
constexpr int kDeleteLeft = 460, kDefaultLeft = 530, kButtonWidth = 65, kButtonHeight = 22;

// The static hook procedure receives no object, so it reaches the page through this pointer.
// HookScope sets and clears it, and the destructor clears it if the page goes first.
THotkeyPage* ActivePage = nullptr;  // the page whose hook is installed

}  // namespace

THotkeyPage::THotkeyPage(ui::Page& page, const std::vector<HICON>& toolIcons)
    : page_(page),
      editor_(AppSettings.Hotkeys, SettingsDialogState.HotkeyFields, [](int code) { return SystemKeyName(code); }),
      redBrush_(CreateSolidBrush(RGB(255, 0, 0))) {
    // Example for the first row (top 24): label 33 to 49, icon 24 to 57, field 30 to 51 and
    // buttons 29 to 51. Rows are 38 apart, an icon of 33 plus a 5 pixel gap.
    const HWND parent = page.Handle();
    for (int tag = 0; tag < kToolCount; ++tag) {
        const int top = kRows[tag].top;
        controls_.push_back(std::make_unique<ui::Label>(ui::CreateArgs{
            .parent = parent, .rect = {kLabelLeft, top + 9, kLabelLeft + kLabelWidth, top + 25},
            .caption = kRows[tag].label, .style = SS_RIGHT, .tag = tag}));
        auto icon = std::make_unique<ui::Label>(ui::CreateArgs{
            .parent = parent, .rect = {kIconLeft, top, kIconLeft + kIconSize, top + kIconSize},
            .style = SS_ICON | SS_CENTERIMAGE | SS_SUNKEN, .tag = tag});
        // Rows without a supplied icon keep an empty icon frame.
        if (tag < static_cast<int>(toolIcons.size()))
            SendMessageA(icon->Handle(), STM_SETICON, reinterpret_cast<WPARAM>(toolIcons[tag]), 0);
        controls_.push_back(std::move(icon));

        // Centres the 21-high field on the 33-high icon: (33-21)/2 is 6, so the field starts 6
        // below the row top. The buttons below get (33-22)/2, which is 5.
        const int fieldTop = top + (kIconSize - kFieldHeight) / 2;
        fields_[tag] = std::make_unique<ui::Edit>(ui::CreateArgs{
            .parent = parent, .rect = {kFieldLeft, fieldTop, kFieldLeft + kFieldWidth, fieldTop + kFieldHeight},
            .style = ES_READONLY, .exStyle = WS_EX_CLIENTEDGE, .id = kIdHotkeyField + tag, .tag = tag});
        // Subclass id 1 and this page as the data value. FieldProc gets the page back from the
        // data value, and the destructor removes the subclass with the same procedure and id.
        SetWindowSubclass(fields_[tag]->Handle(), &THotkeyPage::FieldProc, 1, reinterpret_cast<DWORD_PTR>(this));

        const int buttonTop = top + (kIconSize - kButtonHeight) / 2;
        auto remove = std::make_unique<ui::Button>(ui::CreateArgs{
            .parent = parent, .rect = {kDeleteLeft, buttonTop, kDeleteLeft + kButtonWidth, buttonTop + kButtonHeight},
            .caption = "Delete", .id = kIdHotkeyDelete + tag, .tag = tag});
        // Delete refreshes the field from the dialog state and puts focus back in it. That way
        // FocusedField finds this row for the hook's next key press.
        remove->OnClick = [this, tag] {
            editor_.Delete(tag);
            ShowField(tag);
            SelectField(tag);
        };
        controls_.push_back(std::move(remove));
        auto byDefault = std::make_unique<ui::Button>(ui::CreateArgs{
            .parent = parent, .rect = {kDefaultLeft, buttonTop, kDefaultLeft + kButtonWidth, buttonTop + kButtonHeight},
            .caption = "Default", .id = kIdHotkeyDefault + tag, .tag = tag});
        byDefault->OnClick = [this, tag] {
            editor_.SetDefault(tag);
            ShowField(tag);
        };
        controls_.push_back(std::move(byDefault));
    }
    // Only fields marked in red_ get the red background and brush. Any other control gets null.
    page.OnControlColor = [this](HDC dc, HWND control) -> HBRUSH {
        for (int tag = 0; tag < kToolCount; ++tag)
            if (red_[tag] && fields_[tag]->Handle() == control) {
                SetBkColor(dc, RGB(255, 0, 0));
                return redBrush_.Get();
            }
        return nullptr;
    };
}

// Clearing ActivePage keeps a hook that is still installed from calling into a destroyed page.
THotkeyPage::~THotkeyPage() {
    if (ActivePage == this) ActivePage = nullptr;
    for (auto& field : fields_)
        if (field) RemoveWindowSubclass(field->Handle(), &THotkeyPage::FieldProc, 1);
}

void THotkeyPage::WriteFields() {
    for (int tag = 0; tag < kToolCount; ++tag) ShowField(tag);
}

// The dialog state is the text's only source; the field just displays it.
void THotkeyPage::ShowField(int tag) { fields_[tag]->SetText(SettingsDialogState.HotkeyFields[tag]); }

void THotkeyPage::SelectField(int tag) {
    SetFocus(fields_[tag]->Handle());
    SendMessageA(fields_[tag]->Handle(), EM_SETSEL, 0, -1);
}

// Only red fields are invalidated, with erase, so the colour handler runs again for them.
void THotkeyPage::ResetFieldColours() {
    for (int tag = 0; tag < kToolCount; ++tag) {
        if (!red_[tag]) continue;
        red_[tag] = false;
        InvalidateRect(fields_[tag]->Handle(), nullptr, TRUE);
    }
}

// Old marks are cleared first, so a pair marked by an earlier OK does not stay red. A negative p
// means no duplicates were found.
bool THotkeyPage::CheckDuplicates(HWND owner) {
    ResetFieldColours();
    const auto [p, q] = FindDuplicateHotkeys(SettingsDialogState.HotkeyFields);
    if (p < 0) return true;
    ShowProgramMessage("Duplicate hot keys\n\nPlease use different key", MB_OK, owner);
    for (int tag : {p, q}) {
        red_[tag] = true;
        InvalidateRect(fields_[tag]->Handle(), nullptr, TRUE);
    }
    return false;
}

// Returns -1 when the focus is outside the fields or nowhere. OnHookKey hands that -1 to the
// editor as it stands.
int THotkeyPage::FocusedField() const {
    const HWND focus = GetFocus();
    for (int tag = 0; tag < kToolCount; ++tag)
        if (focus && fields_[tag]->Handle() == focus) return tag;
    return -1;
}

void THotkeyPage::OnHookKey(int code) {
    // The high bit of GetAsyncKeyState means the key is down at the moment the hook runs. That
    // gives the modifiers held with this press.
    const auto down = [](int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; };
    const int tag = FocusedField();
    // The field is redrawn only when the editor reports a change.
    if (editor_.OnKeyPress(tag, code, TModifiers{down(VK_CONTROL), down(VK_MENU), down(VK_SHIFT)})) ShowField(tag);
}

LRESULT CALLBACK THotkeyPage::HookProc(int code, WPARAM wp, LPARAM lp) {
    if (code == HC_ACTION && ActivePage) {
        const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lp);
        // Releases are skipped here; they reach the focused field as WM_KEYUP. Guarded keeps an
        // exception in OnHookKey from leaving the hook procedure.
        if (!(event->flags & LLKHF_UP)) ui::Guarded([&] { ActivePage->OnHookKey(static_cast<int>(event->vkCode)); });
    }
    // Every key goes on: the page only watches.
    return CallNextHookEx(nullptr, code, wp, lp);
}

LRESULT CALLBACK THotkeyPage::FieldProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto* page = reinterpret_cast<THotkeyPage*>(data);
    switch (msg) {
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            // When the handle maps to no control, only the select-all below runs.
            const ui::Control* field = ui::Control::FromHandle(hwnd);
            if (field) {
                const int tag = field->tag;
                std::string& text = SettingsDialogState.HotkeyFields[tag];
                // The field's text is replaced and redrawn only when FieldTextAfterRelease gives
                // something different.
                const std::string released = FieldTextAfterRelease(text);
                if (released != text) {
                    text = released;
                    page->ShowField(tag);
                }
            }
            SendMessageA(hwnd, EM_SETSEL, 0, -1);
            // Alt keys stay here: the system would otherwise take a lone Alt or F10 to the menu.
            if (msg == WM_SYSKEYUP) return 0;
            break;
        }
        // These never reach the default procedure. The hook has already seen the press, so the
        // field needs nothing from them.
        case WM_SYSKEYDOWN:
        case WM_SYSCHAR:
            return 0;
        case WM_LBUTTONDOWN: {
            // Default handling runs first and places the caret. Focus and select-all then follow,
            // so a click never leaves a partial selection.
            const LRESULT result = DefSubclassProc(hwnd, msg, wp, lp);
            SetFocus(hwnd);
            SendMessageA(hwnd, EM_SETSEL, 0, -1);
            return result;
        }
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE: {
            // Keep the whole text selected after a press.
            const LRESULT result = DefSubclassProc(hwnd, msg, wp, lp);
            if (msg == WM_LBUTTONUP) SendMessageA(hwnd, EM_SETSEL, 0, -1);
            return result;
        }
        default:
            break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

// ActivePage is set before the hook exists, so the first event already finds a page. Thread 0
// makes the hook cover every key press on the desktop.
THotkeyPage::HookScope::HookScope(THotkeyPage& page) {
    ActivePage = &page;
    hook_ = SetWindowsHookExA(WH_KEYBOARD_LL, &THotkeyPage::HookProc, GetModuleHandleA(nullptr), 0);
}

// Colours are reset so the next showing starts plain. A failed SetWindowsHookExA leaves hook_
// null, so there is nothing to unhook.
THotkeyPage::HookScope::~HookScope() {
    if (ActivePage) ActivePage->ResetFieldColours();
    if (hook_) UnhookWindowsHookEx(hook_);
    ActivePage = nullptr;
}
