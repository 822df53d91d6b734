/*
 * Finds the current user's Startup folder through the shell and builds the shortcut path from it,
 * then tests for, creates or deletes the shortcut at that path. Each function works the path out
 * afresh through AutoStartShortcutPath. An empty path means the folder was not found, and then
 * each function does nothing or reports that the shortcut is absent. Creation runs the COM steps
 * in a fixed order: set the target, description and show command, then save through IPersistFile.
 */
#include "settings/auto_start.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "settings/project_dir.h"
#include "ui/wide_string.h"

namespace {

constexpr char kShortcutName[] = "\\Valdrem Pixmoor.lnk";

std::string StartupFolder() {
    LPITEMIDLIST items = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_STARTUP, &items)) || !items) return "";
    char path[MAX_PATH] = {};
    const BOOL found = SHGetPathFromIDListA(items, path);
    CoTaskMemFree(items);
    return found ? path : "";
}

}  // namespace

std::string AutoStartShortcutPath() {
    const std::string folder = StartupFolder();
    return folder.empty() ? "" : folder + kShortcutName;
}

bool AutoStartShortcutExists() {
    const std::string path = AutoStartShortcutPath();
    return !path.empty() && FileExists(path);
}

void CreateAutoStartShortcut(const std::string& programPath) {
    const std::string path = AutoStartShortcutPath();
    if (path.empty()) return;
    // Only a successful CoInitialize is balanced by CoUninitialize below. When COM is already set
    // up in another mode, the call fails, but the shortcut is still attempted.
    const HRESULT init = CoInitialize(nullptr);
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        // The && chain stops at the first failing step, so Save runs only when every setter and
        // the interface query succeeded. Only then is there a file pointer to release.
        if (SUCCEEDED(link->SetPath(programPath.c_str())) &&
            SUCCEEDED(link->SetDescription("Easy-to-Use Valdrem Pixmoor")) && SUCCEEDED(link->SetShowCmd(SW_SHOW)) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            // IPersistFile::Save takes a wide path, hence the conversion. Its result is ignored.
            file->Save(ui::Wide(path).c_str(), TRUE);
            file->Release();
        }
        link->Release();
    }
    if (SUCCEEDED(init)) CoUninitialize();
}

void DeleteAutoStartShortcut() {
    const std::string path = AutoStartShortcutPath();
    if (!path.empty()) DeleteFileA(path.c_str());
}
