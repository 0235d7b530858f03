#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "board/colour.h"
#include "platform/runtime.h"

namespace platform::win32 {

// Twips to pixels at `dpi` dots per inch: 1440 twips make an inch.
inline int toPixels(int twips, UINT dpi)
{
    return MulDiv(twips, static_cast<int>(dpi), 1440);
}

inline RECT toPixels(TwipsRect rect, UINT dpi)
{
    return {toPixels(rect.left, dpi), toPixels(rect.top, dpi), toPixels(rect.left + rect.width, dpi),
            toPixels(rect.top + rect.height, dpi)};
}

inline TwipsRect toTwips(const RECT& rect, UINT dpi)
{
    const auto twips = [dpi](LONG pixels) { return MulDiv(pixels, 1440, static_cast<int>(dpi)); };
    return {twips(rect.left), twips(rect.top), twips(rect.right - rect.left), twips(rect.bottom - rect.top)};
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

// Resolves a colour word at paint time, so system colours follow the desktop's
// scheme; an index Windows does not know gives black.
inline COLORREF toColorRef(board::Colour colour)
{
    return std::visit(
        [](auto decoded) -> COLORREF {
            if constexpr (std::is_same_v<decltype(decoded), board::SystemColour>)
                return GetSysColor(decoded.index);
            else
                return RGB(decoded.red, decoded.green, decoded.blue);
        },
        board::decode(colour));
}

}  // namespace platform::win32
