#pragma once
// Control: the base of the thin wrappers around standard controls. A control is made from a
// CreateArgs struct; its parent form reflects WM_COMMAND and WM_NOTIFY back to it, so a
// button raises its own OnClick.
#include <windows.h>

#include <functional>
#include <string>

namespace ui {

struct CreateArgs {
    HWND parent = nullptr;
    RECT rect{0, 0, 75, 25};     // in the parent's client coordinates
    std::string caption;
    DWORD style = 0;             // added to WS_CHILD | WS_VISIBLE
    DWORD exStyle = 0;
    int id = 0;
    int tag = 0;
    HFONT font = nullptr;        // null: the default GUI font
};

class Control {
public:
    Control() = default;
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND Handle() const { return hwnd_; }
    int tag = 0;

    void SetText(const std::string& text);
    std::string Text() const;
    virtual void SetVisible(bool visible);
    bool Visible() const;
    void SetEnabled(bool enabled);
    void SetBounds(const RECT& r);

    // Reflected notifications; return true when handled.
    virtual bool OnCommand(WORD /*code*/) { return false; }
    virtual bool OnNotify(NMHDR* /*hdr*/, LRESULT& /*result*/) { return false; }

    static Control* FromHandle(HWND hwnd);

protected:
    void CreateControl(const char* windowClass, const CreateArgs& args, DWORD baseStyle);
    HWND hwnd_ = nullptr;
};

// Default GUI font of the program's windows ("MS Sans Serif"-like, 8 pt).
HFONT DefaultFont();
// The system's message font at the size our pixel layouts were made for (any display scaling).
LOGFONTA LayoutMessageFont();

class Button : public Control {
public:
    explicit Button(const CreateArgs& args);
    std::function<void()> OnClick;
    bool OnCommand(WORD code) override;

protected:
    Button(const CreateArgs& args, DWORD style);
};

// What check boxes and radio buttons share: a button with a check state.
class CheckButton : public Button {
public:
    bool Checked() const;
    void SetChecked(bool checked);

protected:
    using Button::Button;
};

class CheckBox : public CheckButton {
public:
    explicit CheckBox(const CreateArgs& args);
};

class RadioButton : public CheckButton {
public:
    // firstInGroup starts a new radio group (WS_GROUP).
    RadioButton(const CreateArgs& args, bool firstInGroup = false);
};

class Label : public Control {
public:
    explicit Label(const CreateArgs& args);  // style SS_LEFT by default; pass SS_CENTER etc.
};

// A progress bar; the marquee kind runs a block to and fro while the length is unknown.
class ProgressBar : public Control {
public:
    explicit ProgressBar(const CreateArgs& args, bool marquee = false);
    void SetMarquee(bool running, UINT intervalMs = 30);
};

class Edit : public Control {
public:
    explicit Edit(const CreateArgs& args);
    std::function<void()> OnChange;
    bool OnCommand(WORD code) override;
};

}  // namespace ui
