#include "ui/image_file.h"

#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/bmp_file.h"
#include "gfx/png_writer.h"
#include "ui/background_work.h"
#include "ui/handles.h"
#include "ui/wide_string.h"

namespace ui {
namespace {

// COM for the calling thread, for as long as the scope lasts (harmless when already on).
class ComScope {
public:
    ComScope() : hr_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() { if (SUCCEEDED(hr_)) CoUninitialize(); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT hr_;
};

ComPtr<IWICImagingFactory> Factory() {
    ComPtr<IWICImagingFactory> factory;
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                     factory.PutVoid());
    return factory;
}

const GUID& ContainerFor(gfx::ImageFormat format) {
    switch (format) {
        case gfx::ImageFormat::Jpeg: return GUID_ContainerFormatJpeg;
        case gfx::ImageFormat::Png: return GUID_ContainerFormatPng;
        case gfx::ImageFormat::Gif: return GUID_ContainerFormatGif;
        case gfx::ImageFormat::Bmp: break;
    }
    return GUID_ContainerFormatBmp;
}

// Encodes into an open stream; false on any failure.
bool Encode(IWICImagingFactory* factory, IWICStream* stream, const gfx::Bitmap24& picture, gfx::ImageFormat format) {
    ComPtr<IWICBitmapEncoder> encoder;
    if (FAILED(factory->CreateEncoder(ContainerFor(format), nullptr, encoder.Put()))) return false;
    if (FAILED(encoder->Initialize(stream, WICBitmapEncoderNoCache))) return false;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    if (FAILED(encoder->CreateNewFrame(frame.Put(), options.Put()))) return false;
    if (FAILED(frame->Initialize(options.Get()))) return false;
    const UINT w = static_cast<UINT>(picture.Width());
    const UINT h = static_cast<UINT>(picture.Height());
    if (FAILED(frame->SetSize(w, h))) return false;
    // A WIC bitmap holds a copy of the pixels: made only where a conversion needs one (a GIF's
    // palette, an encoder wanting another layout), so a tall picture is not copied for nothing.
    auto source = [&](ComPtr<IWICBitmap>& out) {
        return SUCCEEDED(factory->CreateBitmapFromMemory(w, h, GUID_WICPixelFormat24bppBGR,
                                                         static_cast<UINT>(picture.Stride()),
                                                         static_cast<UINT>(picture.ByteSize()),
                                                         const_cast<BYTE*>(picture.Data()), out.Put()));
    };
    if (format == gfx::ImageFormat::Gif) {
        ComPtr<IWICBitmap> pixels;
        if (!source(pixels)) return false;
        ComPtr<IWICPalette> palette;
        if (FAILED(factory->CreatePalette(palette.Put()))) return false;
        if (FAILED(palette->InitializeFromBitmap(pixels.Get(), 256, FALSE))) return false;
        ComPtr<IWICFormatConverter> converter;
        if (FAILED(factory->CreateFormatConverter(converter.Put()))) return false;
        if (FAILED(converter->Initialize(pixels.Get(), GUID_WICPixelFormat8bppIndexed, WICBitmapDitherTypeNone,
                                         palette.Get(), 0.0, WICBitmapPaletteTypeCustom)))
            return false;
        WICPixelFormatGUID pf = GUID_WICPixelFormat8bppIndexed;
        if (FAILED(frame->SetPixelFormat(&pf))) return false;
        if (FAILED(frame->SetPalette(palette.Get()))) return false;
        if (FAILED(frame->WriteSource(converter.Get(), nullptr))) return false;
    } else {
        WICPixelFormatGUID pf = GUID_WICPixelFormat24bppBGR;
        if (FAILED(frame->SetPixelFormat(&pf))) return false;
        if (!IsEqualGUID(pf, GUID_WICPixelFormat24bppBGR)) {
            // The encoder wants another layout: let WIC convert.
            ComPtr<IWICBitmap> pixels;
            if (!source(pixels) || FAILED(frame->WriteSource(pixels.Get(), nullptr))) return false;
        } else if (FAILED(frame->WritePixels(h, static_cast<UINT>(picture.Stride()), static_cast<UINT>(picture.ByteSize()),
                                             const_cast<BYTE*>(picture.Data())))) {
            return false;
        }
    }
    if (FAILED(frame->Commit())) return false;
    return SUCCEEDED(encoder->Commit());
}

// Writes all of `bytes` to a new file at `path`; false when it cannot be created or filled.
bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    KernelHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        file.Release();
        return false;
    }
    DWORD done = 0;
    return WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size();
}

// A temporary name in the same folder, so the final rename cannot cross volumes: the name
// with a suffix, or a short one when the suffix would pass the path limit; empty when neither fits.
std::string TemporaryNameFor(const std::string& path) {
    const std::string suffix = "." + std::to_string(GetCurrentProcessId()) + ".tmp";
    if (path.size() + suffix.size() < MAX_PATH) return path + suffix;
    const std::string folder = path.substr(0, path.find_last_of("\\/") + 1);
    const std::string shortName = folder + "~" + suffix.substr(1);
    return shortName.size() < MAX_PATH && shortName.size() < path.size() ? shortName : "";
}

// The first frame of a decoder as a straight-alpha BGRA source, and its size; null when it
// cannot be read.
ComPtr<IWICFormatConverter> FirstFrameBgra(IWICImagingFactory* factory, IWICBitmapDecoder* decoder, UINT& w,
                                           UINT& h) {
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, frame.Put()))) return {};
    // Through 32-bit BGRA: palette GIFs do not convert to 24-bit directly everywhere.
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(converter.Put()))) return {};
    if (FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return {};
    if (FAILED(converter->GetSize(&w, &h)) || w == 0 || h == 0) return {};
    return converter;
}

