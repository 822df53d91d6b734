/*
 * Runs a modal print preview. TPrintPreview lists the installed printers; for the chosen printer
 * and orientation, ReadPrinter fetches the driver's DEVMODE and reads the page geometry from an
 * information context. Relayout checks the margin and scale fields, computes a PrintLayout, and
 * refreshes the status text, the Print button and the preview. PrintNow replays that layout on a
 * real printer DC. Printer and orientation changes go through ReadPrinter, while placement, scale
 * and margin changes go only through Relayout.
 */
#include "output/print_dialog.h"

#include <winspool.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/product.h"
#include "output/core/print_layout.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/handles.h"
#include "ui/skin.h"

namespace {

// A drop-down list of texts.
class ComboList : public ui::Control {
public:
    // A drop-down list only: the user can pick an entry but cannot type.
    explicit ComboList(const ui::CreateArgs& args) {
        CreateControl("COMBOBOX", args, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
    }
    void Add(const std::string& text) { SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())); }
    int Count() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCOUNT, 0, 0)); }
    int Selected() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCURSEL, 0, 0)); }
    void Select(int i) { SendMessageA(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(i), 0); }
    // Raised only for CBN_SELCHANGE, which a user's choice sends; a programmatic Select does not
    // send it.
    std::function<void()> OnChange;
    bool OnCommand(WORD code) override {
        if (code != CBN_SELCHANGE) return false;
        if (OnChange) OnChange();
        return true;
    }
};

// Calls EnumPrintersA twice: first with no buffer to learn the byte count, then with a buffer of
// that size. Only the names of the level-4 records are kept, and no printers or a failing call
// give an empty list.
std::vector<std::string> InstalledPrinters() {
    std::vector<std::string> names;
    DWORD needed = 0, count = 0;
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    EnumPrintersA(flags, nullptr, 4, nullptr, 0, &needed, &count);
    if (needed == 0) return names;
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersA(flags, nullptr, 4, buffer.data(), needed, &needed, &count)) return names;
    // The buffer starts with count PRINTER_INFO_4A records, followed by the strings they point to.
    const auto* info = reinterpret_cast<const PRINTER_INFO_4A*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        if (info[i].pPrinterName) names.emplace_back(info[i].pPrinterName);
    return names;
}

// Also two calls: the size comes back including the terminating zero, and c_str cuts the returned
// string at that zero. Having no default printer gives an empty name.
std::string DefaultPrinterName() {
    DWORD size = 0;
    GetDefaultPrinterA(nullptr, &size);
    if (size == 0) return "";
    std::string name(size, '\0');
    if (!GetDefaultPrinterA(name.data(), &size)) return "";
    return name.c_str();
}

