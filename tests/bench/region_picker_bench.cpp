// region_picker_bench WIDTH HEIGHT [MOVES] — time per pointer movement of the fixed region
// overlay (frame erased and drawn again, changed strips copied into a window-sized picture as
// the window's blit does) and of the colour picker (magnifier stretch with its marker, colour
// read-out) on a frozen screen of the given size. Prints the median and the slowest tenth.
// A measurement, not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "capture/core/picker_model.h"
#include "capture/core/region_model.h"

namespace {

using Clock = std::chrono::steady_clock;

gfx::Bitmap24 Screen(int w, int h) {
    gfx::Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, gfx::MakeColor(x * 3, y * 7, x ^ y));
    return b;
}

// A pointer sweeping back and forth over most of the screen.
gfx::Point Sweep(int i, int w, int h) {
    const int steps = 200, k = i % (2 * steps), t = k < steps ? k : 2 * steps - k;
    return {w / 10 + (w * 8 / 10) * t / steps, h / 10 + (h * 8 / 10) * t / steps};
}

void Report(const char* name, int w, int h, const std::function<void(int)>& step, int moves) {
    for (int i = 0; i < 20; ++i) step(i);  // warm up
    std::vector<double> ms;
    for (int i = 0; i < moves; ++i) {
        const auto start = Clock::now();
        step(i);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s %4dx%-4d  median %.3f ms per move, 90th percentile %.3f ms\n", name, w, h, ms[ms.size() / 2],
                ms[ms.size() * 9 / 10]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: region_picker_bench WIDTH HEIGHT [MOVES]\n");
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    const int moves = argc > 3 ? std::atoi(argv[3]) : 400;
    const gfx::Bitmap24 screen = Screen(w, h);

    for (capture::RegionSize size : {capture::RegionSize{800, 600}, capture::RegionSize{w, h}}) {
        capture::RegionModel region;
        region.Screen() = screen;
        region.SetRegionSize(size);
        gfx::Bitmap24 window = screen;
        char name[64];
        std::snprintf(name, sizeof name, "fixed region %dx%d", size.width, size.height);
        Report(name, w, h,
               [&](int i) {
                   const gfx::Point p = Sweep(i, w, h);
                   for (const gfx::Rect& r : region.MouseMove(p.x, p.y)) window.CopyFrom(region.Screen(), r, r.left, r.top);
               },
               moves);
    }

    capture::PickerModel picker;
    picker.Screen() = screen;
    volatile gfx::Color sink = 0;
    Report("picker (zoom 8)", w, h,
           [&](int i) {
               const gfx::Point p = Sweep(i, w, h);
               picker.MouseMove(p.x, p.y);
               sink = picker.Color();
           },
           moves);
    Report("picker (wheel turns every move)", w, h,
           [&](int i) {
               const gfx::Point p = Sweep(i, w, h);
               picker.Wheel((i / 8) % 2 ? -120 : 120, p.x, p.y);
               sink = picker.Color();
           },
           moves);
    return 0;
}
