#include "output/deliver.h"

#include "output/ask_form.h"
#include "output/office.h"
#include "output/print_dialog.h"
#include "output/store.h"
#include "settings/core/app_settings.h"
#include "ui/scope_exit.h"

namespace {

// Mode 0: the preview window, with the tray menu withdrawn while it is up.
void AskUser(gfx::Bitmap24& bitmap, IOutputHost& host) {
    host.SetTrayMenuAttached(false);
    ui::ScopeExit reattach([&host] { host.SetTrayMenuAttached(true); });
    const std::string path = StoreCapture(bitmap);
    AskForm->SetPreviewFile(path);
    AskForm->SetPreviewImage(bitmap);
    AskForm->ShowPreview();
}

// Modes that run one of the preview window's actions without showing it.
void LoadPreview(gfx::Bitmap24& bitmap) {
    AskForm->SetPreviewFile(StoreCapture(bitmap));
    AskForm->SetPreviewImage(bitmap);
}

}  // namespace

void DeliverCapture(gfx::Bitmap24& bitmap, IOutputHost& host) {
    host.SetHotkeysEnabled(false);
    // Hotkeys come back also when storing fails, or the program would stop answering them.
    ui::ScopeExit enable([&host] { host.SetHotkeysEnabled(true); });
    switch (AppSettings.OutputMode) {
        case 0:  // Ask
            AskUser(bitmap, host);
            break;
        case 1:  // Save as
            LoadPreview(bitmap);
            AskForm->SaveAsClick();
            break;
        case 2:  // Auto Save
            StoreCapture(bitmap);
            break;
        case 3:  // Clipboard
            LoadPreview(bitmap);
            AskForm->CopyClick();
            break;
        case 4:  // Email: the stored file only, the picture is not loaded
            AskForm->SetPreviewFile(StoreCapture(bitmap));
            AskForm->MailClick();
            break;
        case 5:  // Printer: the capture as it came, no effects and no file
            PrintImage(host.OwnerWindow(), bitmap);
            break;
        case 6:  // Paint
            AskForm->SetPreviewFile(StoreCapture(bitmap));
            AskForm->PaintClick();
            break;
        case 7:  // Word
            InsertIntoWord(StoreCapture(bitmap));
            break;
        case 8:  // PowerPoint
            InsertIntoPowerPoint(StoreCapture(bitmap));
            break;
        default:  // no such output: the capture is dropped
            break;
    }
}
