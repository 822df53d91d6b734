// Times DrawWatermark on a 3840 x 2160 capture and prints the median of each case.
// A measurement, not a test: nothing here passes or fails on speed.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "effects/core/watermark_render.h"
#include "effects/gdi_text_drawer.h"

namespace {

// Fills every byte with a slanted pattern so all three channels vary across the picture.
gfx::Bitmap24 Capture(int w, int h) {
    gfx::Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* p = b.Row(y);
        for (int x = 0; x < w * 3; ++x) p[x] = static_cast<std::uint8_t>(x * 7 + y * 3);
    }
    return b;
}

// 100 x 50 with a soft alpha edge, so the blend path runs for most pixels.
gfx::Bitmap32 Picture() {
    gfx::Bitmap32 p(100, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) p.SetPixel(x, y, gfx::MakeColor(x * 2, y * 4, 200), 60 + (x + y) % 190);
    return p;
}

// Builds the source capture once; each run copies it outside the timed span, so every watermark
// lands on an unmarked picture and the copy cost stays out of the numbers.
void Time(const char* name, const WatermarkSettings& s, const gfx::Bitmap32& picture, int runs) {
    GdiTextDrawer drawer;
    const gfx::Bitmap24 source = Capture(3840, 2160);
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        gfx::Bitmap24 capture = source;
        const auto start = std::chrono::steady_clock::now();
        DrawWatermark(s, picture, drawer, capture, capture);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // With an even run count the median is the upper of the two middle values; min and max come
    // from the sorted ends.
    std::printf("%-44s median %7.1f ms  (min %.1f, max %.1f, %d runs)\n", name, ms[ms.size() / 2], ms.front(),
                ms.back(), runs);
}

}  // namespace

int main(int argc, char** argv) {
    // A non-numeric or zero argument gives atoi 0, which is raised to one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    WatermarkSettings picture;
    picture.ImageEnabled = true;
    picture.ImageSize = 100;
    picture.ImageOpacity = 80;
    picture.StepX = 15;
    picture.StepY = 15;
    Time("tiled 100x50 picture block, 3840x2160", picture, Picture(), runs);

    // Copied from the picture case, so the picture stays on and this case times the text drawn
    // with it.
    WatermarkSettings text = picture;
    text.TextEnabled = true;
    text.Text = "Valdrem Pixmoor";
    text.FontName = "Tahoma";
    text.FontSize = 12;
    text.TextOpacity = 100;
    text.Side = TextSide::Top;
    Time("tiled text and picture, 3840x2160", text, Picture(), runs);

    // Starts from the text case, so only Single and Anchor differ from the tiled run.
    WatermarkSettings single = text;
    single.Single = true;
    single.Anchor = 8;
    Time("single text and picture, 3840x2160", single, Picture(), runs);
    return 0;
}
