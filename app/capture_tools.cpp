/*
 * Waits while pumping messages, gives the desktop window's rectangle and copies the screen from
 * its top-left corner. In WaitProcessing the unsigned tick difference stays correct across a wrap
 * of the tick count.
 */
#include "app/capture_tools.h"

#include "ui/application.h"
#include "ui/dib.h"

void WaitProcessing(DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        ui::Application::Get().ProcessMessages();
    } while (GetTickCount() - start <= ms);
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

void DrawCursor(gfx::Bitmap24&, int, int) {}

void PlayShutterSound() {}
