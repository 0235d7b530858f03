#include "platform/win32/splash_picture.h"

#include <wincodec.h>

namespace platform::win32 {
namespace {

// Releases a COM interface when it goes out of scope.
template <typename Interface>
struct Com {
    Interface* pointer = nullptr;
    ~Com()
    {
        if (pointer)
            pointer->Release();
    }
    Interface** operator&() { return &pointer; }
    Interface* operator->() const { return pointer; }
};

HBITMAP decode(HINSTANCE instance, int width, int height)
{
    HRSRC resource = FindResourceW(instance, L"WINPICTURE", MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    auto* bytes = loaded ? static_cast<BYTE*>(LockResource(loaded)) : nullptr;
    if (!bytes)
        return nullptr;

    Com<IWICImagingFactory> factory;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICBitmapScaler> scaler;
    Com<IWICFormatConverter> converter;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(bytes, SizeofResource(instance, resource))) ||
        FAILED(factory->CreateDecoderFromStream(stream.pointer, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateBitmapScaler(&scaler)) ||
        FAILED(scaler->Initialize(frame.pointer, static_cast<UINT>(width), static_cast<UINT>(height),
                                  WICBitmapInterpolationModeFant)) ||
        FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(scaler.pointer, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr,
                                     0.0, WICBitmapPaletteTypeCustom)))
        return nullptr;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, as WIC hands the rows over
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const UINT stride = static_cast<UINT>(width) * 4;
    if (!bitmap || FAILED(converter->CopyPixels(nullptr, stride, stride * static_cast<UINT>(height), static_cast<BYTE*>(bits)))) {
        if (bitmap)
            DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

}  // namespace

SplashPicture::~SplashPicture()
{
    if (bitmap_)
        DeleteObject(bitmap_);
}

HBITMAP SplashPicture::stretchedTo(int width, int height)
{
    if (width == width_ && height == height_)
        return bitmap_;
    if (bitmap_)
        DeleteObject(bitmap_);
    width_ = width;
    height_ = height;
    bitmap_ = decode(instance_, width, height);
    // Without a picture the win screen still shows its words and buttons.
    if (!bitmap_)
        OutputDebugStringW(L"panelflip: the win picture could not be decoded\n");
    return bitmap_;
}

}  // namespace platform::win32
