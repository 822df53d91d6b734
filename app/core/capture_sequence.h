#pragma once
// TCaptureSequence: one capture request from the button, tray item or hotkey to its end.
//
// Every request hides the preview window; modes 0-9 hide the toolbar, modes 0-7 turn the
// hotkeys off. Then, by mode:
//   0, 1     (Full, Active)  shutter sound, the delay, the copy, the output stage: done.
//   2, 6     (Window, Scroll) the window pick is armed, then the delay; the request goes on
//            until the pick ends it (Deliver or Cancel; the Scroll pick hands over to the
//            scroll front-end first, which then ends it).
//   3, 4, 5, 7 (Shape, Polygon, Fixed Region, Picker) the mode's front-end begins; the request
//            goes on until it calls Deliver or Cancel. With no front-end for the mode the
//            request ends at once and the toolbar stays hidden.
//   8, 9     no capture: the toolbar stays hidden, the hotkeys stay on.
// The end of a request, however it comes (delivered, cancelled, an exception from any step
// or from the output stage), shows the toolbar again when the settings want it, turns the
// hotkeys on and gives the tray menu back.
//
// One request at a time: a request that arrives while one runs (during its delay, a pick,
// a front-end, the output stage) is ignored.
#include "gfx/bitmap24.h"

struct TCaptureOptions {
    bool PlaySound = false;
    int DelayMs = 0;
    bool ShowToolbar = true;  // the toolbar comes back when a request ends
};

// What a request does for its mode.
enum class TCaptureRoute { Copy, WindowPick, FrontEnd, None };
TCaptureRoute CaptureRouteOf(int mode);

// The platform's side of the sequence: the Win32 controller carries these out.
class ICaptureSteps {
public:
    virtual ~ICaptureSteps() = default;
    virtual void HidePreview() = 0;
    virtual void HideToolbar() = 0;
    virtual void ShowToolbar() = 0;
    virtual void SetHotkeysEnabled(bool enabled) = 0;
    virtual void SetTrayMenuAttached(bool attached) = 0;
    virtual void PlayShutterSound() = 0;
    // Waits while dispatching window messages: new requests may arrive meanwhile.
    virtual void Wait(int ms) = 0;
    // Modes 0 and 1: the screen or the active window, the cursor drawn in when wanted.
    virtual gfx::Bitmap24 Copy(int mode) = 0;
    // The output stage (DeliverCapture); may throw.
    virtual void Deliver(gfx::Bitmap24& bitmap) = 0;
    // Arms the window pick; false when no pick is possible (the request ends).
    virtual bool ArmWindowPick(int mode) = 0;
    // Begins the mode's front-end; false when there is none for the mode.
    virtual bool BeginFrontEnd(int mode) = 0;
};

class TCaptureSequence {
public:
    explicit TCaptureSequence(ICaptureSteps& steps) : steps_(steps) {}

    // Starts a request; false when it was ignored because another one runs. Exceptions from
    // the steps end the request and reach the caller.
    bool Start(int mode, const TCaptureOptions& options);
    // The running request's capture is ready: the output stage, then the end. Ignored when
    // no request runs.
    void Deliver(gfx::Bitmap24& bitmap);
    // The running request ends with nothing captured. Ignored when no request runs.
    void Cancel();

    bool Running() const { return running_; }
    // The mode of the last request that started; -1 before the first.
    int LastMode() const { return lastMode_; }

private:
    void End();

    ICaptureSteps& steps_;
    TCaptureOptions options_;
    bool running_ = false;
    int lastMode_ = -1;
};
