#include "output/store.h"

#include <windows.h>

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
    (void)bitmap;
    if (AppSettings.AutoBorder) {
        // The border renderer draws here: DrawBorder(bitmap) without its dialog.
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
