/*
 * Builds and runs the output preview window: a button bar of actions across the top, an image
 * viewer in the middle, and a bottom strip with 1:1 and Fit buttons, a size label, a link naming
 * the stored file and a folder button. Callers set the file with SetPreviewFile and the picture
 * with SetPreviewImage, then ShowPreview shows the window modally. Each bar action works on
 * PreviewFile or the viewer's image and then calls Close. Layout places every control from the
 * current client size, on each WM_SIZE and again whenever the file name changes, because the
 * link's width follows its text.
 */
#include "output/ask_form.h"

#include <commctrl.h>
#include <windowsx.h>
#include <shellapi.h>

#include <algorithm>

#include "settings/product.h"
#include "ui/shell.h"
#include "output/core/file_naming.h"
#include "output/core/shell_arguments.h"
#include "output/mapi_mail.h"
#include "output/office.h"
#include "output/output_images.h"
#include "output/paint.h"
#include "output/print_dialog.h"
#include "output/recycle.h"
#include "ui/application.h"
#include "ui/handles.h"

// Set by the constructor to the newest instance; the destructor clears it only while it still
// points at that same instance.
TAsk* AskForm = nullptr;

namespace {
// Initial client size in pixels; after creation Layout derives every position from the real client
// rectangle instead.
constexpr int kClientWidth = 505;
constexpr int kClientHeight = 438;
constexpr int kToolBarHeight = 52;
constexpr int kStripHeight = 31;
constexpr int kStripButtonWidth = 41;
constexpr int kStripButtonHeight = 22;
constexpr int kFolderButtonWidth = 26;
// The WM_NOTIFY handler matches the link by its window handle (hwndFrom), not by this id.
constexpr int kLinkId = 100;
}  // namespace

