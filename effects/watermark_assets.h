#pragma once
// What the watermark takes from the system and the program's resources.
#include <string>
#include <vector>

#include "gfx/bitmap24.h"
#include "gfx/bitmap32.h"

// The built-in watermark picture (resource "logo", a 330 x 50 PNG with alpha).
gfx::Bitmap32 LoadDefaultWatermarkPicture();
// The 320 x 240 scene the editor previews on.
gfx::Bitmap24 LoadWatermarkSample();
// The face names of the installed fonts, each once, sorted without regard to case.
std::vector<std::string> InstalledFontFaces();
