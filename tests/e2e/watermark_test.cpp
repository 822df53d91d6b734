// The watermark: stored captures carry it as Mark.ini says, and its editor "Water Mark".
#include <windows.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include "app/menu_ids.h"
#include "effects/mark_form_ids.h"
#include "gfx/bitmap32.h"
#include "tests/e2e/capture_session.h"

using namespace e2e;

namespace {

constexpr gfx::Color kRed = gfx::MakeColor(255, 0, 0);

// 40 x 20: the left half opaque red, the right half fully transparent green.
gfx::Bitmap32 HalfTransparentPicture() {
    gfx::Bitmap32 p(40, 20);
    p.FillRect({0, 0, 20, 20}, kRed, 255);
    p.FillRect({20, 0, 40, 20}, gfx::MakeColor(0, 255, 0), 0);
    return p;
}

// Writes a PNG with alpha through WIC.
bool WritePng(const std::string& path, const gfx::Bitmap32& picture) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* factory = nullptr;
    bool ok = false;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(&factory)))) {
        IWICStream* stream = nullptr;
        IWICBitmapEncoder* encoder = nullptr;
        IWICBitmapFrameEncode* frame = nullptr;
        std::wstring wide(path.begin(), path.end());
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
        ok = SUCCEEDED(factory->CreateStream(&stream)) &&
             SUCCEEDED(stream->InitializeFromFilename(wide.c_str(), GENERIC_WRITE)) &&
             SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
             SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
             SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
             SUCCEEDED(frame->SetSize(picture.Width(), picture.Height())) &&
             SUCCEEDED(frame->SetPixelFormat(&format)) && IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA) &&
             SUCCEEDED(frame->WritePixels(picture.Height(), picture.Stride(), static_cast<UINT>(picture.ByteSize()),
                                          const_cast<BYTE*>(picture.Data()))) &&
             SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
        if (frame) frame->Release();
        if (encoder) encoder->Release();
        if (stream) stream->Release();
        factory->Release();
    }
    return ok;
}

void WriteMark(const ProgramFolder& folder, const std::vector<std::tuple<const char*, const char*, std::string>>& keys) {
    for (const auto& [section, key, value] : keys) folder.WriteIni("Mark.ini", section, key, value);
}

