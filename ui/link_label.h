#pragma once
// LinkLabel: a one-line text link. Drawn in its normal colour, in its hot colour while the
// pointer is over it, with the hand cursor; a click raises OnClick. The background is what
// the parent answers to WM_CTLCOLORSTATIC, so it sits on any form's panel.
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class LinkLabel : public Control {
public:
    explicit LinkLabel(const CreateArgs& args, COLORREF normal = RGB(0, 0, 255), COLORREF hot = RGB(255, 0, 0));
    ~LinkLabel() override;

    std::function<void()> OnClick;
    bool Hot() const { return hot_; }
    bool OnCommand(WORD code) override;

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self);
    void SetHot(bool hot);
    void Paint();

    COLORREF normal_;
    COLORREF hotColour_;
    bool hot_ = false;
};

}  // namespace ui
