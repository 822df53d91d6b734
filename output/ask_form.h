#pragma once
// TAsk, the output preview window ("Output"): shows a stored capture and offers the output
// actions on it. Created once at start-up, shown modally by DeliverCapture in the Ask
// mode, and used unseen by the other modes that run one of its actions.
#include <windows.h>

#include <memory>
#include <string>

#include "gfx/bitmap24.h"
#include "output/image_actions.h"
#include "output/image_viewer.h"
#include "ui/button_bar.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/handles.h"
#include "ui/skin.h"

class TAsk : public ui::Form {
public:
    // Tags of the tool bar's buttons.
    enum ButtonTag {
        kSaveAsButton = 1, kCopyButton, kKeepButton,
        kMailButton, kPrintButton, kPaintButton, kWordButton, kPowerPointButton, kDeleteButton
    };

    explicit TAsk(HWND owner);
    ~TAsk() override;

    std::string PreviewFile;

    // The stored file: the link shows its name, its hint the full path.
    void SetPreviewFile(const std::string& path);
    // A copy of `bitmap` into the viewer: 100 % when it fits, fitted otherwise; the size
    // label shows its true size.
    void SetPreviewImage(const gfx::Bitmap24& bitmap);
    const gfx::Bitmap24& PreviewImage() const { return viewer_->Image(); }

    // Shows the window modally, centred on its owner; returns when it has closed.
    void ShowPreview();

    // The tool bar's actions, as a click runs them; each closes the window afterwards.
    void SaveAsClick();
    void CopyClick();
    void KeepClick();
    void MailClick();
    void PrintClick();
    void PaintClick();
    void WordClick();
    void PowerPointClick();
    void DeleteClick();

    ui::ButtonBar& ToolBar() { return *toolBar_; }
    TImageViewer& Viewer() { return *viewer_; }

protected:
    void FormKeyDown(WORD& key) override;

private:
    void Layout();
    void ShowInFolder();

    std::unique_ptr<ui::ButtonBar> toolBar_;
    std::unique_ptr<TImageViewer> viewer_;
    std::unique_ptr<ui::Button> actualSizeButton_;
    std::unique_ptr<ui::Button> fitButton_;
    std::unique_ptr<ui::Label> sizeLabel_;
    HWND link_ = nullptr;
    HWND linkTip_ = nullptr;
    std::unique_ptr<ui::Button> folderButton_;
    ui::BitmapHandle folderImage_;
    SaveDialogMemory saveMemory_;
    ui::skin::SkinFrame frame_;
};

extern TAsk* AskForm;
