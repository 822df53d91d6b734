#pragma once
// The output stage: every finished capture goes through DeliverCapture.
#include <windows.h>

#include <string>

#include "gfx/bitmap24.h"

// What the output stage needs from the window that asked for the capture.
class IOutputHost {
public:
    virtual ~IOutputHost() = default;
    virtual void SetHotkeysEnabled(bool enabled) = 0;
    // The tray icon's menu is withdrawn while the preview window is up.
    virtual void SetTrayMenuAttached(bool attached) = 0;
    // Owns the dialogs of the output actions (the print dialog).
    virtual HWND OwnerWindow() const = 0;
};

// Stores the capture (with the automatic border and watermark) and performs the action of
// AppSettings.OutputMode. Changes the bitmap in place; returns when the action has finished.
// Hotkeys are ignored meanwhile. A file that cannot be stored ends the delivery with
// ui::FileCreateError; nothing is delivered then.
void DeliverCapture(gfx::Bitmap24& bitmap, IOutputHost& host);