// The printer's settings with the chosen orientation; empty when the driver gives none.
std::vector<BYTE> DeviceModeFor(HWND owner, const std::string& printer, bool landscape) {
    std::vector<BYTE> buffer;
    HANDLE handle = nullptr;
    // A modifiable copy, since OpenPrinterA and DocumentPropertiesA take a non-const name.
    std::string name = printer;
    if (!OpenPrinterA(name.data(), &handle, nullptr)) return buffer;
    // With no buffers and mode 0, DocumentPropertiesA returns the size of the driver's whole
    // DEVMODE, private bytes included, which can exceed sizeof(DEVMODEA).
    const LONG size = DocumentPropertiesA(owner, handle, name.data(), nullptr, nullptr, 0);
    if (size > 0) {
        buffer.assign(static_cast<size_t>(size), 0);
        auto* mode = reinterpret_cast<DEVMODEA*>(buffer.data());
        // The driver's current settings are read first; then the orientation is set and fed back
        // through the driver in place, so its private fields follow the change.
        if (DocumentPropertiesA(owner, handle, name.data(), mode, nullptr, DM_OUT_BUFFER) == IDOK) {
            mode->dmFields |= DM_ORIENTATION;
            mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
            DocumentPropertiesA(owner, handle, name.data(), mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
        } else {
            // A failed read leaves no DEVMODE, so OpenPrinterDc passes null and the driver uses
            // its defaults.
            buffer.clear();
        }
    }
    ClosePrinter(handle);
    return buffer;
}

// Paper and printable area are read in device pixels; the physical offsets are the unprintable
// strip at the left and top edges.
PrintPage PageOf(HDC dc) {
    PrintPage page;
    page.paperWidth = GetDeviceCaps(dc, PHYSICALWIDTH);
    page.paperHeight = GetDeviceCaps(dc, PHYSICALHEIGHT);
    page.printableLeft = GetDeviceCaps(dc, PHYSICALOFFSETX);
    page.printableTop = GetDeviceCaps(dc, PHYSICALOFFSETY);
    page.printableWidth = GetDeviceCaps(dc, HORZRES);
    page.printableHeight = GetDeviceCaps(dc, VERTRES);
    page.dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    page.dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    // Displays and some drivers report no physical page: the printable area is the page.
    if (page.paperWidth <= 0 || page.paperHeight <= 0) {
        page.paperWidth = page.printableWidth;
        page.paperHeight = page.printableHeight;
        page.printableLeft = page.printableTop = 0;
    }
    return page;
}

// A negative height makes the DIB top-down, so the first row of Data() is printed at the top.
BITMAPINFO TopDownInfo(const gfx::Bitmap24& image) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.Width();
    info.bmiHeader.biHeight = -image.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Draws the picture into `place`, showing only the part inside `clip` (device coordinates).
void DrawPicture(HDC dc, const gfx::Bitmap24& image, const RECT& place, const RECT& clip) {
    // SaveDC and RestoreDC undo the clip region, stretch mode and brush origin, leaving the
    // caller's DC as it was.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    // HALFTONE averages pixels when scaling and needs the brush origin set after it is chosen.
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    BITMAPINFO info = TopDownInfo(image);
    // The whole image is stretched to place; whatever falls outside clip is cut by the clip
    // region, which is how a picture larger than the printable area is cropped.
    StretchDIBits(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, 0, 0, image.Width(),
                  image.Height(), image.Data(), &info, DIB_RGB_COLORS, SRCCOPY);
    RestoreDC(dc, saved);
}

RECT ToRect(const gfx::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The preview dialog. It keeps a reference to the image, so the image must outlive it.
// Construction builds the controls, fills the printer list with the default printer preferred, and
// reads the chosen printer; with no printer it hides the controls instead.
class TPrintPreview : public ui::Form {
public:
    TPrintPreview(HWND owner, const gfx::Bitmap24& image) : image_(image) {
        ui::FormArgs args;
        args.className = kPrintPreviewClass;
        args.caption = "Print Preview";
        args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
        args.clientWidth = kClientWidth;
        args.clientHeight = kClientHeight;
        args.owner = owner;
        customPaint = true;
        doubleBuffered = true;
        keyPreview = true;
        CreateWindowFrom(args);
        fadeMs = ui::skin::kFadeMs;
        frame_.Attach(*this);
        CreateControls();
        printers_ = InstalledPrinters();
        // printers_ stays empty in that case, and Relayout and OnPaint check it to skip layout and
        // draw only the notice.
        if (printers_.empty()) {
            ShowNoPrinter();
        } else {
            const std::string preferred = DefaultPrinterName();
            for (size_t i = 0; i < printers_.size(); ++i) {
                printerList_->Add(printers_[i]);
                // Select does not raise OnChange, so ReadPrinter runs once, below, after the
                // choice is made.
                if (printers_[i] == preferred) printerList_->Select(static_cast<int>(i));
            }
            // A default printer that is missing from the list leaves no selection, and the first
            // printer is taken.
            if (printerList_->Selected() < 0) printerList_->Select(0);
            ReadPrinter();
        }
    }

protected:
    // Escape is consumed by setting key to 0, then closes the dialog.
    void FormKeyDown(WORD& key) override {
        if (key == VK_ESCAPE) {
            key = 0;
            Close();
        }
    }

    // Paints in layers: the dialog face, a grey box, and inside it either the no-printer notice or
    // a white sheet with the paper's proportions, a dotted frame around the layout area and the
    // clipped picture. Painting stops after the grey box when the page is unknown, and after the
    // blank sheet when the layout has an error.
    void OnPaint(HDC dc, const RECT& client) override {
        ui::BrushHandle face(CreateSolidBrush(ui::skin::kDialogFace));
        FillRect(dc, &client, face.Get());
        const RECT box = ToRect(kPreviewBox);
        ui::BrushHandle backdrop(CreateSolidBrush(RGB(128, 128, 128)));
        FillRect(dc, &box, backdrop.Get());
        SetBkMode(dc, TRANSPARENT);
        if (printers_.empty()) {
            RECT text = box;
            InflateRect(&text, -24, -24);
            SetTextColor(dc, RGB(255, 255, 255));
            ui::SelectScope font(dc, ui::DefaultFont());
            // DT_VCENTER works on single lines only: the wrapped text is measured and placed.
            RECT measured = text;
            DrawTextA(dc, kNoPrinterText, -1, &measured, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
            const int height = measured.bottom - measured.top;
            // Half the spare height moves the text down, and std::max keeps it at the top when it
            // is taller than the box: a 300-pixel box with 60 pixels of text starts 120 pixels
            // down.
            text.top += std::max(0L, (text.bottom - text.top - height) / 2);
            text.bottom = text.top + height;
            DrawTextA(dc, kNoPrinterText, -1, &text, DT_CENTER | DT_WORDBREAK);
            return;
        }
        if (page_.paperWidth <= 0) return;
        // The sheet is fitted into the preview box less a 12-pixel inset on each side.
        const gfx::Rect sheet = FitPaperInBox(page_.paperWidth, page_.paperHeight,
                                              {kPreviewBox.left + 12, kPreviewBox.top + 12, kPreviewBox.right - 12,
                                               kPreviewBox.bottom - 12});
        const RECT paper = ToRect(sheet);
        FillRect(dc, &paper, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (!layout_.Ok()) return;
        // Maps paper coordinates, in printer device pixels, onto the sheet in dialog client
        // coordinates.
        auto onSheet = [&](const gfx::Rect& r) {
            return ToRect(PaperToSheet(r, page_.paperWidth, page_.paperHeight, sheet));
        };
        const RECT area = onSheet(layout_.area);
        ui::PenHandle dotted(CreatePen(PS_DOT, 1, RGB(160, 160, 160)));
        {
            ui::SelectScope pen(dc, dotted.Get());
            ui::SelectScope brush(dc, GetStockObject(NULL_BRUSH));
            SetBkMode(dc, TRANSPARENT);
            // The frame is drawn one pixel outside the area so that it does not cover the
            // picture's edge pixels.
            Rectangle(dc, area.left - 1, area.top - 1, area.right + 1, area.bottom + 1);
        }
        DrawPicture(dc, image_, onSheet(layout_.image), onSheet(layout_.visible));
    }

private:
    static constexpr int kClientWidth = 660;
    static constexpr int kClientHeight = 444;
    static constexpr gfx::Rect kPreviewBox{240, 12, 648, 398};
    ui::skin::SkinFrame frame_;
    static constexpr char kNoPrinterText[] =
        "No printer is installed.\n\nAdd a printer in the system's printer settings, then print again.";

    void CreateControls() {
        HWND h = hwnd_;
        printerLabel_ = std::make_unique<ui::Label>(ui::CreateArgs{h, {12, 14, 228, 30}, "Printer:"});
        printerList_ = std::make_unique<ComboList>(ui::CreateArgs{h, {12, 32, 228, 232}, ""});
        orientationLabel_ = std::make_unique<ui::Label>(ui::CreateArgs{h, {12, 68, 228, 84}, "Orientation"});
        portrait_ = std::make_unique<ui::RadioButton>(ui::CreateArgs{h, {20, 86, 110, 106}, "Portrait"}, true);
        landscape_ = std::make_unique<ui::RadioButton>(ui::CreateArgs{h, {114, 86, 228, 106}, "Landscape"});
        placementLabel_ = std::make_unique<ui::Label>(ui::CreateArgs{h, {12, 118, 228, 134}, "Placement"});
        // The order of these names must match PrintPlacement, since ChosenPlacement casts the
        // button index straight to it.
        const char* names[] = {"Centred", "Fit to page", "Original size", "Custom scale"};
        for (int i = 0; i < 4; ++i) {
            placement_[i] = std::make_unique<ui::RadioButton>(
                ui::CreateArgs{h, {20, 136 + 22 * i, 120, 156 + 22 * i}, names[i]}, i == 0);
            placement_[i]->OnClick = [this] { Relayout(); };
        }
        scale_ = std::make_unique<ui::Edit>(
            ui::CreateArgs{h, {124, 200, 172, 222}, "100", ES_RIGHT, WS_EX_CLIENTEDGE});
        percentLabel_ = std::make_unique<ui::Label>(ui::CreateArgs{h, {176, 204, 228, 220}, "%"});
        marginLabel_ = std::make_unique<ui::Label>(ui::CreateArgs{h, {12, 240, 120, 256}, "Margins (mm):"});
        margin_ = std::make_unique<ui::Edit>(
            ui::CreateArgs{h, {124, 236, 172, 258}, "10", ES_RIGHT, WS_EX_CLIENTEDGE});
        status_ = std::make_unique<ui::Label>(ui::CreateArgs{h, {12, 272, 228, 392}, ""});
        print_ = std::make_unique<ui::Button>(ui::CreateArgs{h, {460, 408, 550, 434}, "Print", BS_DEFPUSHBUTTON});
        cancel_ = std::make_unique<ui::Button>(ui::CreateArgs{h, {558, 408, 648, 434}, "Cancel"});

        // Grouping: a new group starts after each radio group.
        SetWindowLongA(scale_->Handle(), GWL_STYLE, GetWindowLongA(scale_->Handle(), GWL_STYLE) | WS_GROUP);
        SetWindowLongA(placementLabel_->Handle(), GWL_STYLE,
                       GetWindowLongA(placementLabel_->Handle(), GWL_STYLE) | WS_GROUP);
        portrait_->SetChecked(true);
        // The starting placement is Fit to page.
        placement_[static_cast<int>(PrintPlacement::FitToPage)]->SetChecked(true);

        // The printer and orientation change the page, so they re-read the printer; placement,
        // scale and margins change only the layout.
        printerList_->OnChange = [this] { ReadPrinter(); };
        portrait_->OnClick = [this] { ReadPrinter(); };
        landscape_->OnClick = [this] { ReadPrinter(); };
        scale_->OnChange = [this] { Relayout(); };
        margin_->OnChange = [this] { Relayout(); };
        print_->OnClick = [this] { PrintNow(); };
        cancel_->OnClick = [this] { Close(); };
    }

    // Hides every control except the status label and the cancel button, which becomes Close.
    void ShowNoPrinter() {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 printerLabel_.get(), printerList_.get(), orientationLabel_.get(), portrait_.get(), landscape_.get(),
                 placementLabel_.get(), scale_.get(), percentLabel_.get(), marginLabel_.get(), margin_.get(),
                 print_.get()})
            c->SetVisible(false);
        for (auto& p : placement_) p->SetVisible(false);
        status_->SetText("No printer is installed.");
        cancel_->SetText("Close");
    }

    // Returns an empty name when nothing is selected, since CB_GETCURSEL then gives -1.
    std::string ChosenPrinter() const {
        const int i = printerList_->Selected();
        return i >= 0 && i < static_cast<int>(printers_.size()) ? printers_[static_cast<size_t>(i)] : "";
    }

    // A device context for the chosen printer with the chosen orientation.
    ui::MemoryDcHandle OpenPrinterDc(bool forPrinting) {
        const std::string name = ChosenPrinter();
        const auto* mode = deviceMode_.empty() ? nullptr : reinterpret_cast<const DEVMODEA*>(deviceMode_.data());
        // An information context can answer GetDeviceCaps but cannot draw, so it serves the
        // preview; printing needs a full DC.
        return ui::MemoryDcHandle(forPrinting ? CreateDCA("WINSPOOL", name.c_str(), nullptr, mode)
                                              : CreateICA("WINSPOOL", name.c_str(), nullptr, mode));
    }

    // page_ is reset before it is read, so a printer that cannot be opened leaves a zero paper
    // width, which Relayout reports as not answering.
    void ReadPrinter() {
        deviceMode_ = DeviceModeFor(hwnd_, ChosenPrinter(), landscape_->Checked());
        page_ = PrintPage{};
        if (ui::MemoryDcHandle ic = OpenPrinterDc(false)) {
            page_ = PageOf(ic.Get());
        }
        Relayout();
    }

    // The first checked button wins; if none is checked, Fit to page is used.
    PrintPlacement ChosenPlacement() const {
        for (int i = 0; i < 4; ++i)
            if (placement_[i]->Checked()) return static_cast<PrintPlacement>(i);
        return PrintPlacement::FitToPage;
    }

    void Relayout() {
        // The guard covers the no-printer state and calls made while the controls are still being
        // created.
        if (printers_.empty() || !scale_ || !margin_) return;
        const PrintPlacement placement = ChosenPlacement();
        scale_->SetEnabled(placement == PrintPlacement::CustomScale);
        PrintRequest request;
        request.placement = placement;
        request.imageWidth = image_.Width();
        request.imageHeight = image_.Height();
        const auto margin = ParseWholeNumber(margin_->Text(), 0, kMaxMarginMm);
        const auto scale = ParseWholeNumber(scale_->Text(), kMinScalePercent, kMaxScalePercent);
        // Problems are checked in order (unknown page, then margins, then scale), so only the
        // first is shown.
        if (page_.paperWidth <= 0) {
            layout_ = PrintLayout{"The printer does not answer.", {}, {}, {}};
        } else if (!margin) {
            layout_ = PrintLayout{"Margins must be a whole number of millimetres from 0 to " +
                                      std::to_string(kMaxMarginMm) + ".", {}, {}, {}};
        } else if (placement == PrintPlacement::CustomScale && !scale) {
            layout_ = PrintLayout{"The scale must be a whole number from " + std::to_string(kMinScalePercent) +
                                      " to " + std::to_string(kMaxScalePercent) + ".", {}, {}, {}};
        } else {
            request.marginMm = *margin;
            // The scale is only checked for Custom scale; otherwise a field that does not parse
            // falls back to 100.
            request.scalePercent = scale ? *scale : 100;
            layout_ = ComputePrintLayout(page_, request);
        }
        if (layout_.Ok()) {
            // The printed size comes from the image rectangle in device pixels and the device
            // resolution: 2400 pixels at 600 dpi is 4 inches, shown as 102 mm.
            const double inchW = static_cast<double>(layout_.image.Width()) / page_.dpiX;
            const double inchH = static_cast<double>(layout_.image.Height()) / page_.dpiY;
            char text[160];
            snprintf(text, sizeof text, "Picture: %d x %d pixels\nPrinted size: %.0f x %.0f mm", image_.Width(),
                     image_.Height(), inchW * 25.4, inchH * 25.4);
            status_->SetText(text);
        } else {
            status_->SetText(layout_.error);
        }
        // Print is enabled only for a valid layout, and PrintNow checks again before printing.
        print_->SetEnabled(layout_.Ok());
        InvalidateRect(hwnd_, nullptr, FALSE);
    }

    // Prints one page on a fresh DC with the current DEVMODE, then closes the dialog with Ok.
    // Failures to open the printer, start the job or finish the page throw runtime_error.
    void PrintNow() {
        if (!layout_.Ok()) return;
        ui::MemoryDcHandle dc = OpenPrinterDc(true);
        if (!dc) throw std::runtime_error("The printer \"" + ChosenPrinter() + "\" cannot be opened.");
        DOCINFOA doc{};
        doc.cbSize = sizeof doc;
        doc.lpszDocName = ProductTitle;
        if (StartDocA(dc.Get(), &doc) <= 0)
            throw std::runtime_error("The printer \"" + ChosenPrinter() + "\" did not accept the job.");
        StartPage(dc.Get());
        // Device coordinates start at the printable corner, not the paper's.
        const RECT place = ToRect(layout_.image.Offset(-page_.printableLeft, -page_.printableTop));
        // The clip is shifted the same way, so only the visible part of the picture is printed.
        const RECT clip = ToRect(layout_.visible.Offset(-page_.printableLeft, -page_.printableTop));
        DrawPicture(dc.Get(), image_, place, clip);
        // EndPage's result is kept before EndDoc, so the job is still ended when the page failed.
        const bool ended = EndPage(dc.Get()) > 0;
        EndDoc(dc.Get());
        if (!ended) throw std::runtime_error("The printer \"" + ChosenPrinter() + "\" failed to print the page.");
        SetModalResult(ui::ModalResult::Ok);
    }

    const gfx::Bitmap24& image_;
    std::vector<std::string> printers_;
    // The driver's DEVMODE bytes, private data included; when empty, the driver defaults are used.
    std::vector<BYTE> deviceMode_;
    // Page geometry in device pixels; a paper width of 0 means the printer did not answer.
    PrintPage page_;
    PrintLayout layout_;

    std::unique_ptr<ui::Label> printerLabel_, orientationLabel_, placementLabel_, percentLabel_, marginLabel_, status_;
    std::unique_ptr<ComboList> printerList_;
    std::unique_ptr<ui::RadioButton> portrait_, landscape_, placement_[4];
    std::unique_ptr<ui::Edit> scale_, margin_;
    std::unique_ptr<ui::Button> print_, cancel_;
};

}  // namespace

void PrintImage(HWND owner, const gfx::Bitmap24& image) {
    const gfx::Bitmap24 copy = image;  // the dialog works on its own copy
    // The copy is declared before the dialog, so it is destroyed after it and the dialog's
    // reference stays valid.
    TPrintPreview dialog(owner, copy);
    dialog.ShowModal();
}
