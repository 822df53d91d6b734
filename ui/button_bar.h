#pragma once
// ButtonBar: a flat, white tool bar of buttons with a caption under an image-list picture.
// Each button is a real child window (an owner-drawn push button carrying its caption), so
// keyboard focus, accessibility and automation see ordinary buttons. A bar can make its
// buttons a group of check buttons (a click presses one, releasing the others), and can let
// them be dragged: a press and a move past the system's drag threshold.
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
    bool checkGroup = false;       // buttons stay pressed; one at a time
    bool showCaptions = true;
    bool dragButtons = false;      // buttons can be dragged (OnDragDrop reports where)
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

    // The pressed button of a check group; -1 for none.
    int CheckedTag() const;
    void SetChecked(int tag);  // -1 releases every button
    // Shows the buttons with these tags in this order and hides the rest.
    void SetOrder(const std::vector<int>& tags);
    // A dragged button let go at a screen point (wherever that is).
    std::function<void(int tag, POINT screen)> OnDragDrop;
    // Whether a drag may end at a screen point (decides the pointer's shape); null: anywhere.
    std::function<bool(POINT screen)> CanDrop;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnPaint(HDC dc, const RECT& client) override;

private:
    struct Item {
        BarButton def;
        std::unique_ptr<Button> button;
        bool visible = true;
        bool hot = false;
        bool checked = false;
        bool armed = false;     // pressed, not yet dragged
        bool dragging = false;
        POINT pressedAt{};      // screen
    };
    void Layout();
    void DrawItem(const DRAWITEMSTRUCT& draw);
    Item* ItemOf(HWND button);
    static LRESULT CALLBACK HoverProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR data);
    // Drag handling of a button's mouse messages; true when the message was used up.
    bool HandleDrag(Item& item, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    ButtonBarArgs args_;
    std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace ui
