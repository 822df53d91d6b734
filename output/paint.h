#pragma once
// The paint action: the stored file opened in the system paint program.
#include <windows.h>

#include <string>

// ShellExecute "open" of "mspaint.exe" with the path in double quotes, so a path with spaces
// arrives whole. Fire and forget: the result is not examined.
void OpenInPaint(HWND owner, const std::string& path);
