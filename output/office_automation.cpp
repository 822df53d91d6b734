/*
 * Drives an IDispatch object by member name. Invoke resolves the name to a DISPID, converts the
 * arguments to VARIANTs in reverse order, calls IDispatch::Invoke, and turns a failure into an
 * AutomationError whose text comes from the server's EXCEPINFO or the system message table. Get,
 * Put and Call only choose the dispatch flags; Get and Call pass the returned VARIANT through
 * ObjectFrom, which keeps it only when it holds an object. GetOrCreate attaches to a running
 * instance of a ProgID or creates one, and returns an empty object when neither works.
 */
#include "output/office_automation.h"

#include <oleauto.h>

#include "ui/wide_string.h"

namespace {

using ui::Narrow;
using ui::Wide;

// FormatMessageA allocates the buffer, which goes back through LocalFree; trailing line breaks and
// spaces are stripped, and a code with no system text falls back to its hexadecimal form.
std::string SystemText(HRESULT hr) {
    char* buffer = nullptr;
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = n && buffer ? std::string(buffer, n) : "";
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (text.empty()) {
        char code[32];
        // %08X pads to eight upper-case hex digits, so a code of 0x1A prints as 0000001A.
        wsprintfA(code, "%08X", static_cast<unsigned>(hr));
        text = std::string("Automation error ") + code + ".";
    }
    return text;
}

// The text a server gave with DISP_E_EXCEPTION, else the system's text for the code.
std::string ErrorText(HRESULT hr, EXCEPINFO& info) {
    if (hr == DISP_E_EXCEPTION) {
        // A server may defer filling EXCEPINFO; the callback fills it before the description is
        // read.
        if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
        std::string text = Narrow(info.bstrDescription);
        // A non-zero scode wins; otherwise wCode is taken as the code.
        const HRESULT inner = info.scode ? info.scode : static_cast<HRESULT>(info.wCode);
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrHelpFile);
        if (!text.empty()) return text;
        if (inner) return SystemText(inner);
    }
    return SystemText(hr);
}

}  // namespace

AutomationArg AutomationArg::String(const std::string& s) { return {Kind::String, Wide(s), false, 0}; }

VARIANT AutomationObject::Invoke(const std::string& name, WORD flags, const std::vector<AutomationArg>& args) const {
    if (!dispatch_) throw AutomationError("The automation object is gone.");
    std::wstring wideName = Wide(name);
    LPOLESTR names[] = {wideName.data()};
    DISPID id = 0;
    HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) throw AutomationError("'" + name + "': " + SystemText(hr));

    // DISPPARAMS take the arguments last to first.
    std::vector<VARIANT> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        // i runs forward over values but backward over args, so the arguments a, b, c are stored
        // as c, b, a.
        const AutomationArg& a = args[args.size() - 1 - i];
        VARIANT& v = values[i];
        VariantInit(&v);
        switch (a.kind) {
        case AutomationArg::Kind::String: v.vt = VT_BSTR; v.bstrVal = SysAllocString(a.text.c_str()); break;
        case AutomationArg::Kind::Bool: v.vt = VT_BOOL; v.boolVal = a.flag ? VARIANT_TRUE : VARIANT_FALSE; break;
        case AutomationArg::Kind::Int: v.vt = VT_I4; v.lVal = a.number; break;
        }
    }
    // A property put must name its single value argument DISPID_PROPERTYPUT; putId has to live
    // until Invoke returns because params points at it.
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{values.empty() ? nullptr : values.data(), nullptr, static_cast<UINT>(values.size()), 0};
    if (flags & DISPATCH_PROPERTYPUT) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO info{};
    UINT badArg = 0;
    hr = dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                           (flags & DISPATCH_PROPERTYPUT) ? nullptr : &result, &info, &badArg);
    for (VARIANT& v : values) VariantClear(&v);
    if (FAILED(hr)) {
        VariantClear(&result);
        throw AutomationError(ErrorText(hr, info));
    }
    return result;
}

namespace {

// Takes the VARIANT over and clears it on every path. A VT_DISPATCH value moves its reference into
// the ComPtr, a VT_UNKNOWN value is queried for IDispatch, and any other type gives an empty
// object, which throws only when a name is given.
AutomationObject ObjectFrom(VARIANT& v, const std::string& name) {
    ui::ComPtr<IDispatch> object;
    if (v.vt == VT_DISPATCH && v.pdispVal) {
        *object.Put() = v.pdispVal;  // takes over the variant's reference
        // Marking the variant empty stops VariantClear from releasing the reference the ComPtr now
        // holds.
        v.vt = VT_EMPTY;
    } else if (v.vt == VT_UNKNOWN && v.punkVal) {
        v.punkVal->QueryInterface(IID_IDispatch, object.PutVoid());
    }
    VariantClear(&v);
    if (!object && !name.empty()) throw AutomationError("'" + name + "' is not an object.");
    return AutomationObject(object);
}

}  // namespace

AutomationObject AutomationObject::Get(const std::string& name) const {
    VARIANT v = Invoke(name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, {});
    return ObjectFrom(v, name);
}

void AutomationObject::Put(const std::string& name, const AutomationArg& value) const {
    VARIANT v = Invoke(name, DISPATCH_PROPERTYPUT, {value});
    VariantClear(&v);
}

// The empty name keeps ObjectFrom from throwing, so a method that returns a number, text or
// nothing yields an empty AutomationObject.
AutomationObject AutomationObject::Call(const std::string& name, const std::vector<AutomationArg>& args) const {
    VARIANT v = Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
    return ObjectFrom(v, "");
}

// isNew is reset first so it reads false on every failure path; a running instance is preferred
// over creating a new one.
AutomationObject AutomationObject::GetOrCreate(const std::string& progId, bool& isNew) {
    isNew = false;
    CLSID clsid;
    const std::wstring wideId = Wide(progId);
    if (FAILED(CLSIDFromProgID(wideId.c_str(), &clsid))) return {};
    ui::ComPtr<IUnknown> running;
    if (SUCCEEDED(GetActiveObject(clsid, nullptr, running.Put())) && running) {
        ui::ComPtr<IDispatch> dispatch;
        if (SUCCEEDED(running->QueryInterface(IID_IDispatch, dispatch.PutVoid())) && dispatch)
            return AutomationObject(dispatch);
    }
    ui::ComPtr<IDispatch> created;
    if (SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                   created.PutVoid())) &&
        created) {
        isNew = true;
        return AutomationObject(created);
    }
    return {};
}
