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

// Another program (or a second copy of this one) may store into the same folder at the same
// moment and find the same number free. The picture is written under a unique temporary name
// first and then renamed without replacing: a number taken meanwhile moves it to the next one
// instead of one capture overwriting the other.
std::string StoreUnderFreeNumber(const gfx::Bitmap24& bitmap, const std::string& folder, const std::string& extension) {
    const gfx::ImageFormat format = gfx::ImageFormatForExtension(extension);
    char temp[MAX_PATH] = {};
    if (!GetTempFileNameA(folder.c_str(), "cap", 0, temp)) {
        // No temporary name (an unwritable folder, a path near the limit): the plain way, whose
        // failure names the file.
        const std::string path = FirstFreeNumberedName(folder, extension, &NameTaken);
        ui::SaveImageFile(bitmap, path, format);
        return path;
    }
    try {
        ui::SaveImageFile(bitmap, temp, format);
    } catch (...) {
        DeleteFileA(temp);
        throw ui::FileCreateError(FirstFreeNumberedName(folder, extension, &NameTaken));
    }
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string path = FirstFreeNumberedName(folder, extension, &NameTaken);
        if (MoveFileExA(temp, path.c_str(), MOVEFILE_WRITE_THROUGH)) return path;
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
            DeleteFileA(temp);
            throw ui::FileCreateError(path);
        }
    }
    DeleteFileA(temp);
    throw ui::FileCreateError(FirstFreeNumberedName(folder, extension, &NameTaken));
}

}  // namespace

std::string StoreCapture(gfx::Bitmap24& bitmap) {
    AddAutomaticEffects(bitmap);
    RefreshImageFolder();
    const std::string& extension = AppSettings.DefaultExtension;
    return StoreUnderFreeNumber(bitmap, TheProjectDir().ImageDir, extension);
}
