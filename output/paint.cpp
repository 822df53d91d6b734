/*
 * Hands the path to the system paint program through ShellExecute.
 */
#include "output/paint.h"

#include <shellapi.h>

void OpenInPaint(HWND owner, const std::string& path) {
    const std::string parameters = "\"" + path + "\"";
    ShellExecuteA(owner, "open", "mspaint.exe", parameters.c_str(), "", SW_SHOWNORMAL);
}
