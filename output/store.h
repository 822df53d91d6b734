#pragma once
// Storing a capture: the automatic border and watermark, then the next numbered file of the
// image folder in the default format.
#include <string>

#include "gfx/bitmap24.h"

// Adds the automatic effects to `bitmap` in place and writes it as folder + n + extension
// for the first free n. Returns the file's path. Throws ui::FileCreateError ("Cannot create
// file <path>") when the file cannot be written; nothing is left behind then.
std::string StoreCapture(gfx::Bitmap24& bitmap);
