/*
 * Converts between the ANSI code page and UTF-16 in two passes: the first asks for the length, the
 * second fills a buffer of exactly that size. A failed conversion yields an empty string.
 */
#include "ui/wide_string.h"

#include <windows.h>

namespace ui {

std::wstring Wide(const std::string& s) {
    if (s.empty()) return L"";
    const int n = MultiByteToWideChar(CP_ACP, 0, s.c_str(), static_cast<int>(s.size()), nullptr, 0);
    if (n <= 0) return L"";
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, s.c_str(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string Narrow(const wchar_t* w) {
    if (!w || !*w) return "";
    const int n = WideCharToMultiByte(CP_ACP, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return "";
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, w, -1, s.data(), n, nullptr, nullptr);
    // With a -1 source length the count includes the terminator, which the string must not keep.
    s.resize(static_cast<size_t>(n - 1));
    return s;
}

}  // namespace ui
