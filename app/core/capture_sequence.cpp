#include "app/core/capture_sequence.h"

namespace {

// Ends the request on every way out of a scope, exceptions included, unless the request was
// handed over to something that ends it later.
template <typename F>
class RequestEnd {
public:
    explicit RequestEnd(F end) : end_(end) {}
    ~RequestEnd() {
        if (armed_) end_();
    }
    void HandOver() { armed_ = false; }
    RequestEnd(const RequestEnd&) = delete;
    RequestEnd& operator=(const RequestEnd&) = delete;

private:
    F end_;
    bool armed_ = true;
};

}  // namespace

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
    auto end = [this] { End(); };
    RequestEnd guard(end);
    switch (route) {
        case TCaptureRoute::Copy: {
            if (options_.PlaySound) steps_.PlayShutterSound();
            steps_.Wait(options_.DelayMs);
            gfx::Bitmap24 bitmap = steps_.Copy(mode);
            guard.HandOver();
            Deliver(bitmap);
            break;
        }
        case TCaptureRoute::WindowPick:
            if (!steps_.ArmWindowPick(mode)) break;
            steps_.Wait(options_.DelayMs);
            guard.HandOver();
            return true;
        case TCaptureRoute::FrontEnd:
            if (!steps_.BeginFrontEnd(mode)) {
                // Nothing to run the mode: the request ends where it stands, the toolbar hidden.
                options_.ShowToolbar = false;
                break;
            }
            guard.HandOver();
            return true;
        case TCaptureRoute::None:
            break;
    }
    return true;
}

void TCaptureSequence::Deliver(gfx::Bitmap24& bitmap) {
    if (!running_) return;
    auto end = [this] { End(); };
    RequestEnd guard(end);
    steps_.Deliver(bitmap);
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
