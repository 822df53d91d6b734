// The main window's toolbar and its three menus (output options, tray, title bar), with
// the handlers of their buttons and items.
#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "app/about_form.h"
#include "app/core/toolbar_placement.h"
#include "app/constants.h"
#include "app/icons.h"
#include "app/main_form.h"
#include "app/menu_ids.h"
#include "ui/shell.h"
#include "settings/core/app_settings.h"
#include "settings/win_ini_store.h"

namespace {

// The Options button's tag sits outside the capture modes 0-7, so FindByTag finds it and never a
// capture button.
constexpr int kOptionsTag = 11;
// The ninth tool icon, ToolIcon(8), follows the eight capture icons. It is also passed to
// PlaceToolButtons with the images present.
constexpr int kOptionsImage = 8;
// The radio group shared by the nine output items. ShowOutputMode uses it to pick them out of the
// menu's root items.
constexpr int kOutputGroup = 1;

struct ToolDesign {
    const char* name;
    const char* caption;
    int tag;  // the CaptureMode, equal to the image index
    const char* hint;
};

// Eight capture buttons in default toolbar order. Each entry's tag equals its array position and
// its image index, so the Shape entry (tag 3) draws ToolIcon(3).
constexpr ToolDesign kTools[] = {
    {"ToolButton1", "Full", 0, "Full Screen Capture"},
    {"ToolButton12", "Active", 1, "Active Screen Capture"},
    {"ToolButton2", "Window", 2, "Window Capture"},
    {"ToolButton4", "Shape", 3, "Rectangle / Ellipse Capture"},
    {"ToolButton10", "Polygon", 4, "Polygon Capture"},
    {"ToolButton13", "Region", 5, "Fixed Region Capture"},
    {"ToolButton3", "Scroll", 6, "Scroll Capture"},
    {"ToolButton11", "Picker", 7, "Color Picker Capture"},
};

struct OutputDesign {
    const char* name;
    const char* caption;
};

// Indexed by output mode. kOutputs[4] is mode 4, "To Email", with command id kIdOutput + 4 = 1004.
// main.cpp hides ToWord1 and ToPowerPoint1 by these names.
constexpr OutputDesign kOutputs[] = {
    {"AskMe1", "Ask Me"},           {"ToSaveas", "To Save as"},   {"ToAutoSave1", "To Auto Save"},
    {"ToClipboard1", "To Clipboard"}, {"ToEmail1", "To Email"},     {"ToPrinter1", "To Printer"},
    {"ToMSPaint1", "To Paint"},     {"ToWord1", "To Word"},       {"ToPowerPoint1", "To PowerPoint"},
};

struct CaptureItemDesign {
    const char* name;
    const char* caption;
};

// Indexed by capture mode. The item at position 6, Scroll, gets tag 6 and id kIdTrayCapture + 6 =
// 1106.
constexpr CaptureItemDesign kCaptureItems[] = {
    {"FullScreenCapture1", "Full Screen Capture"}, {"A1", "Active Window Capture"},
    {"WindowCapture1", "Window Capture"},          {"RangleCapture1", "Shape Capture"},
    {"PolygonCapture1", "Polygon Capture"},        {"F1", "Fixed Region Capture"},
    {"ScrollCapture1", "Scroll Capture"},          {"PickerCapture1", "Picker Capture"},
};

// Gives only a name and the caption "-"; no id, tag, icon or handler is set.
ui::MenuItemArgs Separator(const char* name) {
    ui::MenuItemArgs args;
    args.name = name;
    args.caption = "-";
    return args;
}

// Opens Config.ini in the data folder again for each value, so every call stores one key on its
// own.
void WriteConfig(const std::string& section, const std::string& key, const std::string& value) {
    WinIniStore::InDataDir("Config.ini").WriteString(section, key, value);
}

}  // namespace

// --- toolbar

