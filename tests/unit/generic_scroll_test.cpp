#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "capture/core/generic_scroll.h"
#include "capture/core/scroll_measure.h"
#include "gfx/bmp_file.h"
#include "gfx/bmp_strip_file.h"
#include "tests/unit/temp_path.h"

using gfx::Bitmap24;

namespace {

// Content row y, column x: a colour far above any window height, so a probe that lands on
// content fails, and distinct for every row.
gfx::Color ContentColor(int x, int y) { return gfx::MakeColor(y & 255, y >> 8, 0x80 | (x & 0x3F)); }
gfx::Color HeaderColor(int x, int y) { return gfx::MakeColor(x, y, 0xF0); }

// A window on the screen: an optional fixed header over content rows that scroll by the
// wheel. The screen keeps what was drawn on it (the marker) until the window repaints that
// part, and a moving window moves those pixels with its content, as a scrolling blit does.
class SimWindow : public scroll::ScrollTarget {
public:
    // Moving pixels carries the marker along; repainting all loses it (as does a system whose
    // scrolling blit leaves out pixels drawn by other programs); a changing window shows other
    // content after every step (an animation), so nothing can be measured.
    enum class Scrolls { ByMovingPixels, ByRepaintingAll, ByChangingEverything };

    SimWindow(int width, int height, int header, int contentRows, int step)
        : width_(width), height_(height), header_(header), rows_(contentRows), step_(step), screen_(width, height) {
        Render(0, height_);
    }

    Scrolls mode = Scrolls::ByMovingPixels;
    int offscreenLeft = 0;     // screen pixels left of this x are off the screen
    std::optional<std::uint32_t> darkPixel;  // what the marker's start reads after a step
    int stopAtWheel = -1;      // the user stops the capture while this wheel step is out
    std::vector<int> wheels;   // deltas, in order
    std::vector<int> probedColumns;

    int Top() const { return top_; }
    int MaxTop() const { return std::max(0, rows_ - (height_ - header_)); }

    // The window as if it were tall enough for all its content.
    Bitmap24 FullRender() const {
        Bitmap24 b(width_, header_ + rows_);
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < width_; ++x) b.SetPixel(x, y, y < header_ ? HeaderColor(x, y) : ContentColor(x, y - header_));
        return b;
    }

    bool Running() override { return running_; }
    void BringToFront() override {}
    void Redraw() override { Render(0, height_); }
    void Wait() override {}
    int WindowWidth() override { return width_; }
    int WindowHeight() override { return height_; }
    int ClientWidth() override { return width_; }
    int ClientHeight() override { return height_; }
    int HeaderHeight() override { return header_; }
    void PaintMarker(int x, int top, int length) override {
        probedColumns.push_back(x);
        for (int i = 0; i < length; ++i) screen_.SetPixel(x, top + i, static_cast<gfx::Color>(i));
    }
    void Wheel(int delta) override {
        wheels.push_back(delta);
        if (static_cast<int>(wheels.size()) == stopAtWheel) running_ = false;
        const int old = top_;
        top_ = std::clamp(top_ - delta / scroll::kWheelDelta * step_, 0, MaxTop());
        const int moved = top_ - old;
        if (mode == Scrolls::ByChangingEverything) ++frame_;
        if (mode != Scrolls::ByMovingPixels || moved < 0) {
            Render(0, height_);
        } else if (moved > 0) {
            for (int y = header_; y + moved < height_; ++y)
                std::copy_n(screen_.Row(y + moved), screen_.Stride(), screen_.Row(y));
            Render(height_ - moved, height_);
        }
    }
    void WaitForPaint() override {}
    std::uint32_t ReadScreenPixel(int x, int y) override {
        if (x < offscreenLeft) return scroll::kInvalidColor;
        if (darkPixel && !wheels.empty()) return *darkPixel;
        return screen_.GetPixel(x, y);
    }
    Bitmap24 Copy(const gfx::Rect& area, bool) override { return screen_.Crop(area); }

private:
    void Render(int from, int to) {
        for (int y = std::max(from, 0); y < to; ++y)
            for (int x = 0; x < width_; ++x)
                screen_.SetPixel(x, y, y < header_ ? HeaderColor(x, y) : ContentColor(x + frame_, y - header_ + top_));
    }

    int width_, height_, header_, rows_, step_;
    int top_ = 0;
    int frame_ = 0;
    bool running_ = true;
    Bitmap24 screen_;
};

class GenericScroll : public testing::Test {
protected:
    void TearDown() override { std::remove(path.c_str()); }
    Bitmap24 Run(SimWindow& w) {
        EXPECT_TRUE(scroll::RunGenericScroll(w, path));
        return gfx::ReadBmpFile(path);
    }
    // The window's inner band, as tall as the whole content.
    static Bitmap24 Whole(const SimWindow& w, int width) {
        const Bitmap24 full = w.FullRender();
        return full.Crop({2, 2, width - 2, full.Height() - 2});
    }
    std::string path = UnitTempPath("scrolltmp.bmp");
};

}  // namespace

