#include "app/core/capture_sequence.h"

TCaptureRoute CaptureRouteOf(int mode) {
    switch (mode) {
        case 0: case 1: return TCaptureRoute::Copy;
        case 2: case 6: return TCaptureRoute::WindowPick;
        case 3: case 4: case 5: case 7: return TCaptureRoute::FrontEnd;
        default: return TCaptureRoute::None;
    }
}

bool TCaptureSequence::Start(int mode, const TCaptureOptions& options) {
    if (running_ || mode < 0) return false;
    lastMode_ = mode;
    steps_.HidePreview();
    if (mode < 8) steps_.SetHotkeysEnabled(false);
    if (mode < 10) steps_.HideToolbar();
    const TCaptureRoute route = CaptureRouteOf(mode);
    if (route == TCaptureRoute::None) return true;

    running_ = true;
    options_ = options;
    bool handedOver = false;  // a pick or a front-end ends the request later
    try {
        switch (route) {
            case TCaptureRoute::Copy: {
                if (options_.PlaySound) steps_.PlayShutterSound();
                steps_.Wait(options_.DelayMs);
                gfx::Bitmap24 bitmap = steps_.Copy(mode);
                // No window in front (or one that shows nothing): there is nothing to deliver,
                // and an empty picture would only come back as a file error.
                if (!bitmap.IsEmpty()) steps_.Deliver(bitmap);
                break;
            }
            case TCaptureRoute::WindowPick:
                handedOver = steps_.ArmWindowPick(mode);
                if (handedOver) steps_.Wait(options_.DelayMs);
                break;
            case TCaptureRoute::FrontEnd:
                handedOver = steps_.BeginFrontEnd(mode);
                // Nothing to run the mode: the request ends where it stands, the toolbar hidden.
                if (!handedOver) options_.ShowToolbar = false;
                break;
            case TCaptureRoute::None:
                break;
        }
    } catch (...) {
        if (running_) End();
        throw;
    }
    if (!handedOver && running_) End();
    return true;
}

void TCaptureSequence::Deliver(gfx::Bitmap24& bitmap) {
    if (!running_) return;
    try {
        steps_.Deliver(bitmap);
    } catch (...) {
        End();
        throw;
    }
    End();
}

void TCaptureSequence::Cancel() {
    if (running_) End();
}

void TCaptureSequence::End() {
    running_ = false;
    if (options_.ShowToolbar) steps_.ShowToolbar();
    steps_.SetHotkeysEnabled(true);
    steps_.SetTrayMenuAttached(true);
}
