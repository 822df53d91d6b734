#pragma once
// ToolBar: a flat, white tool bar of icon buttons drawn by us (one look under every system).
// Buttons are 40 x 40 with 32 x 32 icons; a drop-down button carries an extra arrow part.
// Each button shows its own hint; captions under the icons are optional.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/window.h"

namespace ui {

struct ToolButton {
    std::string name;       // the design name, e.g. "ToolButton1"
    std::string caption;
    int tag = 0;
    int imageIndex = 0;
    std::string hint;
    bool dropDown = false;  // has an arrow part that raises OnDropDown
    std::function<void(ToolButton&)> OnClick;
    // The arrow part of a drop-down button was pressed; `below` is the screen point under
    // the button's left edge, where a menu opens.
    std::function<void(ToolButton&, POINT below)> OnDropDown;
};

class ToolBar : public CustomControl {
public:
    static constexpr int kButtonSize = 40;
    static constexpr int kIconSize = 32;
    static constexpr int kArrowWidth = 14;
    static constexpr int kCaptionHeight = 16;

    // A child window of `parent` at (x, y); an invisible bar just holds buttons.
    ToolBar(HWND parent, int x, int y, bool visible);
    ~ToolBar() override;

    // The icons by image index (not owned; they must outlive the bar).
    void SetImages(std::vector<HICON> icons) { icons_ = std::move(icons); Relayout(); }
    void SetShowCaptions(bool show) { showCaptions_ = show; Relayout(); }
    bool ShowCaptions() const { return showCaptions_; }

    // Buttons in order from the left. Insert clamps the position to the end.
    ToolButton& Add(std::unique_ptr<ToolButton> button);
    void Insert(std::unique_ptr<ToolButton> button, size_t position);
    std::unique_ptr<ToolButton> Take(const ToolButton* button);
    const std::vector<std::unique_ptr<ToolButton>>& Buttons() const { return buttons_; }
    ToolButton* FindByImage(int imageIndex) const;
    ToolButton* FindByTag(int tag) const;
    void SetHint(ToolButton& button, const std::string& hint);

    int ButtonWidth(const ToolButton& button) const;
    int Width() const;   // the sum of the buttons' widths
    int Height() const;
    RECT ButtonRect(size_t index) const;  // client coordinates

    // Sizes the bar to its buttons, refreshes the hints and repaints.
    void Relayout();

private:
    enum class Part { Main, Arrow };
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnPaint(HDC dc, const RECT& client) override;
    bool HitTest(POINT pt, int& index, Part& part) const;
    void SetHot(int index, Part part);
    void Fire(int index, Part part);

    HWND tooltip_ = nullptr;
    std::vector<std::unique_ptr<ToolButton>> buttons_;
    std::vector<HICON> icons_;
    bool showCaptions_ = false;
    int hot_ = -1;
    Part hotPart_ = Part::Main;
    int pressed_ = -1;
    Part pressedPart_ = Part::Main;
    bool tracking_ = false;
};

}  // namespace ui