// Bounding box of the pixels that satisfy `pick`; empty when none does.
RECT BoxOf(const gfx::Bitmap24& b, const std::function<bool(gfx::Color)>& pick) {
    RECT r{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (pick(b.GetPixel(x, y))) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

bool StrongBlue(gfx::Color c) { return gfx::BlueOf(c) >= 200 && gfx::RedOf(c) <= 60 && gfx::GreenOf(c) <= 60; }

// A click in the middle of a control, with the pointer settled first.
void ClickControl(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    MoveMouse(x, y);
    Pause(150);
    Click(x, y);
}

bool Checked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }
// A control's text; WM_GETTEXT reaches an edit control of another process.
std::string TextOf(HWND control) {
    char buffer[1024] = {};
    SendMessageA(control, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}
std::string TextOf(HWND dialog, int id) { return TextOf(GetDlgItem(dialog, id)); }

// Opens the editor the way its menu item does.
HWND OpenEditor(CaptureSession& s) {
    Choose(s.Pid(), kIdAddWatermark);
    HWND editor = WaitForWindow(s.Pid(), "PixmoorMarkForm", 10000);
    // The dialog fades in: wait until it takes clicks.
    if (editor) WaitFor([&] { return IsWindowEnabled(editor) && GetForegroundWindow() == editor; }, 5000);
    Pause(300);
    return editor;
}

BOOL CALLBACK FirstVisibleEdit(HWND child, LPARAM found) {
    if (WindowClass(child) != "Edit" || !IsWindowVisible(child)) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

// Chooses `path` in the open-picture dialog: its file name typed in, then "Open".
bool ChooseInOpenDialog(CaptureSession& s, HWND editor, const std::string& path) {
    HWND dialog = nullptr;
    if (!WaitFor([&] {
            for (HWND w : WindowsOfProcess(s.Pid(), "#32770"))
                if (GetWindow(w, GW_OWNER) == editor) dialog = w;
            return dialog != nullptr;
        }))
        return false;
    HWND name = nullptr;
    EnumChildWindows(dialog, &FirstVisibleEdit, reinterpret_cast<LPARAM>(&name));
    if (!name) return false;
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    return ClickDialogButton(dialog, "Open");
}

bool EditorGone(CaptureSession& s) {
    return WaitFor([&] { return WindowsOfProcess(s.Pid(), "PixmoorMarkForm").empty(); });
}

}  // namespace

TEST(Watermark, CapturesCarryThePictureAndTextWhereTheSettingsPutThem) {
    CaptureSession s(CaptureOptions{.output = 2, .format = 2});
    const std::string picturePath = s.Folder().File("mark.png");
    ASSERT_TRUE(WritePng(picturePath, HalfTransparentPicture()));
    // Once at the top-left corner, 10 pixels in; the text "I" above the picture. The stored
    // face index is past the installed faces: the first face draws the text.
    WriteMark(s.Folder(), {{"Other", "WaterMark", "1"},
                           {"Position", "Position", "0"},
                           {"Position", "Single", "1"},
                           {"Position", "X", "10"},
                           {"Position", "Y", "10"},
                           {"Text", "Enabled", "1"},
                           {"Text", "Text", "I"},
                           {"Text", "FontName", "99999"},
                           {"Text", "FontSize", "28"},
                           {"Text", "FontStyle", "1"},
                           {"Text", "FontColor", std::to_string(0xFF0000)},
                           {"Text", "Opacity", "100"},
                           {"Image", "Enabled", "1"},
                           {"Image", "FileName", picturePath},
                           {"Image", "Size", "100"},
                           {"Image", "Position", "1"},
                           {"Image", "Opacity", "100"}});
    s.Start();
    s.Request(0);
    ASSERT_TRUE(s.WaitImage("1.png")) << SaveScreenshot("watermark-single");
    const gfx::Bitmap24 stored = LoadImageFile(s.ImagePath("1.png"));
    const gfx::Bitmap24 screen = GrabScreen();
    ASSERT_EQ(stored.Width(), screen.Width());
    ASSERT_EQ(stored.Height(), screen.Height());

    // The opaque half of the picture, exactly, 10 pixels from the left; the text above it.
    const RECT red = BoxOf(stored, [](gfx::Color c) { return c == kRed; });
    EXPECT_EQ(red.left, 10);
    EXPECT_EQ(red.right - red.left, 20);
    EXPECT_EQ(red.bottom - red.top, 20);
    const RECT text = BoxOf(stored, StrongBlue);
    ASSERT_LT(text.left, text.right) << "no text in the capture";
    EXPECT_EQ(FindMessageBox(s.Pid()), nullptr);
    EXPECT_GE(text.top, 10);
    EXPECT_LE(text.bottom, red.top);
    EXPECT_NEAR((text.left + text.right) / 2.0, 30.0, 4.0);  // centred on the picture
    // The transparent half lets the screen through; away from the block nothing changed.
    const gfx::Rect clear{30, static_cast<int>(red.top), 50, static_cast<int>(red.bottom)};
    EXPECT_EQ(CountDifferentPixels(stored.Crop(clear), screen.Crop(clear)), 0);
    const gfx::Rect rest{100, 0, screen.Width(), screen.Height()};
    EXPECT_EQ(CountDifferentPixels(stored.Crop(rest), screen.Crop(rest)), 0);

    // Tiled, picture only: the red halves repeat every 40 x 20 from the corner, edge to edge.
    WriteMark(s.Folder(), {{"Position", "Single", "0"}, {"Position", "X", "0"}, {"Position", "Y", "0"},
                           {"Text", "Enabled", "0"}});
    s.Request(0);
    ASSERT_TRUE(s.WaitImage("2.png")) << SaveScreenshot("watermark-tiled");
    const gfx::Bitmap24 tiled = LoadImageFile(s.ImagePath("2.png"));
    ASSERT_EQ(tiled.Width(), screen.Width());
    ASSERT_EQ(tiled.Height(), screen.Height());
    int wrong = 0;
    for (int y = 0; y < tiled.Height(); ++y)
        for (int x = 0; x < tiled.Width(); ++x) {
            const gfx::Color expected = x % 40 < 20 ? kRed : screen.GetPixel(x, y);
            if (tiled.GetPixel(x, y) != expected) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(Watermark, EditorShowsTheDefaultsWithoutMarkIniAndOkSavesWhatWasChosen) {
    CaptureSession s(CaptureOptions{});
    s.Start();
    HWND editor = OpenEditor(s);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(WindowCaption(editor), "Water Mark");
    EXPECT_FALSE(Checked(ChildByCaption(editor, "Add Water Mark to video")));
    EXPECT_TRUE(Checked(ChildByCaption(editor, "Tile")));
    EXPECT_FALSE(Checked(ChildByCaption(editor, "Single")));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Checked(GetDlgItem(editor, kMarkIdPosition0 + i)), i == 0) << i;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Checked(GetDlgItem(editor, kMarkIdAlign0 + i))) << i;
    EXPECT_EQ(TextOf(editor, kMarkIdStepX), "0");
    EXPECT_EQ(TextOf(editor, kMarkIdStepY), "0");
    for (int id : {kMarkIdImageOpacity, kMarkIdTextOpacity, kMarkIdFrameOpacity}) EXPECT_EQ(TextOf(editor, id), "0") << id;
    EXPECT_EQ(TextOf(editor, kMarkIdSize), "10");
    EXPECT_EQ(TextOf(editor, kMarkIdText), "0");
    EXPECT_EQ(TextOf(editor, kMarkIdPath), "Default");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(editor, kMarkIdStepX)));  // the groups wait for the main box

    // Cancel writes nothing.
    ClickControl(ChildByCaption(editor, "Cancel"));
    ASSERT_TRUE(EditorGone(s));
    EXPECT_FALSE(s.Folder().Exists("Mark.ini"));

    // Switched on with text and picture, single, two lines of text: OK stores them.
    editor = OpenEditor(s);
    ASSERT_NE(editor, nullptr);
    ClickControl(ChildByCaption(editor, "Add Water Mark to video"));
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(GetDlgItem(editor, kMarkIdStepX)) != FALSE; }));
    ClickControl(ChildByCaption(editor, "Image"));
    ClickControl(ChildByCaption(editor, "Text"));
    ClickControl(ChildByCaption(editor, "Single"));
    ClickControl(GetDlgItem(editor, kMarkIdPosition0 + 4));
    EXPECT_TRUE(WaitFor([&] { return Checked(GetDlgItem(editor, kMarkIdPosition0 + 4)); }));
    EXPECT_FALSE(Checked(GetDlgItem(editor, kMarkIdPosition0)));  // one position at a time
    HWND memo = GetDlgItem(editor, kMarkIdText);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(memo) != FALSE; }));
    ClickControl(memo);
    PressKeys({VK_CONTROL, 'A'});
    for (WORD key : {WORD('A'), WORD('B'), WORD(VK_RETURN), WORD('C'), WORD('D')}) PressKeys({key});
    ASSERT_TRUE(WaitFor([&] { return TextOf(memo) == "ab\r\ncd"; })) << TextOf(memo);
    SaveScreenshot("watermark_editor");
    ClickControl(ChildByCaption(editor, "OK"));
    ASSERT_TRUE(EditorGone(s));
    EXPECT_EQ(s.Folder().ReadIni("Mark.ini", "Other", "WaterMark"), "1");
    EXPECT_EQ(s.Folder().ReadIni("Mark.ini", "Position", "Single"), "1");
    EXPECT_EQ(s.Folder().ReadIni("Mark.ini", "Position", "Position"), "4");
    EXPECT_EQ(s.Folder().ReadIni("Mark.ini", "Image", "FileName"), "Default");

    // Reopened: only the first line of the text came back.
    editor = OpenEditor(s);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(TextOf(editor, kMarkIdText), "ab");
    EXPECT_TRUE(Checked(ChildByCaption(editor, "Single")));
    EXPECT_TRUE(Checked(GetDlgItem(editor, kMarkIdPosition0 + 4)));

    // Reset brings the stored choice back.
    ClickControl(GetDlgItem(editor, kMarkIdPosition0 + 7));
    ASSERT_TRUE(WaitFor([&] { return Checked(GetDlgItem(editor, kMarkIdPosition0 + 7)); }));
    ClickControl(ChildByCaption(editor, "Reset"));
    EXPECT_TRUE(WaitFor([&] { return Checked(GetDlgItem(editor, kMarkIdPosition0 + 4)); }));
    EXPECT_FALSE(Checked(GetDlgItem(editor, kMarkIdPosition0 + 7)));

    // An emptied text box gets a space back: the text part never draws nothing.
    memo = GetDlgItem(editor, kMarkIdText);
    ClickControl(memo);
    PressKeys({VK_CONTROL, 'A'});
    PressKeys({VK_DELETE});
    EXPECT_TRUE(WaitFor([&] { return TextOf(memo) == " "; })) << TextOf(memo);
    ClickControl(ChildByCaption(editor, "Cancel"));
    EXPECT_TRUE(EditorGone(s));
}

