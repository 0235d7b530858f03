#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform::win32 {

// UTF-8 to the UTF-16 the Win32 API speaks.
inline std::wstring wide(std::string_view text)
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
    for (const wchar_t character : wide(text)) {
        result += character;
        if (character == L'\r')
            result += L'\n';
    }
    return result;
}

}  // namespace platform::win32
