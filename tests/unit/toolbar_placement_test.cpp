/*
 * Tests PlaceToolButtons, which takes the present button order, a wanted layout and the Options
 * index, and returns the bars. Named shown tools come in layout order, unnamed ones follow in
 * present order, Options is forced last on the shown bar, and hidden tools keep layout order.
 */
#include "app/core/toolbar_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The present order of all nine buttons, where 8 is the Options index each call passes.
const std::vector<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8};

struct Case {
    std::string name;
    TToolbarLayout layout;
    std::vector<int> shown;
    std::vector<int> hidden;
};

}  // namespace

// In the duplicate case, 2 is shown once and 1 is shown because its shown mention comes first.
// Unnamed 0 then follows in present order, and 3 is hidden.
TEST(ToolbarPlacement, PlacesEveryButtonOnce) {
    const Case cases[] = {
        {"all shown in a new order, Options last", {{3, 1, 0, 2, 4, 5, 6, 7, 8}, {}},
         {3, 1, 0, 2, 4, 5, 6, 7, 8}, {}},
        {"hidden tools leave the bar in their own order", {{0, 2, 8}, {7, 1, 3, 4, 5, 6}},
         {0, 2, 8}, {7, 1, 3, 4, 5, 6}},
        {"Options stays shown and last even when listed hidden or early", {{8, 0, 1}, {8, 2, 3, 4, 5, 6, 7}},
         {0, 1, 8}, {2, 3, 4, 5, 6, 7}},
        {"tools the layout forgets stay shown before Options", {{5}, {0}},
         {5, 1, 2, 3, 4, 6, 7, 8}, {0}},
        {"a tool named twice goes where it is named first", {{2, 2, 1}, {1, 3}},
         {2, 1, 0, 4, 5, 6, 7, 8}, {3}},
        {"unknown image indices are ignored", {{42, -1, 0}, {99}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {"an empty layout keeps the present order", {{}, {}}, kAll, {}},
    };
    for (const Case& c : cases) {
        const TToolbarLayout placed = PlaceToolButtons(kAll, c.layout, 8);
        EXPECT_EQ(placed.Shown, c.shown) << c.name;
        EXPECT_EQ(placed.Hidden, c.hidden) << c.name;
    }
}

// Only buttons in the present list are placed: 1, 2, 3 and 5 are absent from it and from the
// result.
TEST(ToolbarPlacement, StartsFromThePresentOrderOfBothBars) {
    // Buttons come back from the hidden bar too; unnamed ones keep their present order.
    const TToolbarLayout placed = PlaceToolButtons({4, 0, 8, 7, 6}, {{6}, {}}, 8);
    EXPECT_EQ(placed.Shown, (std::vector<int>{6, 4, 0, 7, 8}));
    EXPECT_TRUE(placed.Hidden.empty());
}