void TMainForm::CreateToolBars() {
    // ToolBar1 holds the shown buttons and ToolBar2 the hidden ones. Both get the same image list
    // below, so a button moved between them keeps its icon.
    ToolBar1 = std::make_unique<ui::ToolBar>(hwnd_, 0, 0, true);
    ToolBar2 = std::make_unique<ui::ToolBar>(hwnd_, 0, 0, false);
    std::vector<HICON> icons;
    for (int i = 0; i < kToolIconCount; ++i) icons.push_back(ToolIcon(i));
    ToolBar1->SetImages(icons);
    ToolBar2->SetImages(icons);
    for (const ToolDesign& t : kTools) {
        auto b = std::make_unique<ui::ToolButton>();
        b->name = t.name;
        b->caption = t.caption;
        b->tag = t.tag;
        b->imageIndex = t.tag;
        b->hint = t.hint;
        // Every capture button shares one handler and passes its tag, which is its capture mode.
        b->OnClick = [this](ui::ToolButton& sender) { ToolButton1Click(sender.tag); };
        ToolBar1->Add(std::move(b));
    }
    // The Options button is added last, so by default it is the ninth button, matching the
    // constructor's client width of nine button sizes.
    auto options = std::make_unique<ui::ToolButton>();
    options->name = "ToolButton8";
    options->caption = "Option";
    options->tag = kOptionsTag;
    options->imageIndex = kOptionsImage;
    options->hint = "Options";
    // The drop-down part opens PopupMenu4 below the button, while the button part runs
    // ToolButton8Click.
    options->dropDown = true;
    options->OnClick = [this](ui::ToolButton&) { ToolButton8Click(); };
    options->OnDropDown = [this](ui::ToolButton&, POINT below) { PopupMenu4->Popup(below); };
    ToolBar1->Add(std::move(options));
}

void TMainForm::ToolButton1Click(int senderTag) {
    // Publishes the state after the capture request, so the window property shows the mode just
    // requested.
    Capture->StartCapture(senderTag);
    PublishState();
}

void TMainForm::ToolButton8Click() {
    // Once ProgramForms has supplied the options dialog, the button part opens it; only before
    // that does it fall back to the menu.
    if (RunOptionsDialog) {
        ShowOptions();
        return;
    }
    // Until there is an options dialog, the button part opens the options menu as well.
    const ui::ToolButton* button = ToolBar1->FindByTag(kOptionsTag);
    // Toolbar client coordinates at the bar's bottom edge, which ClientToScreen turns into the
    // screen point Popup needs.
    POINT below{0, ToolBar1->Height()};
    for (size_t i = 0; i < ToolBar1->Buttons().size(); ++i)
        if (ToolBar1->Buttons()[i].get() == button) below.x = ToolBar1->ButtonRect(i).left;
    ClientToScreen(ToolBar1->Handle(), &below);
    PopupMenu4->Popup(below);
}

void TMainForm::ApplyToolbarLayout(const TToolbarLayout& layout) {
    // Every button back from both bars, then placed again: shown ones on ToolBar1, hidden
    // ones on the never-shown ToolBar2.
    std::vector<std::unique_ptr<ui::ToolButton>> pool;
    // Image indices in the order the buttons were taken, ToolBar1's first, then ToolBar2's.
    std::vector<int> present;
    for (ui::ToolBar* bar : {ToolBar1.get(), ToolBar2.get()}) {
        // Take removes the front button, so each loop ends when its bar is empty.
        while (!bar->Buttons().empty()) {
            present.push_back(bar->Buttons().front()->imageIndex);
            pool.push_back(bar->Take(bar->Buttons().front().get()));
        }
    }
    // Moving a button out leaves a null slot, so each button is placed at most once. An image with
    // no button left, or named twice, finds nothing and is skipped.
    auto takeImage = [&pool](int image) -> std::unique_ptr<ui::ToolButton> {
        for (auto& b : pool)
            if (b && b->imageIndex == image) return std::move(b);
        return nullptr;
    };
    // A button whose image appears in neither list stays in the pool and is destroyed when the
    // function returns.
    const TToolbarLayout placed = PlaceToolButtons(present, layout, kOptionsImage);
    for (int image : placed.Shown)
        if (auto b = takeImage(image)) ToolBar1->Add(std::move(b));
    for (int image : placed.Hidden)
        if (auto b = takeImage(image)) ToolBar2->Add(std::move(b));
    // The window is resized to the new bar width, never narrower than kMinClientWidth.
    FitToToolBar();
}

