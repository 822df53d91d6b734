#pragma once
// PictureBox: a fixed, sunken frame showing a picture at its top-left corner, as large as the
// picture; what does not fit is cut off (no scroll bars).
#include <windows.h>

#include <memory>

#include "gfx/bitmap24.h"
#include "ui/control.h"
#include "ui/handles.h"

namespace ui {

class PictureBox : public Control {
public:
    explicit PictureBox(const CreateArgs& args);  // args.rect: the frame's client area
    // Shows a copy of `picture` and repaints.
    void SetPicture(const gfx::Bitmap24& picture);
    SIZE PictureSize() const { return size_; }
    HWND PictureHandle() const { return image_ ? image_->Handle() : nullptr; }

private:
    std::unique_ptr<Label> image_;  // the picture itself, a bitmap static inside the frame
    BitmapHandle bitmap_;
    SIZE size_{0, 0};
};

// A device-independent bitmap holding a copy of `picture`, selected into no DC, for controls
// that draw a bitmap they are given (null on failure).
HBITMAP CreateDibFrom(const gfx::Bitmap24& picture);

}  // namespace ui
