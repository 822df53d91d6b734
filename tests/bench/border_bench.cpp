// border_bench [RUNS]: renders a 3840x2160 capture with shadow 20, fade 20 on every side,
// margin 20 and outline 5, with the running-sum blur and with the direct n x n sum, and
// prints the median and spread of each. A measurement, not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "effects/core/border_render.h"

namespace {

struct Timing {
    double median, low, high;
};

template <typename F>
Timing Measure(int runs, F&& render) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        render();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void Print(const char* name, const Timing& t) {
    std::printf("%-34s median %8.1f ms  (%.1f .. %.1f)\n", name, t.median, t.low, t.high);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    gfx::Bitmap24 capture(3840, 2160);
    for (int y = 0; y < capture.Height(); ++y)
        for (int x = 0; x < capture.Width(); ++x) capture.SetPixel(x, y, gfx::MakeColor(x, y, x ^ y));

    BorderSettings fade;
    fade.ShadowSize = 20;
    fade.EffectSize = 20;
    fade.BackSize = 20;
    fade.OutlineSize = 5;
    fade.Sides = 15;
    fade.ShadowColor = gfx::MakeColor(60, 60, 60);
    fade.BackColor = gfx::MakeColor(255, 255, 255);
    fade.OutlineColor = gfx::MakeColor(0, 0, 128);
    BorderSettings zigzag = fade;
    zigzag.Zigzag = true;

    gfx::Bitmap24 out;
    std::printf("border on 3840x2160, %d runs each\n", runs);
    Print("fade, running-sum blur", Measure(runs, [&] { RenderBorder(fade, capture, out); }));
    Print("zigzag, running-sum blur", Measure(runs, [&] { RenderBorder(zigzag, capture, out); }));
    Print("fade, direct-sum blur", Measure(std::max(1, runs / 3), [&] {
              RenderBorder(fade, capture, out, {}, &BoxBlurDirect);
          }));
    return 0;
}