ComPtr<IWICBitmapDecoder> FileDecoder(IWICImagingFactory* factory, const std::string& path) {
    ComPtr<IWICBitmapDecoder> decoder;
    factory->CreateDecoderFromFilename(Wide(path).c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                       decoder.Put());
    return decoder;
}

gfx::Bitmap32 DecodeWithAlpha(IWICImagingFactory* factory, IWICBitmapDecoder* decoder) {
    UINT w = 0, h = 0;
    ComPtr<IWICFormatConverter> source = FirstFrameBgra(factory, decoder, w, h);
    if (!source) return {};
    // Throws PictureTooLarge before allocating a picture it cannot hold.
    gfx::Bitmap32 out(static_cast<int>(std::min<UINT>(w, 0x7FFFFFFF)), static_cast<int>(std::min<UINT>(h, 0x7FFFFFFF)));
    if (FAILED(source->CopyPixels(nullptr, static_cast<UINT>(out.Stride()), static_cast<UINT>(out.ByteSize()),
                                  out.Data())))
        return {};
    return out;
}

}  // namespace

void SaveImageFile(const gfx::Bitmap24& picture, const std::string& path, gfx::ImageFormat format) {
    if (picture.IsEmpty()) throw FileCreateError(path);
    const std::string temp = TemporaryNameFor(path);
    // Even a short temporary name would pass the path limit: the file is written in place.
    const std::string& target = temp.empty() ? path : temp;
    bool written = false;
    if (format == gfx::ImageFormat::Png || format == gfx::ImageFormat::Bmp) {
        // Our own encoders: much faster than the system's, and PNG compresses on several cores.
        // Every encoder runs on a worker while this thread keeps answering its messages.
        std::vector<std::uint8_t> bytes;
        RunWhileDispatching([&] {
            bytes = format == gfx::ImageFormat::Png ? gfx::EncodePng(picture) : gfx::EncodeBmp(picture);
        });
        written = WriteWholeFile(target, bytes);
    } else {
        RunWhileDispatching([&] {
            ComScope com;  // the worker's own apartment
            ComPtr<IWICImagingFactory> factory = Factory();
            ComPtr<IWICStream> stream;
            if (factory && SUCCEEDED(factory->CreateStream(stream.Put())) &&
                SUCCEEDED(stream->InitializeFromFilename(Wide(target).c_str(), GENERIC_WRITE)))
                written = Encode(factory.Get(), stream.Get(), picture, format);
        });  // the stream closes the file as the worker ends
    }
    if (written && (temp.empty() ||
                    MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)))
        return;
    DeleteFileA(target.c_str());
    throw FileCreateError(path);
}

void SaveImageFile(const gfx::Bitmap24& picture, const std::string& path) {
    SaveImageFile(picture, path, gfx::ImageFormatForExtension(gfx::ExtensionOf(path)));
}

gfx::Bitmap24 LoadImageFile(const std::string& path) {
    ComScope com;
    ComPtr<IWICImagingFactory> factory = Factory();
    if (!factory) return {};
    ComPtr<IWICBitmapDecoder> decoder = FileDecoder(factory.Get(), path);
    if (!decoder) return {};
    UINT w = 0, h = 0;
    ComPtr<IWICFormatConverter> source = FirstFrameBgra(factory.Get(), decoder.Get(), w, h);
    if (!source) return {};
    // The picture's size is checked before anything is allocated (PictureTooLarge); rows are
    // converted one at a time, so no second picture-sized buffer is needed.
    gfx::Bitmap24 out(static_cast<int>(std::min<UINT>(w, 0x7FFFFFFF)), static_cast<int>(std::min<UINT>(h, 0x7FFFFFFF)));
    std::vector<BYTE> bgra(static_cast<size_t>(w) * 4);
    for (UINT y = 0; y < h; ++y) {
        const WICRect row{0, static_cast<INT>(y), static_cast<INT>(w), 1};
        if (FAILED(source->CopyPixels(&row, w * 4, static_cast<UINT>(bgra.size()), bgra.data()))) return {};
        const BYTE* s = bgra.data();
        std::uint8_t* d = out.Row(static_cast<int>(y));
        for (UINT x = 0; x < w; ++x) {
            d[3 * x] = s[4 * x];
            d[3 * x + 1] = s[4 * x + 1];
            d[3 * x + 2] = s[4 * x + 2];
        }
    }
    return out;
}

gfx::Bitmap32 LoadImageFileWithAlpha(const std::string& path) {
    ComScope com;
    ComPtr<IWICImagingFactory> factory = Factory();
    if (!factory) return {};
    ComPtr<IWICBitmapDecoder> decoder = FileDecoder(factory.Get(), path);
    return decoder ? DecodeWithAlpha(factory.Get(), decoder.Get()) : gfx::Bitmap32();
}

gfx::Bitmap32 DecodeImageWithAlpha(const void* bytes, std::size_t size) {
    ComScope com;
    ComPtr<IWICImagingFactory> factory = Factory();
    if (!factory || !bytes || size == 0) return {};
    ComPtr<IWICStream> stream;
    if (FAILED(factory->CreateStream(stream.Put())) ||
        FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)), static_cast<DWORD>(size))))
        return {};
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.Put())))
        return {};
    return DecodeWithAlpha(factory.Get(), decoder.Get());
}

}  // namespace ui