// Records image indices, not tags. The default layout gives Shown 0 to 8 (Options last) and an
// empty Hidden.
TToolbarLayout TMainForm::CurrentToolbarLayout() const {
    TToolbarLayout layout;
    for (const auto& b : ToolBar1->Buttons()) layout.Shown.push_back(b->imageIndex);
    for (const auto& b : ToolBar2->Buttons()) layout.Hidden.push_back(b->imageIndex);
    return layout;
}

void TMainForm::SetToolHint(int tag, const std::string& hint) {
    // Both bars are searched, so the hint is set whichever bar holds the button; a tag on neither
    // bar changes nothing.
    for (ui::ToolBar* bar : {ToolBar1.get(), ToolBar2.get()})
        if (ui::ToolButton* b = bar->FindByTag(tag)) bar->SetHint(*b, hint);
}

// --- menus

void TMainForm::CreateMenus() {
    ui::PopupMenu::HostWindow();  // chosen items arrive there, also before any menu opened
    // The options menu: nine output modes as one radio group, then three options.
    PopupMenu4 = std::make_unique<ui::PopupMenu>(16);
    // Mode m gets tag m and id 1000 + m, all in one radio group. AskMe1Click then stores whichever
    // tag was chosen.
    for (int mode = 0; mode < 9; ++mode) {
        PopupMenu4->Add(ui::MenuItemArgs{.name = kOutputs[mode].name,
                                         .caption = kOutputs[mode].caption,
                                         .tag = mode,
                                         .id = kIdOutput + mode,
                                         .autoCheck = true,
                                         .radioGroup = kOutputGroup,
                                         .onClick = [this](ui::MenuItem& sender) { AskMe1Click(sender); }});
    }
    // A default until the settings are loaded; ShowOutputMode later checks the stored mode
    // instead.
    PopupMenu4->Find("AskMe1")->Checked = true;
    PopupMenu4->Add(Separator("N6"));
    // CaptionMouse1Click reads the Checked state of all three items, so it depends on the clicked
    // item's check having already changed.
    PopupMenu4->Add(ui::MenuItemArgs{.name = "CaptionMouse1", .caption = "Capture Mouse Cursor", .id = kIdCaptureMouse,
                                     .autoCheck = true, .onClick = [this](ui::MenuItem&) { CaptionMouse1Click(); }});
    PopupMenu4->Add(ui::MenuItemArgs{.name = "AutoBorder1", .caption = "Auto Add Border...", .id = kIdAutoBorder,
                                     .autoCheck = true, .onClick = [this](ui::MenuItem&) { AutoBorder1Click(); }});
    PopupMenu4->Add(ui::MenuItemArgs{.name = "AddWatermark1", .caption = "Auto Add Watermark...",
                                     .id = kIdAddWatermark, .autoCheck = true,
                                     .onClick = [this](ui::MenuItem&) { AddWatermark1Click(); }});
    // The service items are refreshed on each popup because the providers are assigned in
    // ProgramForms::Create, after this constructor has built the menus.
    PopupMenu4->OnPopup = [this] { UpdateServiceItems(); };

    // The tray menu.
    TrayPopupMenu = std::make_unique<ui::PopupMenu>(24);
    // The Help entry has no handler or id; its children are added through the returned item,
    // making them a submenu.
    ui::MenuItem& help = TrayPopupMenu->Add(ui::MenuItemArgs{.name = "About1", .caption = "Help", .icon = TrayMenuIcon(10), .onClick = nullptr});
    help.Add(ui::MenuItemArgs{.name = "Submitmyquestion1", .caption = "Submit My Question / Bug", .id = kIdTraySupport,
                              .icon = TrayMenuIcon(10), .onClick = [this](ui::MenuItem&) { Submitmyquestion1Click(); }});
    help.Add(Separator("N5"));
    // The caption is the home page's host name, and the handler captures nothing because it needs
    // only HomePageUrl.
    help.Add(ui::MenuItemArgs{.name = "w1", .caption = MakerHost, .id = kIdTrayHomePage, .icon = TrayMenuIcon(10),
                              .onClick = [](ui::MenuItem&) { OpenUrl(HomePageUrl); }});
    help.Add(ui::MenuItemArgs{.name = "P1", .caption = "Product Page", .id = kIdTrayProductPage,
                              .onClick = [this](ui::MenuItem&) { MenuItem1Click(); }});
    help.Add(Separator("N7"));
    help.Add(ui::MenuItemArgs{.name = "CheckUpdate1", .caption = "Check Update...", .id = kIdTrayCheckUpdate,
                              .onClick = [this](ui::MenuItem&) { C2Click(); }});
    help.Add(Separator("N9"));
    help.Add(ui::MenuItemArgs{.name = "A2", .caption = "About...", .id = kIdTrayAbout, .icon = TrayMenuIcon(10),
                              .onClick = [this](ui::MenuItem&) { A2Click(); }});
    TrayPopupMenu->Add(Separator("N4"));
    // Tray icons 0-7 are the capture tools, then 8 Show Main Window, 9 Options, 10 the Help items
    // and 11 Exit, matching kTrayMenuIconCount.
    for (int mode = 0; mode < 8; ++mode) {
        TrayPopupMenu->Add(ui::MenuItemArgs{.name = kCaptureItems[mode].name,
                                            .caption = kCaptureItems[mode].caption,
                                            .tag = mode,
                                            .id = kIdTrayCapture + mode,
                                            .icon = TrayMenuIcon(mode),
                                            .onClick = [this](ui::MenuItem& sender) { ToolButton1Click(sender.Tag); }});
    }
    TrayPopupMenu->Add(Separator("N1"));
    TrayPopupMenu->Add(ui::MenuItemArgs{.name = "Options1", .caption = "Options", .id = kIdTrayOptions,
                                        .icon = TrayMenuIcon(9), .onClick = [this](ui::MenuItem&) { ShowOptions(); }});
    TrayPopupMenu->Add(Separator("N2"));
    TrayPopupMenu->Add(ui::MenuItemArgs{.name = "ShowMainWindow1", .caption = "Show Main Window",
                                        .id = kIdTrayShowMainWindow, .icon = TrayMenuIcon(8),
                                        .onClick = [this](ui::MenuItem&) { ShowMainWindow1Click(); }});
    TrayPopupMenu->Add(Separator("N3"));
    TrayPopupMenu->Add(ui::MenuItemArgs{.name = "Exit1", .caption = "Exit", .id = kIdTrayExit,
                                        .icon = TrayMenuIcon(11), .onClick = [this](ui::MenuItem&) { Exit1Click(); }});
    TrayPopupMenu->OnPopup = [this] { UpdateServiceItems(); };

    // The title-bar menu.
    TitleMenu = std::make_unique<ui::PopupMenu>(16);
    // The title menu shares handlers with the tray's Help items but uses its own ids (1130-1134).
    TitleMenu->Add(ui::MenuItemArgs{.name = "SubmitQuestionorBug2", .caption = "Submit Question or Bug...",
                                    .id = kIdTitleSupport, .onClick = [this](ui::MenuItem&) { Submitmyquestion1Click(); }});
    TitleMenu->Add(Separator("N13"));
    TitleMenu->Add(ui::MenuItemArgs{.name = "w2", .caption = MakerHost, .id = kIdTitleHomePage,
                                    .onClick = [](ui::MenuItem&) { OpenUrl(HomePageUrl); }});
    TitleMenu->Add(ui::MenuItemArgs{.name = "MenuItem1", .caption = "Product Page", .id = kIdTitleProductPage,
                                    .onClick = [this](ui::MenuItem&) { MenuItem1Click(); }});
    TitleMenu->Add(Separator("N15"));
    TitleMenu->Add(ui::MenuItemArgs{.name = "C2", .caption = "Check Update...", .id = kIdTitleCheckUpdate,
                                    .onClick = [this](ui::MenuItem&) { C2Click(); }});
    TitleMenu->Add(Separator("N16"));
    TitleMenu->Add(ui::MenuItemArgs{.name = "A4", .caption = "About...", .id = kIdTitleAbout,
                                    .onClick = [this](ui::MenuItem&) { A4Click(); }});
    TitleMenu->OnPopup = [this] { UpdateServiceItems(); };
    // Called here, all provider functions are still empty, so the optional items start hidden
    // until a popup or FormShow refreshes them.
    UpdateServiceItems();
}

