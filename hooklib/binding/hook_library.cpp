/*
 * Calls into the hook library through run-time lookup. Each call loads the library by name and
 * finds the export. If the export is there, it is called. If not, a required call raises the
 * single shared notice through ReportMissing, while SetKeyList and SetMouse skip silently.
 * SetKeyHook, RemoveKeyHook and SetMouseLM store the loaded handle for the calls that take it as a
 * parameter.
 */
#include "hooklib/binding/hook_library.h"

#include <string>

#include "hooklib/core/hook_decisions.h"
#include "ui/shell.h"

namespace hooklib {

namespace {

// Set on the first report and never cleared, so only one notice appears per run however many
// exports fail.
bool g_reported = false;

HMODULE Load() { return LoadLibraryA(kLibraryName); }

template <typename Fn>
Fn Find(HMODULE library, const char* name) {
    // A failed load leaves a null handle, which counts as a missing export and never reaches
    // GetProcAddress.
    if (!library) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

template <typename Fn>
Fn Required(HMODULE library, const char* name) {
    Fn fn = Find<Fn>(library, name);
    if (!fn) ReportMissing(name);
    return fn;
}

using VoidProc = void(__stdcall*)();
using IntProc = int(__stdcall*)();
using KeyListProc = void(__stdcall*)(const int*, const int*, int);
using ModeProc = void(__stdcall*)(int);
using WindowProc = int(__stdcall*)(HWND);

bool CallVoid(HMODULE library, const char* name) {
    auto fn = Required<VoidProc>(library, name);
    if (fn) fn();
    return fn != nullptr;
}

// The export's return value is discarded; the result only says whether the call was made.
bool CallInt(HMODULE library, const char* name) {
    auto fn = Required<IntProc>(library, name);
    if (fn) fn();
    return fn != nullptr;
}

}  // namespace

void ReportMissing(const char* exportName) {
    if (g_reported) return;
    g_reported = true;
    ShowProgramMessage(std::string("The hook library ") + kLibraryName + " is missing or damaged (\"" + exportName +
                       "\" is not available).\nHotkeys and window picking do not work until it is reinstalled.");
}

bool MissingReported() { return g_reported; }

bool SetKeyHook(HMODULE& library) {
    // The handle is stored even when the load failed, so later calls given it find nothing and
    // return false.
    library = Load();
    return CallVoid(library, "SetKeyHook");
}

bool RemoveKeyHook(HMODULE& library) {
    library = Load();
    return CallInt(library, "RemoveKeyHook");
}

bool SetMouseLM(HMODULE& library) {
    library = Load();
    return CallVoid(library, "SetMouseLM");
}

bool SetMouseHook(HMODULE library) { return CallVoid(library, "SetMouseHook"); }
bool RemoveMouseHook(HMODULE library) { return CallInt(library, "RemoveMouseHook"); }
bool RemovePaintHook(HMODULE library) { return CallInt(library, "RemovePaintHook"); }

bool SetPaintHook(HMODULE library, HWND target) {
    auto fn = Required<WindowProc>(library, "SetPaintHook");
    if (fn) fn(target);
    return fn != nullptr;
}

bool SetKeyList(const int* keys, const int* masks, int count) {
    // Uses Find, not Required, so a missing library or export skips the call without a notice.
    auto fn = Find<KeyListProc>(Load(), "SetKeyList");
    if (!fn) return false;
    // Keeps the count within 0..kMaxKeys before the library sees it: -3 becomes 0 and 150 becomes
    // 99.
    if (count < 0) count = 0;
    if (count > kestrix::kMaxKeys) count = kestrix::kMaxKeys;
    fn(keys, masks, count);
    return true;
}


bool SetMouse(int mode) {
    auto fn = Find<ModeProc>(Load(), "SetMouse");
    if (fn) fn(mode);
    return fn != nullptr;
}

}  // namespace hooklib
