/*
 * Builds, once, the list of (description, pattern) rows that the picture dialog's file filter
 * shows, in display order. The first row gathers one pattern per format from kCommon, and the
 * Camera RAW row takes its patterns from kRaw. Every other row names one format with each
 * extension it accepts.
 */
#include "effects/core/picture_filter.h"

namespace {

// Shared by the first row's description and its pattern, so the text shown and the patterns
// matched cannot differ.
constexpr char kCommon[] =
    "*.tif;*.gif;*.jpg;*.pcx;*.bmp;*.ico;*.cur;*.png;*.dcm;*.wmf;*.emf;*.tga;*.pxm;*.wbmp;*.jp2;*.j2k;*.dcx;*.crw;"
    "*.psd;*.iev;*.lyr;*.all;*.wdp;*.avi;*.mpg;*.wmv";
// Plays the same role for the Camera RAW row; *.crw also appears in kCommon.
constexpr char kRaw[] = "*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2";

}  // namespace

const std::vector<std::pair<std::string, std::string>>& WatermarkPictureFilter() {
    // A function-local static, initialised on the first call; the returned reference stays valid
    // for the rest of the program.
    static const std::vector<std::pair<std::string, std::string>> rows = {
        {std::string("\xE4\xB8\x80\xE8\x88\xAC\xE5\x9B\xBE\xE5\x83\x8F\xE6\x96\x87\xE4\xBB\xB6 (") + kCommon + ")", kCommon},
        {"\xE6\x89\x80\xE6\x9C\x89\xE6\x96\x87\xE4\xBB\xB6 (*.*)", "*.*"},
        {"TIFF Bitmap (*.tif;*.tiff;*.fax;*.g3n;*.g3f;*.xif)", "*.tif;*.tiff;*.fax;*.g3n;*.g3f;*.xif"},
        {"CompuServe Bitmap (*.gif)", "*.gif"},
        {"JPEG Bitmap (*.jpg;*.jpeg;*.jpe;*.jif)", "*.jpg;*.jpeg;*.jpe;*.jif"},
        {"PaintBrush (*.pcx)", "*.pcx"},
        {"Windows Bitmap (*.bmp;*.dib;*.rle)", "*.bmp;*.dib;*.rle"},
        {"Windows Icon (*.ico)", "*.ico"},
        {"Windows Cursor (*.cur)", "*.cur"},
        {"Portable Network Graphics (*.png)", "*.png"},
        {"DICOM Bitmap (*.dcm;*.dic;*.dicom)", "*.dcm;*.dic;*.dicom"},
        {"Windows Metafile (*.wmf)", "*.wmf"},
        {"Enhanced Windows Metafile (*.emf)", "*.emf"},
        {"Targa Bitmap (*.tga;*.targa;*.vda;*.icb;*.vst;*.pix)", "*.tga;*.targa;*.vda;*.icb;*.vst;*.pix"},
        {"Portable Pixmap, GrayMap, BitMap (*.pxm;*.ppm;*.pgm;*.pbm)", "*.pxm;*.ppm;*.pgm;*.pbm"},
        {"Wireless Bitmap (*.wbmp)", "*.wbmp"},
        {"JPEG2000 (*.jp2)", "*.jp2"},
        {"JPEG2000 Code Stream (*.j2k;*.jpc;*.j2c)", "*.j2k;*.jpc;*.j2c"},
        {"Multipage PCX (*.dcx)", "*.dcx"},
        {std::string("Camera RAW (") + kRaw + ")", kRaw},
        {"Photoshop PSD (*.psd)", "*.psd"},
        {"Vectorial objects (*.iev)", "*.iev"},
        {"Layers (*.lyr)", "*.lyr"},
        {"Layers and objects (*.all)", "*.all"},
        {"Microsoft HD Photo (*.wdp;*.hdp)", "*.wdp;*.hdp"},
        {"Windows\xE8\xA7\x86\xE9\xA2\x91 (*.avi)", "*.avi"},
        {"Mpeg (*.mpeg;*.mpg)", "*.mpeg;*.mpg"},
        {"Windows Media Video (*.wmv)", "*.wmv"},
    };
    return rows;
}
