#pragma once
// ButtonBar: a flat, white tool bar of buttons with a caption under an image-list picture.
// Each button is a real child window (an owner-drawn push button carrying its caption), so
// keyboard focus, accessibility and automation see ordinary buttons.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/window.h"

namespace ui {

struct BarButton {
    std::string caption;
    int image = -1;               // index into the bar's image list; -1 for none
    int tag = 0;
    bool separatorBefore = false;  // an 8-pixel gap before the button
    std::function<void()> onClick;
};

struct ButtonBarArgs {
    HWND parent = nullptr;
    RECT rect{0, 0, 0, 52};
    int buttonWidth = 46;
    int buttonHeight = 52;
    HIMAGELIST images = nullptr;  // not owned
    int imageSize = 32;
};

class ButtonBar : public CustomControl {
public:
    explicit ButtonBar(const ButtonBarArgs& args);
    ~ButtonBar() override;

    // Appends a button; the bar lays the visible buttons out from the left.
    void Add(const BarButton& button);
    // Hides or shows the button with `tag`; the others close up.
    void SetButtonVisible(int tag, bool visible);
    HWND ButtonHandle(int tag) const;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnPaint(HDC dc, const RECT& client) override;

private:
    struct Item {
        BarButton def;
        std::unique_ptr<Button> button;
        bool visible = true;
        bool hot = false;
    };
    void Layout();
    void DrawItem(const DRAWITEMSTRUCT& draw);
    Item* ItemOf(HWND button);
    static LRESULT CALLBACK HoverProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR data);

    ButtonBarArgs args_;
    std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace ui