// Each item's visibility follows whether its std::function is set. Find must locate every named
// item.
void TMainForm::UpdateServiceItems() {
    // Items whose window does not exist (yet) are hidden rather than doing nothing.
    PopupMenu4->Find("AutoBorder1")->Visible = static_cast<bool>(EditBorder);
    PopupMenu4->Find("AddWatermark1")->Visible = static_cast<bool>(EditWatermark);
    TrayPopupMenu->Find("Options1")->Visible = static_cast<bool>(RunOptionsDialog);
    TrayPopupMenu->Find("CheckUpdate1")->Visible = static_cast<bool>(RunUpdateCheck);
    TitleMenu->Find("C2")->Visible = static_cast<bool>(RunUpdateCheck);
}

void TMainForm::ShowOutputMode(int mode) {
    // Only kOutputGroup items change. Mode 3 checks "To Clipboard" and unchecks the other eight,
    // and a mode outside 0-8 leaves all nine unchecked.
    for (const auto& item : PopupMenu4->Root().Items())
        if (item->RadioGroup == kOutputGroup) item->Checked = item->Tag == mode;
}

void TMainForm::ShowOutputFlags(bool captureMouse, bool autoBorder, bool autoWatermark) {
    PopupMenu4->Find("CaptionMouse1")->Checked = captureMouse;
    PopupMenu4->Find("AutoBorder1")->Checked = autoBorder;
    PopupMenu4->Find("AddWatermark1")->Checked = autoWatermark;
}

