#pragma once

#include <windows.h>

namespace platform::win32 {

// A native window whose messages come to this object. Every window of the back
// end is one, and all share the one window procedure.
class Window {
public:
    virtual ~Window() { destroy(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Null once the native window is destroyed, by this program or by the system.
    HWND handle() const { return handle_; }
    // The object of a window of this back end; null for any other window.
    static Window* of(HWND window);
    void destroy();

    // Registers a window class whose windows use the shared procedure. A null
    // `background` leaves every pixel to the window's own painting.
    static void registerClass(HINSTANCE instance, const wchar_t* name, HBRUSH background, HICON icon = nullptr);

protected:
    Window() = default;

    // Creates the native window; from its first message on, messages come to message().
    void create(const wchar_t* className, const wchar_t* title, DWORD style, RECT place, HWND parent, HMENU menuOrId,
                HINSTANCE instance);
    // One message; by default the system's handling.
    virtual LRESULT message(UINT message, WPARAM wParam, LPARAM lParam);
    // Paints the part of the window that needs it, its client area `client`. By
    // default nothing: the class background is all there is.
    virtual void paint(HDC /*dc*/, const RECT& /*client*/) {}

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
};

}  // namespace platform::win32
