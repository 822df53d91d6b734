/*
 * Runs the save dialog from the remembered folder, name and filter, then writes the picture in the
 * chosen filter's format. Also copies pictures to the clipboard, and turns failures of either into
 * exceptions.
 */
#include "output/image_actions.h"

#include <commdlg.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "output/core/file_naming.h"
#include "ui/clipboard.h"
#include "ui/image_file.h"

namespace {
constexpr char kSaveFilter[] = "*.bmp|*.bmp|*.jpg|*.jpg|*.png|*.png|*.gif|*.gif";
}

bool SaveImageAs(HWND owner, const gfx::Bitmap24& image, SaveDialogMemory& memory) {
    // Turns kSaveFilter's pipe-separated pairs into the dialog's filter format.
    const std::string filter = DialogFilterFromPipes(kSaveFilter);
    // The buffer is larger than MAX_PATH so that long names fit. The remembered name is copied in
    // with room left for at least one terminating zero.
    std::vector<char> file(MAX_PATH * 4, '\0');
    memory.name.copy(file.data(), file.size() - 1);
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = static_cast<DWORD>(memory.filterIndex);
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = memory.folder.empty() ? nullptr : memory.folder.c_str();
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER;
    if (!GetSaveFileNameA(&ofn)) {
        // A dialog that could not open is an error, not the user's cancel.
        if (const DWORD error = CommDlgExtendedError())
            throw std::runtime_error("The save dialog failed (error " + std::to_string(error) + ")");
        return false;
    }

    const std::string chosen = file.data();
    memory.folder = FolderPart(chosen);
    memory.name = FileNamePart(chosen);
    // Remembered for the next dialog. The filter, not the typed extension, sets the written file's
    // extension.
    memory.filterIndex = static_cast<int>(ofn.nFilterIndex);
    // The caller's image comes in as const, and the save works on its own copy.
    const gfx::Bitmap24 copy = image;
    ui::SaveImageFile(copy, ReplaceExtension(chosen, ExtensionForFilterIndex(memory.filterIndex)));
    return true;
}

void CopyImageToClipboard(HWND owner, const gfx::Bitmap24& image) {
    if (!ui::CopyPictureToClipboard(image, owner)) throw std::runtime_error("Cannot open clipboard");
}