void TMainForm::AskMe1Click(ui::MenuItem& sender) {
    // Handles all nine output items. Choosing "To Printer" stores 5 in AppSettings and writes "5"
    // to [OutPut] OutPut.
    AppSettings.OutputMode = sender.Tag;
    WriteConfig("OutPut", "OutPut", std::to_string(sender.Tag));
}

// Writes all three flags, even when only one changed, so each of the three items' handlers can
// call it; each is stored as "1" or "0".
void TMainForm::CaptionMouse1Click() {
    const bool captureMouse = PopupMenu4->Find("CaptionMouse1")->Checked;
    const bool autoBorder = PopupMenu4->Find("AutoBorder1")->Checked;
    const bool autoWatermark = PopupMenu4->Find("AddWatermark1")->Checked;
    WriteConfig("OutPut", "CaptureMouse", captureMouse ? "1" : "0");
    WriteConfig("OutPut", "AddBorder", autoBorder ? "1" : "0");
    WriteConfig("OutPut", "AddWatermark", autoWatermark ? "1" : "0");
    AppSettings.CaptureMouse = captureMouse;
    AppSettings.AutoBorder = autoBorder;
    AppSettings.AutoWatermark = autoWatermark;
}

void TMainForm::AutoBorder1Click() {
    // The flags are saved first so the editor starts from the just-toggled state.
    CaptionMouse1Click();
    if (EditBorder) EditBorder();
    // The editor reloads the setting and may have changed it.
    PopupMenu4->Find("AutoBorder1")->Checked = AppSettings.AutoBorder;
}

void TMainForm::AddWatermark1Click() {
    // Same order as AutoBorder1Click: save, run the dialog, then show AppSettings.AutoWatermark,
    // which the dialog may have changed.
    CaptionMouse1Click();
    if (EditWatermark) EditWatermark();
    PopupMenu4->Find("AddWatermark1")->Checked = AppSettings.AutoWatermark;
}

void TMainForm::Submitmyquestion1Click() {
    // The subject is ProductTitle appended as it stands, and the shell opens the mailto address
    // with its registered handler.
    const std::string address = std::string("mailto:") + SupportMailAddress + "?subject=" + ProductTitle;
    ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TMainForm::MenuItem1Click() { OpenUrl(ProductPageUrl); }

void TMainForm::C2Click() {
    if (!RunUpdateCheck) return;
    // The toolbar is hidden while the check runs and shown after. RunUpdateCheck itself turns off
    // hotkeys and the tray menu.
    Hide();
    RunUpdateCheck();
    Show();
}

void TMainForm::A2Click() {
    // Shown modally from the tray without hiding the toolbar, with false where StartUp passes true
    // for its splash.
    TAboutForm about(hwnd_, false);
    about.ShowModal();
}

void TMainForm::A4Click() {
    // The title menu's About hides the toolbar around the same dialog A2Click shows.
    Hide();
    A2Click();
    Show();
}

// The point comes from the title bar's button callback set in the constructor and goes straight to
// Popup.
void TMainForm::sTitleBar1Items0MouseUp(POINT at) { TitleMenu->Popup(at); }
