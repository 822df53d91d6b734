#pragma once
// The border as the rest of the program uses it: around a capture before it is stored, and
// through its editor from the main window's menu and the options dialog.
#include "gfx/bitmap24.h"

// Loads frame.ini (which sets AppSettings.AutoBorder) and draws the border into `image` in
// place; the image grows by 2 * (ShadowSize + BackSize) each way. With `showEditor` the
// editor runs modally first, and the border is drawn (and true returned) only when it was
// left with "OK"; otherwise `image` and frame.ini stay as they were and the result is false.
// Throws EConvertError for a malformed frame.ini and BorderSizeError for a picture too large
// for its border, before anything has changed.
bool DrawBorder(gfx::Bitmap24& image, bool showEditor);

// The editor as its callers open it: on a throw-away picture. Afterwards the callers show
// AppSettings.AutoBorder in their own check marks.
void EditBorderSettings();
