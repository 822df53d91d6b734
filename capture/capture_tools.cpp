#include "capture/capture_tools.h"

#include <mmsystem.h>

#include <vector>

#include "ui/application.h"
#include "ui/dib.h"

void WaitProcessing(DWORD ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        ui::Application::Get().ProcessMessages();
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed > ms) break;
        // Sleep until a message arrives or the time is up, instead of spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - elapsed + 1, QS_ALLINPUT);
    }
}

RECT ScreenRect() {
    RECT r;
    GetWindowRect(GetDesktopWindow(), &r);
    return r;
}

gfx::Bitmap24 GrabScreen() {
    const RECT r = ScreenRect();
    ui::WindowDc screen(nullptr);
    return ui::CopyFromDc(screen.Get(), 0, 0, r.right, r.bottom);
}

gfx::Bitmap24 GrabRect(const RECT& r) {
    ui::WindowDc screen(nullptr);
    return ui::CopyFromDc(screen.Get(), r.left, r.top, r.right - r.left, r.bottom - r.top);
}

gfx::Bitmap24 GrabWindow(HWND window, RECT& rect) {
    rect = RECT{};
    GetWindowRect(window, &rect);
    ui::WindowDc dc(window, ui::WindowDc::Area::Window);
    return ui::CopyFromDc(dc.Get(), 0, 0, rect.right - rect.left, rect.bottom - rect.top);
}

void DrawCursor(gfx::Bitmap24& bitmap, int originX, int originY) {
    if (bitmap.IsEmpty()) return;
    CURSORINFO info{};
    info.cbSize = sizeof info;
    if (!GetCursorInfo(&info) || !(info.flags & CURSOR_SHOWING)) return;
    // A showing cursor without a handle is one this process cannot see (Wine, another
    // program's window that has not set its cursor yet): the arrow stands in for it.
    HCURSOR cursor = info.hCursor ? info.hCursor : LoadCursor(nullptr, IDC_ARROW);
    ICONINFO icon{};
    if (!GetIconInfo(cursor, &icon)) {
        // Some systems (Wine) keep a cursor's image in the process that loaded it, so the
        // cursor of another program's window cannot be read: show the standard arrow there.
        cursor = LoadCursor(nullptr, IDC_ARROW);
        if (!GetIconInfo(cursor, &icon)) return;
    }
    // GetIconInfo hands out copies of the cursor's bitmaps: they are ours to free.
    ui::BitmapHandle mask(icon.hbmMask);
    ui::BitmapHandle color(icon.hbmColor);
    // Only the cursor's square goes through GDI: a full-screen picture is not copied twice
    // for a few hundred pixels.
    int width = 0, height = 0;
    if (BITMAP bm{}; GetObject(icon.hbmMask, sizeof bm, &bm)) {
        width = bm.bmWidth;
        height = color ? bm.bmHeight : bm.bmHeight / 2;  // a monochrome cursor stacks two masks
    }
    const gfx::Rect square = gfx::Rect::FromSize(info.ptScreenPos.x - static_cast<int>(icon.xHotspot) - originX,
                                                 info.ptScreenPos.y - static_cast<int>(icon.yHotspot) - originY,
                                                 width, height)
                                 .Intersect(bitmap.Bounds());
    if (square.IsEmpty()) return;
    ui::DibSection canvas(bitmap.Crop(square));
    DrawIconEx(canvas.Dc(), info.ptScreenPos.x - static_cast<int>(icon.xHotspot) - originX - square.left,
               info.ptScreenPos.y - static_cast<int>(icon.yHotspot) - originY - square.top, cursor, 0, 0, 0, nullptr,
               DI_NORMAL);
    bitmap.CopyFrom(canvas.ToBitmap(), gfx::Rect{0, 0, square.Width(), square.Height()}, square.left, square.top);
}

void PlayShutterSound() { PlaySoundA("Camera.wav", nullptr, SND_FILENAME | SND_ASYNC); }

namespace {

struct BeneathSearch {
    RECT area;
    DWORD ownProcess;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectBeneath(HWND w, LPARAM lp) {
    auto* search = reinterpret_cast<BeneathSearch*>(lp);
    if (!IsWindowVisible(w)) return TRUE;
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == search->ownProcess) return TRUE;
    RECT r, overlap;
    if (GetWindowRect(w, &r) && IntersectRect(&overlap, &r, &search->area)) search->windows.push_back(w);
    return TRUE;
}

}  // namespace

void WaitForRepaintBeneath(const RECT& area, const std::vector<HiddenShot>& shots, DWORD timeoutMs) {
    if (IsRectEmpty(&area)) return;
    BeneathSearch search{area, GetCurrentProcessId(), {}};
    EnumWindows(&CollectBeneath, reinterpret_cast<LPARAM>(&search));
    const size_t topLevel = search.windows.size();
    for (size_t i = 0; i < topLevel; ++i)
        EnumChildWindows(search.windows[i], &CollectBeneath, reinterpret_cast<LPARAM>(&search));
    search.windows.push_back(GetDesktopWindow());

    // A window with a pending update region paints at its thread's next message retrieval.
    // A message sent to that thread is answered at such a retrieval, so answered pings while
    // regions remain mean the painting is under way; stop once no region is left.
    const DWORD start = GetTickCount();
    for (;;) {
        HWND pending = nullptr;
        for (HWND w : search.windows)
            if (IsWindow(w) && IsWindowVisible(w) && GetUpdateRect(w, nullptr, FALSE)) {
                pending = w;
                break;
            }
        const DWORD elapsed = GetTickCount() - start;
        if (!pending || elapsed >= timeoutMs) break;
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(pending, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs - elapsed, &ignored);
        ui::Application::Get().ProcessMessages();
    }
    // What was painted reaches the screen's surface a moment later: wait until the area no
    // longer shows the hidden windows' own pixels and holds still, within the same bound.
    std::vector<gfx::Bitmap24> previous(shots.size());
    for (;;) {
        bool settled = true;
        for (size_t i = 0; i < shots.size(); ++i) {
            gfx::Bitmap24 now = GrabRect(shots[i].rect);
            if (now == shots[i].pixels || !(now == previous[i])) settled = false;
            previous[i] = std::move(now);
        }
        if (settled || GetTickCount() - start >= timeoutMs) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
        ui::Application::Get().ProcessMessages();
    }
}
