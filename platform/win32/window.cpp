/*
 * Routes each native window's messages to the C++ object that created it. create() passes the
 * object through CreateWindowExW; the shared procedure stores it in the window's user data on
 * WM_NCCREATE and hands later messages to the virtual message() and paint(). It clears that link
 * on WM_NCDESTROY, so handle() turns null however the window went.
 */
#include "platform/win32/window.h"

#include "platform/win32/accessibility.h"

namespace platform::win32 {

// Once WM_NCDESTROY has cleared handle_, this makes no second DestroyWindow call, so the
// destructor may call it after an explicit destroy().
void Window::destroy()
{
    if (handle_)
        DestroyWindow(handle_);
}

void Window::registerClass(HINSTANCE instance, const wchar_t* name, HBRUSH background, HICON icon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.hIcon = icon;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

void Window::create(const wchar_t* className, const wchar_t* title, DWORD style, RECT place, HWND parent,
                    HMENU menuOrId, HINSTANCE instance)
{
    // The object pointer rides in lpCreateParams; the returned handle is not kept here because
    // procedure has already stored it on WM_NCCREATE.
    CreateWindowExW(0, className, title, style, place.left, place.top, place.right - place.left,
                    place.bottom - place.top, parent, menuOrId, instance, this);
}

Window* Window::of(HWND window)
{
    // Another program's window may keep its own data in the same place.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) != procedure)
        return nullptr;
    return reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT Window::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Any message that arrives before WM_NCCREATE finds user data zero, so of() returns null and
    // the system's default handling answers it.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    Window* self = of(window);
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    // BeginPaint and EndPaint validate the update region here for every window, so a paint()
    // override only draws into dc.
    if (message == WM_PAINT) {
        PAINTSTRUCT painting;
        HDC dc = BeginPaint(window, &painting);
        RECT client;
        GetClientRect(window, &client);
        self->paint(dc, client);
        EndPaint(window, &painting);
        return 0;
    }
    if (message == WM_GETOBJECT && dynamic_cast<Described*>(self))
        return answerGetObject(window, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Whoever destroyed the window, the object no longer stands for one.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->message(message, wParam, lParam);
}

}  // namespace platform::win32
