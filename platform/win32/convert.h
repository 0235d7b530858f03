#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/runtime.h"
#include "platform/twips.h"
#include "windows/panel_look.h"

namespace platform::win32 {

// Laid out at the window's own resolution.
inline int toPixels(int twips, UINT dpi)
{
    return twipsToPixels(twips, static_cast<int>(dpi));
}

inline RECT toPixels(TwipsRect rect, UINT dpi)
{
    const PixelRect pixels = twipsToPixels(rect, static_cast<int>(dpi));
    return {pixels.left, pixels.top, pixels.left + pixels.width, pixels.top + pixels.height};
}

inline TwipsRect toTwips(const RECT& rect, UINT dpi)
{
    return pixelsToTwips(PixelRect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top},
                         static_cast<int>(dpi));
}

// UTF-8 to the UTF-16 the Win32 API speaks.
inline std::wstring toWide(std::string_view text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
}

// A bare carriage return becomes CR LF, which every Win32 text control breaks lines on.
inline std::wstring withLineBreaks(std::string_view text)
{
    std::wstring result;
    for (const wchar_t character : toWide(text)) {
        result += character;
        if (character == L'\r')
            result += L'\n';
    }
    return result;
}

inline COLORREF toColorRef(windows::Rgb rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

inline windows::Rgb systemRgb(int index)
{
    const COLORREF colour = GetSysColor(index);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// The scheme a panel is painted with, read at paint time so that it follows the desktop.
inline windows::DesktopColours desktopColours()
{
    return {systemRgb(COLOR_BTNFACE), systemRgb(COLOR_BTNSHADOW), systemRgb(COLOR_BTNTEXT), systemRgb(COLOR_HIGHLIGHT)};
}

}  // namespace platform::win32
