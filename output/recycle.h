#pragma once
// The delete action: the stored file goes to the recycle bin.
#include <windows.h>

#include <string>

// Moves the file to the recycle bin without asking. Fire and forget. A path too long for the
// call's 1024-byte buffer is left alone rather than cut (a cut path could name another file).
void RecycleFile(HWND owner, const std::string& path);