// The border comes first and the watermark goes on the bordered picture: anchored at the
// top-left corner, the picture covers the margin, not the capture's own corner.
TEST(Watermark, GoesOnAfterTheBorder) {
    CaptureSession s(CaptureOptions{.output = 2, .format = 2});
    const std::string picturePath = s.Folder().File("mark.png");
    ASSERT_TRUE(WritePng(picturePath, HalfTransparentPicture()));
    const gfx::Color margin = gfx::MakeColor(10, 200, 30);
    s.Folder().WriteIni("frame.ini", "Other", "Enabled", "1");
    s.Folder().WriteIni("frame.ini", "Bolder", "Back Size", "6");
    s.Folder().WriteIni("frame.ini", "Bolder", "Back Color", std::to_string(margin));
    WriteMark(s.Folder(), {{"Other", "WaterMark", "1"},
                           {"Position", "Single", "1"},
                           {"Image", "Enabled", "1"},
                           {"Image", "FileName", picturePath},
                           {"Image", "Size", "100"},
                           {"Image", "Opacity", "100"}});
    s.Start();
    s.Request(0);
    ASSERT_TRUE(s.WaitImage("1.png")) << SaveScreenshot("watermark-after-border");
    const gfx::Bitmap24 stored = LoadImageFile(s.ImagePath("1.png"));
    const gfx::Bitmap24 screen = GrabScreen();
    ASSERT_EQ(stored.Width(), screen.Width() + 12);
    ASSERT_EQ(stored.Height(), screen.Height() + 12);
    const RECT red = BoxOf(stored, [](gfx::Color c) { return c == kRed; });
    EXPECT_EQ(red.left, 0);
    EXPECT_EQ(red.top, 0);
    EXPECT_EQ(red.right, 20);
    EXPECT_EQ(red.bottom, 20);
    EXPECT_EQ(stored.GetPixel(30, 3), margin);  // the transparent half over the margin
    EXPECT_EQ(stored.GetPixel(30, 10), screen.GetPixel(24, 4));  // and over the capture
}

