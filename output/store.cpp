#include "output/store.h"

#include <windows.h>

#include "effects/border.h"
#include "settings/project_dir.h"
#include "effects/mark_form.h"
#include "gfx/image_format.h"
#include "output/core/file_naming.h"
#include "settings/core/app_settings.h"
#include "settings/settings.h"
#include "ui/application.h"
#include "ui/image_file.h"

namespace {

void AddAutomaticEffects(gfx::Bitmap24& bitmap) {
    if (AppSettings.AutoBorder) {
        // A border that cannot be drawn (a malformed frame.ini, a picture too large for it) is
        // reported, and the capture is stored without it rather than lost.
        ui::Guarded([&] { DrawBorder(bitmap, false); });
    }
    // A watermark that cannot be drawn is reported; the capture is stored without it.
    if (AppSettings.AutoWatermark) ui::Guarded([&] { ApplyWatermark(bitmap); });
}

bool NameTaken(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

std::string StoreCapture(gfx::Bitmap24& bitmap) {
    AddAutomaticEffects(bitmap);
    RefreshImageFolder();
    const std::string& extension = AppSettings.DefaultExtension;
    const std::string path = FirstFreeNumberedName(TheProjectDir().ImageDir, extension, &NameTaken);
    ui::SaveImageFile(bitmap, path, gfx::ImageFormatForExtension(extension));
    return path;
}
