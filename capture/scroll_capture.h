#pragma once
// The scroll capture of a picked window: a browser pane through its document, any other window
// by wheel steps into the temporary file "scrolltmp.bmp" of the data folder, which stays there
// (the next scroll capture overwrites it).
#include <windows.h>

#include <string>

#include "capture/front_end.h"
#include "capture/scroll_window.h"
#include "gfx/bitmap24.h"

inline constexpr char kScrollFileName[] = "scrolltmp.bmp";

// The temporary file's path in `dataDir`.
std::string ScrollFilePath(const std::string& dataDir);

// Runs the capture of `target`, picked at screen point `click`, while state.ScrollRunning stays
// set, and returns the picture (empty when the window went away before anything was copied).
// The paint hook watches the target's thread meanwhile. Throws gfx::BmpError ("Cannot create
// file ...") when the temporary file cannot be written; nothing half-written is left then.
gfx::Bitmap24 RunScrollCapture(HWND target, POINT click, TScrollState& state, const TScrollOptions& options,
                               HMODULE& hookLibrary, const std::string& dataDir);

// The front-end of mode 6, begun on the window the pick chose. While it runs, a click, a right
// click, the wheel or Esc (the hook library's pick messages) stop it; it then delivers what it
// has. A temporary file that cannot be written ends the request and reaches the caller as the
// error.
class TScrollCapture : public ICaptureFrontEnd {
public:
    void Begin(int mode, ICaptureSession& session) override;
    void OnHookMouse(unsigned message) override;
    void OnHookPaint() override;

    bool Running() const { return state_.ScrollRunning; }

private:
    TScrollState state_;
};
