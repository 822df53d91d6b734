/*
 * Gives ImageListTraits its Close, which destroys an image list through ImageList_Destroy.
 */
#include "ui/handles.h"

#include <commctrl.h>

namespace ui {

void ImageListTraits::Close(HIMAGELIST h) { ImageList_Destroy(h); }

}  // namespace ui
