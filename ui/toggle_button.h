#pragma once
// ToggleButton: a push button that stays down, showing a caption or an icon. The owner
// decides what a click does (independent toggles, or one of a group pressed at a time).
#include <functional>

#include "ui/control.h"
#include "ui/handles.h"

namespace ui {

class ToggleButton : public Control {
public:
    // With an icon the caption is not shown; the button does not own the icon.
    explicit ToggleButton(const CreateArgs& args, HICON icon = nullptr);
    bool Down() const;
    void SetDown(bool down);
    std::function<void()> OnClick;
    bool OnCommand(WORD code) override;
};

// GroupBox: a captioned frame around other controls (which are its siblings, not children).
class GroupBox : public Control {
public:
    explicit GroupBox(const CreateArgs& args) { CreateControl("BUTTON", args, BS_GROUPBOX); }
};

// ColorSwatch: a sunken panel filled with one colour that reports clicks.
class ColorSwatch : public Control {
public:
    explicit ColorSwatch(const CreateArgs& args);
    ~ColorSwatch() override;
    COLORREF Color() const { return color_; }
    void SetColor(COLORREF color);
    std::function<void()> OnClick;
    bool OnCommand(WORD code) override;

private:
    COLORREF color_ = 0;
    BitmapHandle bitmap_;  // what the panel shows (STM_SETIMAGE does not take it over)
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ui
