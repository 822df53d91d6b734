#include "output/recycle.h"

#include <shellapi.h>

#include <cstring>

void RecycleFile(HWND owner, const std::string& path) {
    // The source list ends in a double zero: a zero-filled buffer gives it.
    char from[1024] = {};
    if (path.empty() || path.size() > sizeof from - 2) return;
    std::memcpy(from, path.data(), path.size());
    SHFILEOPSTRUCTA op{};
    op.hwnd = owner;
    op.wFunc = FO_DELETE;
    op.pFrom = from;
    op.pTo = nullptr;
    op.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION;
    SHFileOperationA(&op);
}
