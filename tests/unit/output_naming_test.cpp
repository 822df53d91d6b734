// File names of the output stage and the viewer's zoom rules.
#include <gtest/gtest.h>

#include <set>

#include "gfx/image_format.h"
#include "output/core/file_naming.h"
#include "output/core/shell_arguments.h"
#include "output/core/view_zoom.h"

// As the cases show, FirstFreeNumberedName tries folder + n + extension for n = 1, 2 and so on. It
// returns the first name the callback reports as absent, so gaps are filled and only the exact
// extension counts.
TEST(FileNaming, FirstFreeNumberIsTaken) {
    struct Case {
        const char* name;
        std::set<std::string> existing;
        const char* expected;
    };
    const Case cases[] = {
        {"empty folder", {}, "C:\\img\\1.png"},
        {"after two", {"C:\\img\\1.png", "C:\\img\\2.png"}, "C:\\img\\3.png"},
        {"a freed number is reused", {"C:\\img\\2.png", "C:\\img\\3.png"}, "C:\\img\\1.png"},
        {"other extensions do not count", {"C:\\img\\1.bmp"}, "C:\\img\\1.png"},
        {"gap in the middle", {"C:\\img\\1.png", "C:\\img\\3.png"}, "C:\\img\\2.png"},
    };
    for (const Case& c : cases) {
        const std::string name = FirstFreeNumberedName(
            "C:\\img\\", ".png", [&](const std::string& p) { return c.existing.count(p) > 0; });
        EXPECT_EQ(name, c.expected) << c.name;
    }
}

