// overlay_bench WIDTH HEIGHT [MOVES] — time per pointer movement of the capture overlays on a
// frozen screen of the given size: the model's work (figure redraw, magnifier, read-outs) plus
// copying the changed areas into a window-sized picture, as the window's blit does.
// Prints the median and the slowest tenth per scenario. A measurement, not a test.
//
// To add an overlay: write a Scenario (a name and a function that prepares the overlay and
// returns the per-move step) and append it to Scenarios().
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "capture/core/selection_model.h"

namespace {

using Clock = std::chrono::steady_clock;
using Step = std::function<void(int i)>;  // one pointer movement, i = 0, 1, 2 …

gfx::Bitmap24 Screen(int w, int h) {
    gfx::Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, gfx::MakeColor(x * 3, y * 7, x ^ y));
    return b;
}

// Copies what the model reports as changed into a window-sized picture, like the blit.
void Blit(const gfx::Bitmap24& from, gfx::Bitmap24& window, const gfx::Pieces& areas) {
    for (const gfx::Rect& r : areas) window.CopyFrom(from, r, r.left, r.top);
}

struct SelectionHarness : capture::SelectionHost {
    capture::SelectionModel model{*this};
    gfx::Bitmap24 window;
    SelectionHarness(int w, int h, capture::ShapeMode mode) {
        model.FrozenScreen() = Screen(w, h);
        window = model.FrozenScreen();
        model.Open(mode);
        model.OnShow();
        model.OnTimerTick();
    }
    void SetCursor(capture::SelectionCursor) override {}
    void SetPanelVisible(bool) override {}
    void MovePanel(gfx::Point) override {}
    void NudgePointer(int, int) override {}
    void Repaint(const gfx::Pieces& areas) override { Blit(model.WorkCopy(), window, areas); }
    void ReadoutsChanged() override {}
    void SetShapeIsRectangle(bool) override {}
    void Deliver(gfx::Bitmap24&) override {}
    void Close() override {}
};

// A pointer sweeping back and forth over most of the screen.
gfx::Point Sweep(int i, int w, int h) {
    const int steps = 200, k = i % (2 * steps), t = k < steps ? k : 2 * steps - k;
    return {w / 10 + (w * 8 / 10) * t / steps, h / 10 + (h * 8 / 10) * t / steps};
}

struct Scenario {
    const char* name;
    std::function<Step(int w, int h, std::shared_ptr<void>& keep)> prepare;
};

Step SelectionStretch(capture::ShapeMode mode, int w, int h, std::shared_ptr<void>& keep) {
    auto s = std::make_shared<SelectionHarness>(w, h, mode);
    keep = s;
    s->model.OnMouseMove({w / 20, h / 20}, false, false);
    s->model.OnMouseDown(capture::MouseButton::Left, {w / 20, h / 20}, false);
    return [s, w, h](int i) { s->model.OnMouseMove(Sweep(i, w, h), false, false); };
}

std::vector<Scenario> Scenarios() {
    return {
        {"selection: crosshair (idle)",
         [](int w, int h, std::shared_ptr<void>& keep) -> Step {
             auto s = std::make_shared<SelectionHarness>(w, h, capture::ShapeMode::Rectangle);
             keep = s;
             return [s, w, h](int i) { s->model.OnMouseMove(Sweep(i, w, h), false, false); };
         }},
        {"selection: rectangle stretching",
         [](int w, int h, std::shared_ptr<void>& keep) { return SelectionStretch(capture::ShapeMode::Rectangle, w, h, keep); }},
        {"selection: ellipse stretching",
         [](int w, int h, std::shared_ptr<void>& keep) { return SelectionStretch(capture::ShapeMode::Ellipse, w, h, keep); }},
        {"selection: polygon, 500 points",
         [](int w, int h, std::shared_ptr<void>& keep) -> Step {
             auto s = std::make_shared<SelectionHarness>(w, h, capture::ShapeMode::Polygon);
             keep = s;
             for (int i = 0; i < 500; ++i) {
                 const gfx::Point p{w / 2 + (i % 2 ? 1 : -1) * (w / 3) * (i % 50) / 50, h / 10 + (h * 8 / 10) * i / 500};
                 s->model.OnMouseMove(p, false, false);
                 s->model.OnMouseDown(capture::MouseButton::Left, p, false);
             }
             return [s, w, h](int i) { s->model.OnMouseMove(Sweep(i, w, h), false, false); };
         }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: overlay_bench WIDTH HEIGHT [MOVES]\n");
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    const int moves = argc > 3 ? std::atoi(argv[3]) : 400;
    if (w < 64 || h < 64 || moves < 10) {
        std::fprintf(stderr, "overlay_bench: the screen must be at least 64x64 and the moves at least 10\n");
        return 2;
    }
    for (const Scenario& sc : Scenarios()) {
        std::shared_ptr<void> keep;
        Step step = sc.prepare(w, h, keep);
        for (int i = 0; i < 20; ++i) step(i);  // warm up
        std::vector<double> ms;
        ms.reserve(moves);
        for (int i = 0; i < moves; ++i) {
            const auto t0 = Clock::now();
            step(20 + i);
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-34s %dx%d  median %.3f ms per move, 90th percentile %.3f ms\n", sc.name, w, h,
                    ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
    }
    return 0;
}
