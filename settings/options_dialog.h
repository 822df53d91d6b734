#pragma once
// TConfig, the options dialog ("Options"): three pages with their tabs on the left
// ("Interface", "Hot Keys", "Output") bound to SettingsDialogState, and OK. Created once at
// start-up (which loads the settings into the program) and shown modally by Execute.
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "settings/core/options_values.h"
#include "settings/core/tool_bars_editor.h"
#include "settings/hotkey_page.h"
#include "ui/button_bar.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/handles.h"
#include "ui/group_box.h"
#include "ui/input_controls.h"
#include "ui/page_control.h"

// What the dialog takes from the rest of the program.
struct TConfigArgs {
    HWND owner = nullptr;
    std::vector<HICON> toolIcons;     // 32 x 32 by CaptureMode: the main toolbar's pictures
    HIMAGELIST outputImages = nullptr;  // the output pictures, shared with the preview window
    bool wordButton = true;           // "Word" and "PPT" only where those programs are installed
    bool powerPointButton = true;
    // The main window's editor slots: the two "Set" buttons show when these are filled.
    const std::function<void()>* editBorder = nullptr;
    const std::function<void()>* editWatermark = nullptr;
};

class TConfig : public ui::Form {
public:
    explicit TConfig(const TConfigArgs& args);
    ~TConfig() override;

    // LoadSettings, then the dialog modally. A malformed setting throws before the dialog
    // shows; the keyboard hook of the hotkey page lives exactly as long as the showing.
    void Execute();

protected:
    void FormKeyDown(WORD& key) override;

private:
    void CreateInterfacePage(ui::Page& page);
    void CreateOutputPage(ui::Page& page);
    template <typename T>
    T& Own(std::unique_ptr<T> control);

    // Controls from SettingsDialogState (change handlers idle meanwhile), and back.
    void WriteControls();
    void ReadControls();
    void ShowBars();
    void BarsChanged();

    void OkClick();
    void SetFolderClick();
    void DefaultFolderClick();
    bool ImageFolderUsable();

    TConfigArgs args_;
    bool updating_ = false;
    TToolBarsEditor barsEditor_;
    TSliderLabel slider_;
    ui::UniqueHandle<HIMAGELIST, ui::ImageListTraits> toolImages_;
    std::unique_ptr<ui::PageControl> pages_;
    std::unique_ptr<THotkeyPage> hotkeys_;
    std::vector<std::unique_ptr<ui::Control>> controls_;
    std::vector<std::unique_ptr<ui::Window>> bars_;

    // "Interface" page.
    ui::ButtonBar* shownBar_ = nullptr;
    ui::ButtonBar* hiddenBar_ = nullptr;
    ui::Button* moveLeft_ = nullptr;
    ui::Button* moveRight_ = nullptr;
    ui::Button* hide_ = nullptr;
    ui::Button* show_ = nullptr;
    ui::CheckBox* autoStart_ = nullptr;
    ui::CheckBox* showToolsBar_ = nullptr;
    ui::CheckBox* playSound_ = nullptr;
    ui::CheckBox* checkUpdate_ = nullptr;
    ui::ComboBox* delayList_ = nullptr;
    ui::RadioButton* minimizeToTray_ = nullptr;
    ui::RadioButton* exit_ = nullptr;
    ui::CheckBox* notCloseAsk_ = nullptr;
    ui::ComboBox* fixedSizeList_ = nullptr;
    ui::NumberEdit* fixedWidth_ = nullptr;
    ui::NumberEdit* fixedHeight_ = nullptr;

    // "Output" page.
    ui::ButtonBar* outputBar_ = nullptr;
    ui::Edit* imageFolder_ = nullptr;
    ui::CheckBox* captureMouse_ = nullptr;
    ui::CheckBox* autoBorder_ = nullptr;
    ui::Button* setBorder_ = nullptr;
    ui::CheckBox* autoWatermark_ = nullptr;
    ui::Button* setWatermark_ = nullptr;
    ui::ComboBox* formatList_ = nullptr;
    ui::TrackBar* jpgSlider_ = nullptr;
    ui::Label* jpgLabel_ = nullptr;
    ui::NumberEdit* refreshTime_ = nullptr;
};