// "Open" with a file that is no picture: a clear message, and the picture and path stay; a
// real picture then replaces them.
TEST(Watermark, EditorReportsAnUndecodableFileAndKeepsThePicture) {
    CaptureSession s(CaptureOptions{});
    s.Folder().WriteText("broken.png", "this is not a picture");
    const std::string picturePath = s.Folder().File("mark.png");
    ASSERT_TRUE(WritePng(picturePath, HalfTransparentPicture()));
    WriteMark(s.Folder(), {{"Other", "WaterMark", "1"}, {"Image", "Enabled", "1"}, {"Image", "Opacity", "100"}});
    s.Start();
    HWND editor = OpenEditor(s);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(TextOf(editor, kMarkIdPath), "Default");
    const gfx::Bitmap24 before = GrabScreen();

    ClickControl(ChildByCaption(editor, "Open"));
    ASSERT_TRUE(ChooseInOpenDialog(s, editor, s.Folder().File("broken.png")));
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (HWND w : WindowsOfProcess(s.Pid(), "#32770"))
            if (DialogText(w).find("Cannot read the picture") != std::string::npos) box = w;
        return box != nullptr;
    })) << SaveScreenshot("watermark-undecodable");
    EXPECT_NE(DialogText(box).find("broken.png"), std::string::npos);
    ClickDialogButton(box, "OK");
    ASSERT_TRUE(WaitFor([&] { return FindMessageBox(s.Pid()) == nullptr; }));
    EXPECT_EQ(TextOf(editor, kMarkIdPath), "Default");

    ClickControl(ChildByCaption(editor, "Open"));
    ASSERT_TRUE(ChooseInOpenDialog(s, editor, picturePath));
    EXPECT_TRUE(WaitFor([&] { return TextOf(editor, kMarkIdPath) == picturePath; }));
    // The preview shows the new picture: some of it differs from before.
    RECT r;
    GetWindowRect(editor, &r);
    EXPECT_TRUE(WaitFor([&] {
        const gfx::Rect area{r.left, r.top, r.right, r.bottom};
        return CountDifferentPixels(GrabScreen().Crop(area), before.Crop(area)) > 100;
    }));
    ClickControl(ChildByCaption(editor, "Cancel"));
    EXPECT_TRUE(EditorGone(s));
}
