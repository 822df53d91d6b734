#pragma once
// The hand-over between the capture controller and a capture front-end (the selection
// overlay, the fixed region, the colour picker, the scroll capture).
//
// Registering: one line in app/front_ends.cpp gives the controller the front-end for its
// modes; the controller owns it for the program's life.
// Beginning: when a request for one of its modes starts, the controller has already hidden
// the toolbar and the preview and turned the hotkeys off; it calls Begin(mode, session).
// Begin may return at once (a modeless overlay) or after the front-end has finished.
// Ending: the front-end ends the request exactly once, by session.Deliver(bitmap) (the output
// stage runs, with the border and watermark) or session.Cancel(). Either brings back the
// toolbar, the hotkeys and the tray menu, also when the output stage throws (the exception
// then reaches the caller's window procedure, which shows it). Calls after the end, or from
// a front-end whose request is no longer the running one, are ignored. Until the end no
// other request starts.
// The hook library's mouse and paint messages go to the running front-end.
#include <windows.h>

#include "gfx/bitmap24.h"

class ICaptureSession {
public:
    virtual ~ICaptureSession() = default;
    // The finished capture: the output stage, then the end of the request. The bitmap may be
    // changed in place (effects).
    virtual void Deliver(gfx::Bitmap24& bitmap) = 0;
    // The request ends with nothing captured.
    virtual void Cancel() = 0;
    // The main window: owner of the front-end's windows.
    virtual HWND Owner() const = 0;
    // The scroll capture's window, chosen by the window pick before Begin; null otherwise.
    virtual HWND PickedWindow() const = 0;
    // The hook library's handle as the main window keeps it (hooklib/binding/hook_library.h).
    virtual HMODULE& HookLibrary() = 0;
};

class ICaptureFrontEnd {
public:
    virtual ~ICaptureFrontEnd() = default;
    virtual void Begin(int mode, ICaptureSession& session) = 0;
    // The hook library's WM_HOOK_MOUSE (the mouse message in wParam) while this front-end runs.
    virtual void OnHookMouse(unsigned /*message*/) {}
    // The hook library's WM_HOOK_PAINT while this front-end runs.
    virtual void OnHookPaint() {}
};
