#pragma once
// TCloseAskForm: the close question ("Close"): minimise to the tray or exit, and whether to
// ask again. OK stores both choices in AppSettings and Config.ini.
#include <memory>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/skin.h"

class TCloseAskForm : public ui::Form {
public:
    explicit TCloseAskForm(HWND owner);

    std::unique_ptr<ui::RadioButton> sRadioButton1;  // "Minimize to Tray"
    std::unique_ptr<ui::RadioButton> sRadioButton2;  // "Exit"
    std::unique_ptr<ui::CheckBox> sCheckBox1;        // "Don't show it again"
    std::unique_ptr<ui::Button> sButton1;            // "OK"
    std::unique_ptr<ui::Button> sButton2;            // "Cancel"

    // Shows the question modally, centred on its owner (even while the owner is hidden).
    ui::ModalResult Ask();

private:
    void FormCreate();
    void sButton1Click();
    void OnPaint(HDC dc, const RECT& client) override;

    HWND owner_;
    ui::skin::SkinFrame frame_;
};
