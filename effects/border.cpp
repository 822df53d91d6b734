/*
 * Applies the border settings from frame.ini to an image. If asked, it first runs the modal
 * editor, and the editor's settings then replace the loaded ones.
 */
#include "effects/border.h"

#include <windows.h>

#include "effects/border_form.h"
#include "effects/core/border_render.h"
#include "settings/win_ini_store.h"
#include "ui/application.h"

namespace {

// The sample the editor's preview puts the border around.
gfx::Bitmap24 PreviewSource() {
    gfx::Bitmap24 sample(160, 160);
    sample.Fill(gfx::MakeColor(66, 127, 237));
    return sample;
}

}  // namespace

bool DrawBorder(gfx::Bitmap24& image, bool showEditor) {
    WinIniStore frame = WinIniStore::InDataDir("frame.ini");
    BorderSettings settings = LoadBorderSettings(frame);
    if (showEditor) {
        HWND owner = GetActiveWindow();
        TBorderForm editor(owner ? owner : ui::Application::Get().Handle());
        editor.SetPreviewSource(PreviewSource());
        // Cancel leaves the image untouched and returns false.
        if (editor.Edit() != ui::ModalResult::Ok) return false;
        settings = editor.Settings();  // what OK has just saved
    }
    // The image is both the source and the target.
    RenderBorder(settings, image, image);
    return true;
}

void EditBorderSettings() {
    // A scratch image gives the editor a run, and the drawn result is discarded.
    gfx::Bitmap24 scratch(100, 100);
    DrawBorder(scratch, true);
}
