#pragma once
// The output stage: every finished capture goes through DeliverCapture.
#include <string>

#include "gfx/bitmap24.h"

// Stores the capture (with the automatic border and watermark) and performs the action of
// AppSettings.OutputMode. Changes the bitmap in place; returns when the action has finished.
// Hotkeys are ignored meanwhile. A file that cannot be stored ends the delivery with
// ui::FileCreateError; nothing is delivered then.
void DeliverCapture(gfx::Bitmap24& bitmap);
