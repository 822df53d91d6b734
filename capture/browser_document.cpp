/*
 * Reaches a browser pane's document by late binding: each property or method is looked up by name
 * with GetIDsOfNames and then invoked, so only IDispatch has to cross a process boundary. Open
 * finds the bridge function and asks the pane for a reference twice, first typed and then as plain
 * IDispatch. It then walks Script, document and body, and reads the body's scroll size once;
 * ScrollWidth and ScrollHeight are never refreshed afterwards. ScrollTo calls scroll on the script
 * window that Open kept.
 */
#include "capture/browser_document.h"

#include <mshtml.h>
#include <oleauto.h>

namespace {

using ObjectFromLresultFn = HRESULT(WINAPI*)(LRESULT, REFIID, WPARAM, void**);

// SendMessageTimeout uses this bound together with SMTO_ABORTIFHUNG, so a hung or slow pane gives
// an empty answer instead of blocking the caller.
constexpr UINT kAnswerTimeoutMs = 1000;

// VARIANT owned for a scope.
struct Variant : VARIANT {
    // VariantClear in the destructor releases any string or interface that a call put into the
    // variant, on every return path.
    Variant() { VariantInit(this); }
    ~Variant() { VariantClear(this); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
};

// The DISPID is looked up again on every call and not cached; only positional arguments are
// passed, so a property get passes null and zero. A failed name lookup returns its own HRESULT.
HRESULT Invoke(IDispatch* object, const wchar_t* name, WORD flags, VARIANT* args, UINT argCount, VARIANT* result) {
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) return hr;
    DISPPARAMS params{args, nullptr, argCount, 0};
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, nullptr, nullptr);
}

// Empty when the property get fails or the value is not a non-null object; QueryInterface adds the
// reference held by `out`, and the Variant drops its own at scope exit.
ui::ComPtr<IDispatch> GetObject(IDispatch* object, const wchar_t* name) {
    ui::ComPtr<IDispatch> out;
    Variant v;
    if (SUCCEEDED(Invoke(object, name, DISPATCH_PROPERTYGET, nullptr, 0, &v)) && v.vt == VT_DISPATCH && v.pdispVal)
        v.pdispVal->QueryInterface(IID_IDispatch, out.PutVoid());
    return out;
}

// Converts the value in place to a 32-bit integer, so a double or numeric string is also accepted;
// on failure `out` keeps its previous value.
bool GetInt(IDispatch* object, const wchar_t* name, int& out) {
    Variant v;
    if (FAILED(Invoke(object, name, DISPATCH_PROPERTYGET, nullptr, 0, &v))) return false;
    if (FAILED(VariantChangeType(&v, &v, 0, VT_I4))) return false;
    out = v.lVal;
    return true;
}

// Asks the pane for its document as `iid`. Each answer is good for one ObjectFromLresult.
ui::ComPtr<IDispatch> AskDocument(HWND pane, UINT message, ObjectFromLresultFn fromLresult, REFIID iid) {
    DWORD_PTR answer = 0;
    // An answer of zero means the pane offered no object; a timeout gives the same empty result.
    if (!SendMessageTimeoutA(pane, message, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &answer) || answer == 0)
        return {};
    ui::ComPtr<IUnknown> object;
    if (FAILED(fromLresult(static_cast<LRESULT>(answer), iid, 0, object.PutVoid())) || !object) return {};
    ui::ComPtr<IDispatch> document;
    // Stays empty when the object has no IDispatch, which callers treat as failure.
    object->QueryInterface(IID_IDispatch, document.PutVoid());
    return document;
}

}  // namespace

std::unique_ptr<TBrowserDocument> TBrowserDocument::Open(HWND pane) {
    // The library stays loaded for the program's life, as the system's own loaders keep it.
    HMODULE oleacc = LoadLibraryA("OLEACC.DLL");
    if (!oleacc) return nullptr;
    auto fromLresult = reinterpret_cast<ObjectFromLresultFn>(reinterpret_cast<void*>(GetProcAddress(oleacc, "ObjectFromLresult")));
    if (!fromLresult) return nullptr;
    // A registered message has the same value in every process for the same name, so a pane in
    // another program recognizes it.
    const UINT message = RegisterWindowMessageA("WM_HTML_GETOBJECT");
    ui::ComPtr<IDispatch> document = AskDocument(pane, message, fromLresult, IID_IHTMLDocument);
    // A document in another process without a registered proxy for the document interface still
    // offers its automation face.
    if (!document) document = AskDocument(pane, message, fromLresult, IID_IDispatch);
    if (!document) return nullptr;

    auto result = std::unique_ptr<TBrowserDocument>(new TBrowserDocument);
    // The script window is kept because ScrollTo later invokes scroll on it; a failure at this
    // step or any later one discards the partly filled result.
    result->window_ = GetObject(document.Get(), L"Script");
    if (!result->window_) return nullptr;
    ui::ComPtr<IDispatch> windowDocument = GetObject(result->window_.Get(), L"document");
    if (!windowDocument) return nullptr;
    ui::ComPtr<IDispatch> body = GetObject(windowDocument.Get(), L"body");
    if (!body) return nullptr;
    if (!GetInt(body.Get(), L"scrollWidth", result->scrollWidth_) ||
        !GetInt(body.Get(), L"scrollHeight", result->scrollHeight_))
        return nullptr;
    return result;
}

bool TBrowserDocument::ScrollTo(int x, int y) {
    // Arguments go in reverse order.
    VARIANT args[2];
    // For scroll(100, 2000), args[0].lVal is 2000 (y) and args[1].lVal is 100 (x).
    args[0].vt = VT_I4;
    args[0].lVal = y;
    args[1].vt = VT_I4;
    args[1].lVal = x;
    // The result of scroll is unused, but a VARIANT is supplied and cleared.
    Variant ignored;
    return SUCCEEDED(Invoke(window_.Get(), L"scroll", DISPATCH_METHOD, args, 2, &ignored));
}
