/*
 * Thin wrappers over shell and user calls: special-folder paths, opening addresses, the program's
 * own path, and message boxes titled with the application's title.
 */
#include "ui/shell.h"

#include <windows.h>
#include <shlobj.h>
#include <shellapi.h>

#include "ui/application.h"

std::string GetSpecialFolder(int csidl) {
    std::string result;
    IMalloc* allocator = nullptr;
    if (SUCCEEDED(SHGetMalloc(&allocator))) {
        LPITEMIDLIST list = nullptr;
        if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, csidl, &list))) {
            char buffer[MAX_PATH] = {};
            if (SHGetPathFromIDListA(list, buffer)) result = buffer;
            // The item list is freed with the shell allocator whether or not the path lookup
            // worked.
            allocator->Free(list);
        }
        allocator->Release();
    }
    return result;
}

bool OpenUrl(const std::string& address) {
    // ShellExecuteA reports success with a value above 32; smaller values are error codes.
    auto succeeded = [](HINSTANCE h) { return reinterpret_cast<INT_PTR>(h) > 32; };
    if (succeeded(ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW))) return true;
    const std::string parameters = "url.dll,FileProtocolHandler " + address;
    if (succeeded(ShellExecuteA(nullptr, "open", "rundll32.exe", parameters.c_str(), nullptr, SW_SHOW))) return true;
    return succeeded(ShellExecuteA(nullptr, "open", "IEXPLORE.EXE", address.c_str(), nullptr, SW_SHOW));
}

std::string ProgramFilePath() {
    char buffer[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return buffer;
}

int ShowProgramMessage(const std::string& text, unsigned flags, void* owner) {
    // With no owner given, the calling thread's active window owns the box.
    HWND parent = owner ? static_cast<HWND>(owner) : GetActiveWindow();
    return MessageBoxA(parent, text.c_str(), ui::Application::Get().Title().c_str(), MB_ICONEXCLAMATION | flags);
}