TEST(ScrollProbe, ColumnsAndReadings) {
    EXPECT_EQ(scroll::ProbeColumns(101), (std::array<int, 3>{5, 71, 50}));
    struct Case {
        const char* what;
        std::uint32_t pixel;
        std::optional<int> distance;
    };
    const Case cases[] = {
        {"did not move", 0, 0},
        {"moved 51 rows", 51, 51},
        {"moved the whole height", 200, 200},
        {"painted over with a dark colour above the height", 201, std::nullopt},
        {"painted over with white", 0xFFFFFF, std::nullopt},
        {"off the screen: the invalid colour", scroll::kInvalidColor, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(scroll::ProbeDistance(c.pixel, 200), c.distance) << c.what;
}

TEST_F(GenericScroll, JoinsEveryStepIntoTheWholeContent) {
    struct Case {
        const char* what;
        int header, rows, step;
    };
    const Case cases[] = {
        {"steps divide the content evenly", 0, 96 + 5 * 30, 30},
        {"the last step is shorter", 0, 300, 45},
        {"a list header stays on top once", 20, 333, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimWindow w(60, 120, c.header, c.rows, c.step);
        const Bitmap24 image = Run(w);
        EXPECT_EQ(w.Top(), w.MaxTop());
        EXPECT_EQ(image, Whole(w, 60));
        EXPECT_EQ(w.probedColumns.front(), 5);
        EXPECT_EQ(std::count(w.wheels.begin(), w.wheels.end(), 120), 0) << "no step needed undoing";
    }
}

TEST_F(GenericScroll, AWindowAtTheEndOfItsContentGivesTheFirstCapture) {
    SimWindow w(60, 120, 0, 120, 30);
    const Bitmap24 image = Run(w);
    EXPECT_EQ(image, w.FullRender().Crop(scroll::InnerBand(60, 120)));
    EXPECT_EQ(w.wheels, (std::vector<int>{-120, -120})) << "measured twice: before and after the empty strip";
}

TEST_F(GenericScroll, WhereTheMarkerIsLostOrMisreadTheCopiesTellTheDistance) {
    struct Case {
        const char* what;
        SimWindow::Scrolls mode;
        std::optional<std::uint32_t> darkPixel;
    };
    const Case cases[] = {
        {"the window repaints instead of moving pixels", SimWindow::Scrolls::ByRepaintingAll, std::nullopt},
        {"a dark pixel arrives where the marker was", SimWindow::Scrolls::ByRepaintingAll, 7u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimWindow w(60, 120, 16, 260, 30);
        w.mode = c.mode;
        w.darkPixel = c.darkPixel;
        const Bitmap24 image = Run(w);
        EXPECT_EQ(image, Whole(w, 60));
        EXPECT_EQ(std::count(w.wheels.begin(), w.wheels.end(), 120), 0);
    }
}

TEST_F(GenericScroll, AWindowThatChangesAtEveryStepFailsEveryProbeAndEndsWithTheFirstCapture) {
    SimWindow w(60, 120, 0, 500, 30);
    const Bitmap24 first = w.FullRender().Crop(scroll::InnerBand(60, 120));
    w.mode = SimWindow::Scrolls::ByChangingEverything;
    const Bitmap24 image = Run(w);
    // Two measurements (the loop body runs once after the first), each at 5, W - 30 and W / 2.
    EXPECT_EQ(w.probedColumns, (std::vector<int>{5, 30, 30, 5, 30, 30}));
    const std::vector<int> undone = {-120, 120, -120, 120, -120, 120};
    std::vector<int> twice = undone;
    twice.insert(twice.end(), undone.begin(), undone.end());
    EXPECT_EQ(w.wheels, twice) << "each failed step undone";
    EXPECT_EQ(w.Top(), 0);
    EXPECT_EQ(image, first);
}

TEST_F(GenericScroll, AProbeOffTheScreenCountsAsFailedAndTheNextColumnMeasures) {
    SimWindow w(60, 120, 0, 200, 30);
    w.offscreenLeft = 10;  // column 5 is off the screen
    const Bitmap24 image = Run(w);
    EXPECT_EQ(image, Whole(w, 60)) << "no rows brought in twice";
    EXPECT_EQ(w.probedColumns.front(), 30) << "no marker at the column off the screen";
    EXPECT_EQ(std::count(w.wheels.begin(), w.wheels.end(), 120), 0) << "and no wheel step to undo there";
}

TEST_F(GenericScroll, AStopKeepsWhatWasCapturedRightWayUp) {
    struct Case {
        const char* what;
        int stopAtWheel;
        int rows;  // rows of the whole band that are delivered
    };
    const Case cases[] = {
        {"during the first measurement: the first capture", 1, 116},
        {"during the third step: two strips", 3, 116 + 2 * 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimWindow w(60, 120, 0, 500, 30);
        w.stopAtWheel = c.stopAtWheel;
        const Bitmap24 image = Run(w);
        EXPECT_EQ(image, Whole(w, 60).Crop({0, 0, 56, c.rows}));
    }
}

TEST_F(GenericScroll, StopsAtTheTallestStorablePicture) {
    SimWindow w(12, 400, 0, scroll::kMaxScrollRows + 5000, 150);
    const Bitmap24 image = Run(w);
    EXPECT_EQ(image.Height(), scroll::kMaxScrollRows);
    EXPECT_EQ(image, Whole(w, 12).Crop({0, 0, 8, scroll::kMaxScrollRows}));
}

TEST_F(GenericScroll, AWindowTooSmallForABandWritesNothing) {
    SimWindow w(4, 40, 0, 100, 10);
    EXPECT_FALSE(scroll::RunGenericScroll(w, path));
    EXPECT_EQ(gfx::BmpFileRows(path), 0);
}
