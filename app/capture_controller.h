#pragma once
// CaptureController: runs the capture requests of the main window (see
// app/core/capture_sequence.h for the sequence): hides and shows the toolbar, waits the
// delay, copies the screen or the active window, arms the window pick, hands the other modes
// to their front-ends (capture/front_end.h) and delivers what comes back through the output
// stage.
#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "app/core/capture_sequence.h"
#include "app/window_pick.h"
#include "capture/capture_tools.h"
#include "capture/front_end.h"
#include "output/deliver.h"

class TMainForm;

class CaptureController : private ICaptureSteps, private IOutputHost {
public:
    explicit CaptureController(TMainForm& window);
    ~CaptureController() override;

    // A request from a button, a tray item or a hotkey; ignored while another one runs or an
    // error box is up.
    void StartCapture(int mode);
    bool Running() const { return sequence_.Running(); }
    // The mode of the last request that started; -1 before the first.
    int LastCaptureMode() const { return sequence_.LastMode(); }

    // The front-end for `mode` (3, 4, 5, 7, or 6 for the scroll capture after the pick).
    void SetFrontEnd(int mode, std::shared_ptr<ICaptureFrontEnd> frontEnd);

    // The hook library's messages to the main window.
    void OnHookMouse(WPARAM message);
    void OnHookPaint();

private:
    // ICaptureSteps
    void HidePreview() override;
    void HideToolbar() override;
    void ShowToolbar() override;
    void SetHotkeysEnabled(bool enabled) override;
    void SetTrayMenuAttached(bool attached) override;
    void PlayShutterSound() override;
    void Wait(int ms) override;
    gfx::Bitmap24 Copy(int mode) override;
    void Deliver(gfx::Bitmap24& bitmap) override;
    bool ArmWindowPick(int mode) override;
    bool BeginFrontEnd(int mode) override;
    // IOutputHost
    HWND OwnerWindow() const override;

    // A front-end's way back; it acts only while that front-end's request runs.
    class Session : public ICaptureSession {
    public:
        Session(CaptureController& controller, ICaptureFrontEnd& frontEnd)
            : controller_(controller), frontEnd_(frontEnd) {}
        void Deliver(gfx::Bitmap24& bitmap) override;
        void Cancel() override;
        HWND Owner() const override { return controller_.OwnerWindow(); }
        HWND PickedWindow() const override { return controller_.pickedWindow_; }
        HMODULE& HookLibrary() override;

    private:
        bool Current() const { return controller_.running_ == &frontEnd_; }
        CaptureController& controller_;
        ICaptureFrontEnd& frontEnd_;
    };
    struct Registered {
        std::shared_ptr<ICaptureFrontEnd> frontEnd;
        std::shared_ptr<Session> session;
    };

    bool Begin(int mode);

    TMainForm& window_;
    TCaptureSequence sequence_;
    TWindowPick pick_;
    std::map<int, Registered> frontEnds_;
    ICaptureFrontEnd* running_ = nullptr;  // the front-end of the running request
    HWND pickedWindow_ = nullptr;
    RECT hidden_{};  // what the request hid, to wait for its repaint before a copy
    std::vector<HiddenShot> hiddenShots_;
};

// The front-ends of the program, given to the controller once at start-up.
void RegisterFrontEnds(CaptureController& controller);
