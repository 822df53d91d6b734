#pragma once
// Late-bound OLE Automation: an IDispatch object driven by member names, as a script would.
// Every failure throws AutomationError carrying the server's own error text.
#include <windows.h>
#include <oaidl.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/handles.h"

class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a call: a string, a Boolean or a 32-bit integer.
struct AutomationArg {
    enum class Kind { String, Bool, Int } kind;
    std::wstring text;
    bool flag = false;
    long number = 0;
    static AutomationArg String(const std::string& s);
    static AutomationArg Bool(bool b) { return {Kind::Bool, L"", b, 0}; }
    static AutomationArg Int(long n) { return {Kind::Int, L"", false, n}; }
};

class AutomationObject {
public:
    AutomationObject() = default;
    explicit AutomationObject(ui::ComPtr<IDispatch> dispatch) : dispatch_(std::move(dispatch)) {}
    explicit operator bool() const { return static_cast<bool>(dispatch_); }

    // Reads a property that holds an object.
    AutomationObject Get(const std::string& name) const;
    void Put(const std::string& name, const AutomationArg& value) const;
    // Calls a method; the result is kept when it is an object.
    AutomationObject Call(const std::string& name, const std::vector<AutomationArg>& args = {}) const;

    // The running instance registered for the ProgID, else a new one (`isNew` tells which);
    // an empty object when neither can be had.
    static AutomationObject GetOrCreate(const std::string& progId, bool& isNew);

private:
    VARIANT Invoke(const std::string& name, WORD flags, const std::vector<AutomationArg>& args) const;
    ui::ComPtr<IDispatch> dispatch_;
};
