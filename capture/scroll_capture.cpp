#include "capture/scroll_capture.h"

#include <cstring>

#include "app/hook_library.h"
#include "capture/browser_scroll.h"
#include "capture/core/generic_scroll.h"
#include "gfx/bmp_file.h"

namespace {

// The paint hook on the target's thread for the life of the scope.
class PaintHookScope {
public:
    PaintHookScope(HMODULE& library, HWND target) : library_(library) { hooklib::SetPaintHook(library_, target); }
    ~PaintHookScope() { hooklib::RemovePaintHook(library_); }
    PaintHookScope(const PaintHookScope&) = delete;
    PaintHookScope& operator=(const PaintHookScope&) = delete;

private:
    HMODULE& library_;
};

}  // namespace

std::string ScrollFilePath(const std::string& dataDir) {
    std::string path = dataDir;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + kScrollFileName;
}

gfx::Bitmap24 RunScrollCapture(HWND target, POINT click, TScrollState& state, const TScrollOptions& options,
                               HMODULE& hookLibrary, const std::string& dataDir) {
    char name[256] = "";
    GetClassNameA(target, name, sizeof name);
    if (std::strcmp(name, kBrowserPaneClass) == 0) return CaptureBrowserScroll(target, state, options);

    const std::string path = ScrollFilePath(dataDir);
    bool captured = false;
    {
        PaintHookScope paintHook(hookLibrary, target);
        TScrollWindow window(target, click, state, options);
        captured = scroll::RunGenericScroll(window, path);
    }
    if (!captured) return {};
    return gfx::ReadBmpFile(path);
}
