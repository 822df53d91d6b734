/*
 * Takes the watermark's built-in picture and preview scene from the program's resources, and lists
 * the installed font faces. A missing picture resource yields an empty picture, and a sample that
 * cannot be loaded yields a blank 320 x 240 picture. The face list is gathered through an
 * enumeration callback into a set ordered without regard to case, so each face comes back once.
 */
#include "effects/watermark_assets.h"

#include <windows.h>

#include <algorithm>
#include <set>

#include "ui/dib.h"
#include "ui/handles.h"
#include "ui/image_file.h"

gfx::Bitmap32 LoadDefaultWatermarkPicture() {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, "logo", MAKEINTRESOURCEA(10));  // RT_RCDATA
    // With no "logo" resource the picture is empty rather than an error.
    if (!found) return {};
    HGLOBAL data = LoadResource(module, found);
    const void* bytes = data ? LockResource(data) : nullptr;
    return ui::DecodeImageWithAlpha(bytes, SizeofResource(module, found));
}

gfx::Bitmap24 LoadWatermarkSample() {
    ui::BitmapHandle bitmap(static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), "MARKSAMPLE", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP info{};
    // If the bitmap cannot be loaded or its size read, a blank 320 x 240 picture stands in for the
    // scene.
    if (!bitmap || !GetObjectA(bitmap.Get(), sizeof info, &info)) return gfx::Bitmap24(320, 240);
    ui::MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    ui::SelectScope select(dc.Get(), bitmap.Get());
    return ui::CopyFromDc(dc.Get(), 0, 0, info.bmWidth, info.bmHeight);
}

namespace {

// Orders with lstrcmpiA, so "Arial" and "ARIAL" are one set entry.
struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const { return lstrcmpiA(a.c_str(), b.c_str()) < 0; }
};

int CALLBACK AddFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM target) {
    // Vertical faces ("@Name") are of no use for a watermark line.
    if (font->lfFaceName[0] != '@') reinterpret_cast<std::set<std::string, NoCase>*>(target)->insert(font->lfFaceName);
    // Returning nonzero keeps the enumeration going over every face.
    return 1;
}

}  // namespace

std::vector<std::string> InstalledFontFaces() {
    std::set<std::string, NoCase> faces;
    ui::WindowDc screen(nullptr);
    LOGFONTA query{};
    query.lfCharSet = DEFAULT_CHARSET;
    // DEFAULT_CHARSET with an empty face name reports each face once per character set it
    // supports, and the set keeps one copy.
    EnumFontFamiliesExA(screen.Get(), &query, &AddFace, reinterpret_cast<LPARAM>(&faces), 0);
    return {faces.begin(), faces.end()};
}