TAsk::TAsk(HWND owner) {
    AskForm = this;
    keyPreview = true;
    ui::FormArgs f;
    f.className = "TAsk";
    f.caption = "Output";
    f.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    f.exStyle = WS_EX_TOPMOST;
    f.clientWidth = kClientWidth;
    f.clientHeight = kClientHeight;
    f.owner = owner;
    // The window must exist before the children below, since each of them takes hwnd_ as its
    // parent.
    CreateWindowFrom(f);
    fadeMs = ui::skin::kFadeMs;
    frame_.minTrackSize = {260, 200};
    frame_.Attach(*this);

    ui::ButtonBarArgs bar;
    bar.parent = hwnd_;
    bar.rect = {0, 0, kClientWidth, kToolBarHeight};
    bar.images = OutputImageList();
    toolBar_ = std::make_unique<ui::ButtonBar>(bar);
    // The actions in their order on the bar; each closes the window after its work.
    toolBar_->Add({"Save as", kImageSaveAs, kSaveAsButton, false, [this] { SaveAsClick(); }});
    toolBar_->Add({"Copy", kImageCopy, kCopyButton, false, [this] { CopyClick(); }});
    toolBar_->Add({"Mail", kImageMail, kMailButton, false, [this] { MailClick(); }});
    toolBar_->Add({"Print", kImagePrint, kPrintButton, false, [this] { PrintClick(); }});
    toolBar_->Add({"Paint", kImagePaint, kPaintButton, false, [this] { PaintClick(); }});
    toolBar_->Add({"Word", kImageWord, kWordButton, false, [this] { WordClick(); }});
    toolBar_->Add({"PPT", kImagePowerPoint, kPowerPointButton, false, [this] { PowerPointClick(); }});
    toolBar_->Add({"Keep", kImageSave, kKeepButton, false, [this] { KeepClick(); }});
    toolBar_->Add({"Delete", kImageDelete, kDeleteButton, true, [this] { DeleteClick(); }});
    // Office outputs that are not installed are not offered.
    toolBar_->SetButtonVisible(kWordButton, !FindWordPath().empty());
    toolBar_->SetButtonVisible(kPowerPointButton, !FindPowerPointPath().empty());

    // Starts between the bar and the strip, from y 52 to 438 - 31 = 407; Layout later resizes it.
    viewer_ = std::make_unique<TImageViewer>(hwnd_, RECT{0, kToolBarHeight, kClientWidth, kClientHeight - kStripHeight});

    ui::CreateArgs c;
    c.parent = hwnd_;
    c.caption = "1:1";
    actualSizeButton_ = std::make_unique<ui::Button>(c);
    actualSizeButton_->OnClick = [this] { viewer_->ShowActualSize(); };
    c.caption = "Fit";
    fitButton_ = std::make_unique<ui::Button>(c);
    fitButton_->OnClick = [this] { viewer_->ShowFitted(); };
    c.caption = "Width x Height";
    // Centres the label text both ways; this style stays in `c` until it is reset further down.
    c.style = SS_CENTER | SS_CENTERIMAGE;
    sizeLabel_ = std::make_unique<ui::Label>(c);

    // Created empty at 10 x 10; SetPreviewFile supplies the link markup and Layout gives the real
    // size.
    link_ = CreateWindowExA(0, "SysLink", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 10, 10, hwnd_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLinkId)), GetModuleHandleA(nullptr),
                            nullptr);
    SendMessageA(link_, WM_SETFONT, reinterpret_cast<WPARAM>(ui::DefaultFont()), FALSE);
    // A tooltip that shows the full path over the link. TTF_IDISHWND makes uId the link's handle,
    // and TTF_SUBCLASS lets the tooltip watch the link's mouse messages itself.
    linkTip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, hwnd_,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(link_);
    // Starts with empty text; SetPreviewFile replaces it with the path through TTM_UPDATETIPTEXTA.
    tool.lpszText = const_cast<char*>("");
    SendMessageA(linkTip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));

    // Reset so the folder button does not inherit the label's SS_ styles or its caption.
    c = ui::CreateArgs{};
    c.parent = hwnd_;
    c.style = BS_BITMAP;
    folderButton_ = std::make_unique<ui::Button>(c);
    // A 16-pixel folder picture on the button-face colour, held in folderImage_ for as long as the
    // button shows it.
    folderImage_.Reset(OutputImageBitmap(kImageFolder, 16, GetSysColor(COLOR_BTNFACE)));
    SendMessageA(folderButton_->Handle(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(folderImage_.Get()));
    folderButton_->OnClick = [this] { ShowInFolder(); };

    OnMessage(WM_SIZE, [this](WPARAM, LPARAM) { Layout(); return 0; });
    OnMessage(WM_NOTIFY, [this](WPARAM, LPARAM lp) -> LRESULT {
        const auto* hdr = reinterpret_cast<NMHDR*>(lp);
        // A click on the link, or Enter while it has focus, opens the stored file, but only once a
        // file has been set.
        if (hdr->hwndFrom == link_ && (hdr->code == NM_CLICK || hdr->code == NM_RETURN) && !PreviewFile.empty())
            OpenUrl(PreviewFile);
        return 0;
    });
    // The wheel goes to the focused control; the viewer zooms wherever the focus is.
    OnMessage(WM_MOUSEWHEEL, [this](WPARAM wp, LPARAM lp) {
        // The low and high words of lParam hold the pointer's screen position; the casts to short
        // keep negative coordinates on monitors left of or above the primary one.
        viewer_->WheelZoom(GET_WHEEL_DELTA_WPARAM(wp), static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
        return 0;
    });
    // Gives the strip controls, all created at default bounds, their real places before any
    // WM_SIZE arrives.
    Layout();
}

TAsk::~TAsk() {
    if (AskForm == this) AskForm = nullptr;
}

void TAsk::Layout() {
    RECT client;
    GetClientRect(hwnd_, &client);
    const int w = client.right;
    const int h = client.bottom;
    toolBar_->SetBounds({0, 0, w, kToolBarHeight});
    // The viewer's bottom never rises above its top; a client only 70 high gives 70 - 31 = 39,
    // which becomes 52, so the viewer ends up empty instead of inverted.
    viewer_->SetBounds({0, kToolBarHeight, w, std::max<int>(kToolBarHeight, h - kStripHeight)});
    const int stripTop = h - kStripHeight;
    // Vertically centres the strip buttons: (31 - 22) / 2 = 4 pixels below the strip's top.
    const int buttonTop = stripTop + (kStripHeight - kStripButtonHeight) / 2;
    actualSizeButton_->SetBounds({4, buttonTop, 4 + kStripButtonWidth, buttonTop + kStripButtonHeight});
    fitButton_->SetBounds({8 + kStripButtonWidth, buttonTop, 8 + 2 * kStripButtonWidth, buttonTop + kStripButtonHeight});
    // A 120-pixel label centred on the window's middle; its right edge w / 2 + 60 also bounds the
    // link on the left.
    sizeLabel_->SetBounds({w / 2 - 60, buttonTop, w / 2 + 60, buttonTop + kStripButtonHeight});
    const int folderLeft = w - 4 - kFolderButtonWidth;
    folderButton_->SetBounds({folderLeft, buttonTop, w - 4, buttonTop + kStripButtonHeight});
    // The link is right-aligned against the folder button, as wide as its text.
    SIZE extent{0, 0};
    {
        // Measures with the same default font that was set on the link, and only the file name
        // without the <a> markup, so the width matches what the link draws.
        ui::WindowDc dc(link_);
        ui::SelectScope font(dc.Get(), ui::DefaultFont());
        const std::string name = FileNamePart(PreviewFile);
        GetTextExtentPoint32A(dc.Get(), name.c_str(), static_cast<int>(name.size()), &extent);
    }
    // Text width plus 6, capped by the gap between the label and a point 6 pixels left of the
    // folder button, and never below 0. At w = 505, folderLeft = 475 and the gap is 475 - 6 - 312
    // = 157, so a 200-pixel name is given 157.
    const int linkWidth = std::min<int>(extent.cx + 6, std::max(0, folderLeft - 6 - (w / 2 + 60)));
    // A measurement with no height falls back to 16 pixels.
    const int linkHeight = extent.cy > 0 ? extent.cy + 2 : 16;
    const int linkTop = stripTop + (kStripHeight - linkHeight) / 2;
    MoveWindow(link_, folderLeft - 6 - linkWidth, linkTop, linkWidth, linkHeight, TRUE);
    // Repaints the whole client area because every child may have moved.
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TAsk::SetPreviewFile(const std::string& path) {
    PreviewFile = path;
    // Wrapping the name in <a> makes the SysLink draw it as a clickable link.
    const std::string markup = "<a>" + FileNamePart(path) + "</a>";
    SetWindowTextA(link_, markup.c_str());
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(link_);
    tool.lpszText = const_cast<char*>(PreviewFile.c_str());
    SendMessageA(linkTip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    // The link's width depends on the new name, so the strip is laid out again.
    Layout();
}

void TAsk::SetPreviewImage(const gfx::Bitmap24& bitmap) {
    viewer_->SetImage(bitmap);
    // Shows the picture's pixel size, for example "640 x 480".
    sizeLabel_->SetText(std::to_string(bitmap.Width()) + " x " + std::to_string(bitmap.Height()));
    // Paints the viewer at once instead of waiting for the next pass of the message loop.
    UpdateWindow(viewer_->Handle());
}

void TAsk::ShowPreview() {
    // The owner (the toolbar) is hidden while a capture is delivered: its place still counts.
    if (!IsZoomed(hwnd_)) CenterOn(GetWindow(hwnd_, GW_OWNER));
    ShowModal();
}

void TAsk::SaveAsClick() {
    // saveMemory_ is a member, so the same object is handed to every save on this form.
    SaveImageAs(hwnd_, PreviewImage(), saveMemory_);
    Close();
}

void TAsk::CopyClick() {
    CopyImageToClipboard(hwnd_, PreviewImage());
    Close();
}

void TAsk::KeepClick() { Close(); }

void TAsk::MailClick() {
    ui::Form* main = ui::Application::Get().MainForm();
    SendMapiMail(main ? main->Handle() : nullptr,
                 {"To=", std::string("Subject=") + MakerHost, "Body=", "Attachment0=" + PreviewFile});
    Close();
}

void TAsk::PrintClick() {
    PrintImage(hwnd_, PreviewImage());
    // Print alone checks Visible before closing, so a print run while the window is not shown does
    // not call Close.
    if (Visible()) Close();
}

void TAsk::PaintClick() {
    OpenInPaint(hwnd_, PreviewFile);
    Close();
}

// An automation error after the office program was reached propagates: the window stays.
void TAsk::WordClick() {
    InsertIntoWord(PreviewFile);
    Close();
}

void TAsk::PowerPointClick() {
    InsertIntoPowerPoint(PreviewFile);
    Close();
}

void TAsk::DeleteClick() {
    RecycleFile(hwnd_, PreviewFile);
    Close();
}

void TAsk::ShowInFolder() {
    // Opens an Explorer window on the stored file; unlike the bar actions, this leaves the preview
    // open.
    const std::string parameters = ExplorerSelectArguments(PreviewFile);
    ShellExecuteA(hwnd_, nullptr, "Explorer.exe", parameters.c_str(), nullptr, SW_SHOW);
}

void TAsk::FormKeyDown(WORD& key) {
    if (key == VK_ESCAPE) {
        // Escape is zeroed through the reference and then handled exactly like Keep.
        key = 0;
        KeepClick();
    }
}