TEST(FileNaming, FilterIndexReplacesTheExtension) {
    struct Case {
        const char* typed;
        int filter;
        const char* expected;
    };
    // Filter indices 1 to 4 stand for .bmp, .jpg, .png and .gif, and any other index falls back to
    // .bmp. Only a dot after the last backslash starts an extension, and only the part from the
    // last dot is replaced.
    const Case cases[] = {
        {"C:\\a\\shot.jpg", 3, "C:\\a\\shot.png"},
        {"C:\\a\\shot", 2, "C:\\a\\shot.jpg"},
        {"C:\\a\\shot.final.bmp", 4, "C:\\a\\shot.final.gif"},
        {"C:\\my.folder\\shot", 1, "C:\\my.folder\\shot.bmp"},  // the folder's dot is no extension
        {"C:\\a\\shot.gif", 0, "C:\\a\\shot.bmp"},               // no filter: BMP
        {"C:\\a\\shot.gif", 7, "C:\\a\\shot.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceExtension(c.typed, ExtensionForFilterIndex(c.filter)), c.expected) << c.typed;
}

TEST(FileNaming, DialogFilterIsNulSeparatedAndDoubleTerminated) {
    // Each pipe becomes a NUL and one more NUL ends the list. The 23 characters plus the 2 NULs at
    // the end make 25, so the expected string is built with an explicit length to keep its
    // embedded NULs.
    const std::string f = DialogFilterFromPipes("*.bmp|*.bmp|*.png|*.png");
    EXPECT_EQ(f, std::string("*.bmp\0*.bmp\0*.png\0*.png\0\0", 25));
    // FolderPart drops the last backslash and everything after it, so a bare file name has no
    // folder.
    EXPECT_EQ(FolderPart("C:\\a\\b.png"), "C:\\a");
    EXPECT_EQ(FolderPart("b.png"), "");
}

TEST(ImageFormat, ExtensionNamesTheWriter) {
    // Lookup ignores case and the leading dot. Unknown or empty extensions fall back to the BMP
    // writer.
    EXPECT_EQ(gfx::ImageFormatForExtension(".PNG"), gfx::ImageFormat::Png);
    EXPECT_EQ(gfx::ImageFormatForExtension("jpeg"), gfx::ImageFormat::Jpeg);
    EXPECT_EQ(gfx::ImageFormatForExtension(".gif"), gfx::ImageFormat::Gif);
    EXPECT_EQ(gfx::ImageFormatForExtension(".tif"), gfx::ImageFormat::Bmp);
    EXPECT_EQ(gfx::ImageFormatForExtension(""), gfx::ImageFormat::Bmp);
    // A dot in a folder name is not an extension, and ExtensionOf keeps the dot and the original
    // case.
    EXPECT_EQ(gfx::ExtensionOf("C:\\x.y\\name"), "");
    EXPECT_EQ(gfx::ExtensionOf("C:\\x\\name.Jpg"), ".Jpg");
}

TEST(ViewZoom, NewImageIsFullSizeWhenItFitsElseFitted) {
    // The fitted zoom is the smaller of 505 / width and 355 / height. For example, 100 x 710 gives
    // 355 / 710 = 0.5, and 1024 x 768 gives 355 / 768 because that is below 505 / 1024. Images
    // that already fit stay at 1.0.
    struct Case {
        const char* name;
        int imageW, imageH;
        double zoom;
    };
    // A 505 x 355 viewer.
    const Case cases[] = {
        {"smaller", 240, 170, 1.0},
        {"exactly the view", 505, 355, 1.0},
        {"one pixel too wide", 506, 100, 505.0 / 506},
        {"too tall", 100, 710, 0.5},
        {"screen", 1024, 768, 355.0 / 768},
    };
    for (const Case& c : cases) {
        ViewZoom v;
        v.SetViewSize(505, 355);
        v.SetImageSize(c.imageW, c.imageH);
        v.ShowInitial();
        EXPECT_DOUBLE_EQ(v.Zoom(), c.zoom) << c.name;
        const gfx::Rect shown = v.ImageRectInView();
        // Centred, and never larger than the view.
        EXPECT_LE(shown.Width(), 505) << c.name;
        EXPECT_LE(shown.Height(), 355) << c.name;
        // Odd leftover space cannot split evenly, so centring may be off by one pixel.
        EXPECT_LE(std::abs(shown.left - (505 - shown.right)), 1) << c.name;
        EXPECT_LE(std::abs(shown.top - (355 - shown.bottom)), 1) << c.name;
    }
}

TEST(ViewZoom, WheelKeepsThePointUnderThePointerAndPanStopsAtEdges) {
    ViewZoom v;
    v.SetViewSize(400, 300);
    v.SetImageSize(800, 600);
    v.ShowActualSize();  // centred: image (200,150) at view (200,150)
    EXPECT_EQ(v.Left(), -200);
    // ZoomAt keeps the image point under (100, 50) fixed. Before zooming, that point is (100 +
    // 200, 50 + 150) = (300, 200); after zooming by 2, the left offset becomes 100 - 300 * 2 =
    // -500.
    v.ZoomAt(2.0, 100, 50);
    // Image point under (100, 50) was (300, 200); it stays there.
    EXPECT_DOUBLE_EQ((100 - v.Left()) / v.Zoom(), 300);
    EXPECT_DOUBLE_EQ((50 - v.Top()) / v.Zoom(), 200);
    // Panning is clamped so that no image edge comes inside the view. The offset is at most 0 and
    // at least the view size minus the zoomed image size, here 400 - 800 * 2 = -1200.
    v.PanBy(10000, 10000);
    EXPECT_EQ(v.Left(), 0);
    EXPECT_EQ(v.Top(), 0);
    v.PanBy(-10000, -10000);
    EXPECT_EQ(v.Left(), 400 - 1600);
    EXPECT_EQ(v.Top(), 300 - 1200);
    // Zooming out stops at the fitted size, then the image is centred again.
    for (int i = 0; i < 50; ++i) v.ZoomAt(0.5, 0, 0);
    EXPECT_DOUBLE_EQ(v.Zoom(), 0.5);
    EXPECT_EQ(v.Left(), 0);
    for (int i = 0; i < 50; ++i) v.ZoomAt(2.0, 0, 0);
    // Repeated doubling stops at the upper bound kMaxZoom.
    EXPECT_DOUBLE_EQ(v.Zoom(), ViewZoom::kMaxZoom);
}

TEST(ViewZoom, SmallImageCannotBeZoomedBelowFullSizeNorPanned) {
    ViewZoom v;
    v.SetViewSize(400, 300);
    v.SetImageSize(100, 50);
    v.ShowInitial();
    // An image smaller than the view is shown at 1.0, and the wheel cannot take it lower.
    v.ZoomAt(0.5, 10, 10);
    EXPECT_DOUBLE_EQ(v.Zoom(), 1.0);
    v.PanBy(37, -12);
    // The image is centred at ((400 - 100) / 2, (300 - 50) / 2) and does not move when panned,
    // since all of it is already visible.
    EXPECT_EQ(v.Left(), 150);
    EXPECT_EQ(v.Top(), 125);
}

TEST(FileNaming, ExplorerSelectionKeepsACommaPathWhole) {
    // The path is quoted so that its comma is not read as a separator in the /select argument.
    EXPECT_EQ(ExplorerSelectArguments("C:\\Shots, old\\1.png"), "/n,/select,\"C:\\Shots, old\\1.png\"");
}

TEST(ViewZoom, AnImageShownWholeFitsAgainAfterMaximiseAndRestore) {
    struct Case {
        const char* name;
        bool fitButton;
        int imageW, imageH;
    };
    const Case cases[] = {
        {"large image as first shown", false, 2000, 1500},
        {"large image after Fit", true, 2000, 1500},
        {"small image enlarged by Fit", true, 200, 100},
    };
    // An image shown fitted, whether on first display or after Fit, is fitted again for each new
    // view size. Restoring the window therefore restores the zoom, including for a small image
    // that Fit enlarged.
    for (const Case& c : cases) {
        ViewZoom v;
        v.SetViewSize(505, 355);
        v.SetImageSize(c.imageW, c.imageH);
        if (c.fitButton) v.ShowFitted(); else v.ShowInitial();
        const double before = v.Zoom();
        v.SetViewSize(1024, 700);  // maximised
        v.SetViewSize(505, 355);   // restored
        EXPECT_DOUBLE_EQ(v.Zoom(), before) << c.name;
        EXPECT_LE(v.ImageRectInView().Width(), 505) << c.name;
        EXPECT_LE(v.ImageRectInView().Height(), 355) << c.name;
    }
    // A zoom chosen with the wheel is kept.
    ViewZoom v;
    v.SetViewSize(505, 355);
    v.SetImageSize(2000, 1500);
    v.ShowInitial();
    v.ZoomAt(2.0, 0, 0);
    const double chosen = v.Zoom();
    // A zoom set with the wheel is not a fitted one, so resizing the view leaves it unchanged.
    v.SetViewSize(600, 400);
    EXPECT_DOUBLE_EQ(v.Zoom(), chosen);
}
