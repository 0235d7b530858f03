/*
 * Answers WM_GETOBJECT for a window's client area with an accessible object that wraps the
 * system's standard one. When asked about the client area itself, the wrapper takes the name,
 * role, extra state bits, description and default action from the window's Described interface.
 * That interface is found again through Window::of on each call. Children, and every question the
 * wrapper does not override, go to the system's object unchanged. answerGetObject builds a new
 * wrapper for each request and passes it to the client through LresultFromObject; announce raises
 * a WinEvent on that same client object.
 */
#include "platform/win32/accessibility.h"

#include <oleacc.h>

#include "platform/win32/window.h"

namespace platform::win32 {
namespace {

// Hands `text` to the caller as a string it frees.
HRESULT giveString(const std::wstring& text, BSTR* out)
{
    // A null out pointer fails before anything is allocated. Otherwise the caller owns the BSTR
    // and must free it.
    if (!out)
        return E_POINTER;
    *out = SysAllocString(text.c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The client area's accessible object: the system's own description of the window,
// with the name, role, state and default action its Window object gives. The object
// may outlive the window; it then answers as the system's description does.
class ClientAccessible final : public IAccessible {
public:
    // Takes over the caller's one reference to `system` and releases it when the wrapper's own
    // last reference goes.
    ClientAccessible(HWND window, IAccessible* system) : window_(window), system_(system) {}
    // A copy would share `system` and release it twice.
    ClientAccessible(const ClientAccessible&) = delete;
    ClientAccessible& operator=(const ClientAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        // All three interfaces get the same IAccessible pointer, which derives from both of the
        // others, so a query for any of them returns one identity.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The count changes atomically, so AddRef and Release calls that overlap cannot lose a count.
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        // At zero the system's object is released before the wrapper deletes itself. The count
        // returned was read before the delete, not from freed memory.
        if (left == 0) {
            system_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch: the system's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return system_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return system_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override
    {
        return system_->Invoke(member, id, locale, flags, parameters, result, exception, argumentError);
    }

    // IAccessible: this window's own answers for itself, the system's for the rest.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const Described* described = self(child);
        return described ? giveString(described->accessibleName(), name) : system_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        const Described* described = self(child);
        if (!described)
            return system_->get_accRole(child, role);
        // A null role pointer is refused only for the client area itself; a child's question goes
        // to the system with the pointer as given.
        if (!role)
            return E_POINTER;
        role->vt = VT_I4;
        role->lVal = described->accessibleRole();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The system's state is fetched first and the window's bits are ORed onto it, so flags
        // such as focus still come from the system. A failed call or a non-integer state passes
        // through untouched.
        const HRESULT result = system_->get_accState(child, state);
        if (const Described* described = self(child); described && SUCCEEDED(result) && state->vt == VT_I4)
            state->lVal |= described->accessibleState();
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        const Described* described = self(child);
        // An empty action means the window offers none, and the system answers instead. An empty
        // description below is treated the same way.
        if (!described || described->defaultAction().empty())
            return system_->get_accDefaultAction(child, action);
        return giveString(described->defaultAction(), action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        Described* described = self(child);
        if (!described || described->defaultAction().empty())
            return system_->accDoDefaultAction(child);
        // The window's action runs inside the client's call, before S_OK returns.
        described->doDefaultAction();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return system_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return system_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        const Described* described = self(child);
        if (!described || described->accessibleDescription().empty())
            return system_->get_accDescription(child, text);
        return giveString(described->accessibleDescription(), text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return system_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return system_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return system_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return system_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return system_->put_accValue(child, value);
    }

private:
    // Private, so the wrapper is destroyed only by its last Release.
    ~ClientAccessible() = default;

    // The window's own description, when asked about the client area itself and the window is still there.
    Described* self(const VARIANT& child) const
    {
        // Only CHILDID_SELF, given as a VT_I4, is answered by the window; children and other
        // variant types go to the system.
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF)
            return nullptr;
        // Looked up on each call. If the handle gives no object, or one that is not Described, the
        // system's object answers.
        return dynamic_cast<Described*>(Window::of(window_));
    }

    // Starts at one: whoever creates the wrapper holds the first reference.
    LONG references_ = 1;
    HWND window_;
    IAccessible* system_;
};

}  // namespace

LRESULT answerGetObject(HWND window, WPARAM wParam, LPARAM lParam)
{
    // The object id is compared as a 32-bit LONG, because that is its size within lParam. Objects
    // other than the client area get the default handling.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
    IAccessible* system = nullptr;
    const HRESULT created =
        CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&system));
    // If the standard object cannot be made, the message is handled as though this window had no
    // handler for it.
    if (FAILED(created))
        return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
    auto* accessible = new ClientAccessible(window, system);
    // LresultFromObject takes its own reference to the object, so the creator's reference is
    // dropped right after. The wrapper then lives as long as the client holds it.
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, accessible);
    accessible->Release();
    return result;
}

void announce(DWORD event, HWND window)
{
    // Raised on the client object with CHILDID_SELF, the same object answerGetObject describes, so
    // a client that asks again for details reaches the wrapper.
    NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace platform::win32
