// The options dialog's editing rules: the two tool bars, the hotkey page and the small
// value rules of its fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/core/hotkey_editor.h"
#include "settings/core/options_values.h"
#include "settings/core/tool_bars_editor.h"

namespace {

using Bar = std::vector<int>;

// --- tool bars

TEST(ToolBarsEditor, ArrowsMoveTheSelectedButtonOnePlaceAndStopAtTheEnds) {
    // Each case starts from AllTools, whose shown bar holds 0 to 7 in order. A move swaps the
    // selected button with its neighbour and does nothing at either end. SelectedShown reports the
    // button, not its place: after 3 moves left it sits at index 2 yet still reads 3.
    struct Case { const char* name; int selected; bool left; Bar expected; };
    const Case cases[] = {
        {"first moved left stays", 0, true, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"last moved right stays", 7, false, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"middle moves left", 3, true, {0, 1, 3, 2, 4, 5, 6, 7}},
        {"middle moves right", 3, false, {0, 1, 2, 4, 3, 5, 6, 7}},
        {"second moves left to the front", 1, true, {1, 0, 2, 3, 4, 5, 6, 7}},
        {"second last moves right to the end", 6, false, {0, 1, 2, 3, 4, 5, 7, 6}},
    };
    for (const Case& c : cases) {
        TToolbarLayout bars = TToolbarLayout::AllTools();
        TToolBarsEditor editor(bars);
        editor.Select(c.selected);
        c.left ? editor.MoveLeft() : editor.MoveRight();
        EXPECT_EQ(bars.Shown, c.expected) << c.name;
        EXPECT_EQ(editor.SelectedShown(), c.selected) << c.name << ": the moved button stays selected";
    }
}

TEST(ToolBarsEditor, HidingEveryToolLeavesOnlyOptionsAndResetRestoresTheOrder) {
    TToolbarLayout bars = TToolbarLayout::AllTools();
    TToolBarsEditor editor(bars);
    // Hiding in this scrambled order shows that each tool is appended to the hidden bar. Hide also
    // clears the selection, so Hide stays disabled until something is selected again.
    for (int tool : {5, 0, 7, 2, 1, 3, 6, 4}) {
        editor.Select(tool);
        editor.Hide();
        EXPECT_FALSE(editor.HideEnabled());
        EXPECT_EQ(editor.SelectedShown(), -1);
    }
    EXPECT_TRUE(bars.Shown.empty());
    EXPECT_EQ(bars.Hidden, (Bar{5, 0, 7, 2, 1, 3, 6, 4})) << "each hidden tool goes to the end";
    // With every tool hidden, Positions still lists all eight tools, none shown, followed by the
    // options button, which is shown.
    const auto positions = bars.Positions();
    ASSERT_EQ(positions.size(), 9u);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(positions[i].second);
    EXPECT_EQ(positions[8], std::make_pair(kOptionsButtonImage, true));

    editor.Select(2);
    editor.Show();
    EXPECT_EQ(bars.Shown, (Bar{2}));
    EXPECT_FALSE(editor.ShowEnabled());

    editor.Select(7);
    // Reset restores AllTools and clears both selections, so every button of the editor is
    // disabled.
    editor.Reset();
    EXPECT_EQ(bars, TToolbarLayout::AllTools());
    EXPECT_EQ(editor.SelectedHidden(), -1);
    EXPECT_FALSE(editor.HideEnabled() || editor.ShowEnabled() || editor.MoveLeftEnabled() || editor.MoveRightEnabled());
}

TEST(ToolBarsEditor, SelectingInOneBarUnselectsTheOtherAndSetsTheArrows) {
    // Nothing is selected at first, so every arrow and both move buttons start disabled.
    TToolbarLayout bars{{0, 1, 2, 3, 4, 5}, {6, 7}};
    TToolBarsEditor editor(bars);
    EXPECT_FALSE(editor.HideEnabled() || editor.ShowEnabled() || editor.MoveLeftEnabled());

    editor.Select(2);
    EXPECT_TRUE(editor.HideEnabled() && editor.MoveLeftEnabled() && editor.MoveRightEnabled());
    EXPECT_FALSE(editor.ShowEnabled());

    editor.Select(7);
    EXPECT_EQ(editor.SelectedShown(), -1);
    EXPECT_EQ(editor.SelectedHidden(), 7);
    EXPECT_TRUE(editor.ShowEnabled());
    EXPECT_FALSE(editor.HideEnabled() || editor.MoveLeftEnabled() || editor.MoveRightEnabled());

    editor.Hide();  // nothing selected in the shown bar: nothing happens
    EXPECT_EQ(bars.Hidden, (Bar{6, 7}));
    EXPECT_EQ(editor.SelectedHidden(), -1) << "Hide unselects the hidden bar";
}

TEST(ToolBarsEditor, DroppingOrdersTheBarByLeftEdges) {
    // The dropped button's left edge is placed among the left edges of the other buttons in the
    // target bar, where buttons are 46 wide. For example, 3 dropped at x 10 in its own bar gets
    // edge -13, before button 0's 0, so it goes first. Hidden 5 dropped at x 20 gets edge 43,
    // between 0 and 46, so it lands second. Button 1 dropped at x 76 gets edge 53, between 0 and
    // 92, and stays in place.
    struct Case { const char* name; TToolbarLayout start; int button; bool onShown; int x; TToolbarLayout expected; };
    const Case cases[] = {
        // Within the shown bar (46 wide): the left edge becomes x - 23.
        {"onto the left half of the first", {{0, 1, 2, 3}, {}}, 3, true, 10, {{3, 0, 1, 2}, {}}},
        {"onto itself stays", {{0, 1, 2, 3}, {}}, 1, true, 46 + 30, {{0, 1, 2, 3}, {}}},
        {"past the end", {{0, 1, 2, 3}, {}}, 0, true, 500, {{1, 2, 3, 0}, {}}},
        // From the other bar: the left edge becomes x + 23 (the shown bar's first width / 2).
        {"hidden onto the first goes after it", {{0, 1, 2}, {5}}, 5, true, 20, {{0, 5, 1, 2}, {}}},
        {"hidden onto the right half of the second", {{0, 1, 2}, {5}}, 5, true, 80, {{0, 1, 2, 5}, {}}},
        {"shown onto an empty hidden bar", {{0, 1, 2}, {}}, 1, false, 3, {{0, 2}, {1}}},
        {"shown onto the front of the hidden bar", {{0, 1}, {5, 6}}, 0, false, -30, {{1}, {0, 5, 6}}},
        {"a button neither bar holds", {{0, 1}, {}}, 7, true, 0, {{0, 1}, {}}},
    };
    for (const Case& c : cases) {
        TToolbarLayout bars = c.start;
        DropToolButton(bars, c.button, c.onShown, c.x);
        EXPECT_EQ(bars, c.expected) << c.name;
    }
}

// Dropping another button leaves the selection alone. Dropping the selected button into the hidden
// bar clears the shown selection and disables its controls.
TEST(ToolBarsEditor, DraggingTheSelectedButtonToTheOtherBarDropsTheSelection) {
    TToolbarLayout bars = TToolbarLayout::AllTools();
    TToolBarsEditor editor(bars);
    editor.Select(4);
    editor.Drop(2, true, 0);  // another button: the selection stays
    EXPECT_EQ(editor.SelectedShown(), 4);
    editor.Drop(4, false, 0);
    EXPECT_EQ(editor.SelectedShown(), -1);
    EXPECT_FALSE(editor.HideEnabled() || editor.MoveLeftEnabled());
    EXPECT_EQ(bars.Hidden, (Bar{4}));
}

// --- hotkey page

std::string FakeSystemName(int code) {
    // Names only F1 to F12 and Esc. Any other name the tests expect, such as Print Screen for 44,
    // has to come from the editor itself.
    if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
    if (code == 27) return "Esc";
    return "";
}

struct HotkeyPage {
    THotkeyTable table;
    std::string fields[kToolCount];
    // Members are built in declaration order, so table and fields exist before the editor is given
    // them.
    THotkeyEditor editor{table, fields, FakeSystemName};
    HotkeyPage() {
        table.Count = 8;
        for (int i = 0; i < 8; ++i) editor.SetDefault(i);
    }
};

TEST(HotkeyEditor, KeyPressTakesTheHeldModifiersAndAModifierAloneKeepsTheKey) {
    HotkeyPage page;
    // OnKeyPress returns true when it takes the press. Key 44 with Alt held fills the field and
    // sets key code 44 with mask 2.
    ASSERT_TRUE(page.editor.OnKeyPress(0, 44, {.Alt = true}));
    EXPECT_EQ(page.fields[0], "Alt + Print Screen");
    EXPECT_EQ(page.table.KeyCodes[0], 44);
    EXPECT_EQ(page.table.Masks[0], 2);

    // Left Ctrl (162) on the F9 entry: only the modifiers change.
    page.editor.AssignHotkeyFromKey(5, 162, {.Ctrl = true, .Shift = true});
    EXPECT_EQ(page.fields[5], "Ctrl + Shift + F9");
    EXPECT_EQ(page.table.KeyCodes[5], 120);
    EXPECT_EQ(page.table.Masks[5], 5);

    // A cleared entry under a held modifier shows only the prefix, and "(none)" on release.
    page.editor.Delete(3);
    EXPECT_EQ(page.fields[3], "(none)");
    EXPECT_EQ(page.table.KeyCodes[3], -1);
    EXPECT_EQ(page.table.Masks[3], -1);
    page.editor.AssignHotkeyFromKey(3, 160, {.Shift = true});
    EXPECT_EQ(page.fields[3], "Shift + ");
    EXPECT_EQ(FieldTextAfterRelease(page.fields[3]), "(none)");
    EXPECT_EQ(FieldTextAfterRelease("Ctrl + F9"), "Ctrl + F9");
    EXPECT_EQ(page.table.KeyCodes[3], -1);

    // A cleared entry and a modifier that was not yet down: nothing to show but "(none)".
    page.editor.Delete(4);
    // The key stays cleared, but the mask is still written, as 0 from the empty modifiers.
    page.editor.AssignHotkeyFromKey(4, 164, {});
    EXPECT_EQ(page.fields[4], "(none)");
    EXPECT_EQ(page.table.Masks[4], 0);
}

// The editor remembers the last key it took, and a repeat of that key is refused in any field. A
// press with no field focused (-1) is refused without replacing that memory.
TEST(HotkeyEditor, TheSameKeyAgainIsIgnoredUntilAnotherKeyWasPressed) {
    HotkeyPage page;
    EXPECT_TRUE(page.editor.OnKeyPress(2, 116, {}));  // F5
    EXPECT_EQ(page.fields[2], "F5");
    EXPECT_FALSE(page.editor.OnKeyPress(2, 116, {})) << "auto-repeat";
    EXPECT_FALSE(page.editor.OnKeyPress(6, 116, {})) << "the same key in another field";
    EXPECT_EQ(page.fields[6], "F8");
    EXPECT_FALSE(page.editor.OnKeyPress(-1, 117, {})) << "no field focused";
    EXPECT_EQ(page.editor.LastKey(), 116) << "a press outside the fields is not remembered";
    EXPECT_TRUE(page.editor.OnKeyPress(6, 27, {}));
    EXPECT_EQ(page.fields[6], "Esc");
    EXPECT_TRUE(page.editor.OnKeyPress(6, 116, {}));
    EXPECT_EQ(page.fields[6], "F5");
}

TEST(HotkeyEditor, DefaultRestoresTheToolsHotkey) {
    HotkeyPage page;
    page.editor.Delete(1);
    page.editor.SetDefault(1);
    EXPECT_EQ(page.fields[1], "Alt + Print Screen");
    EXPECT_EQ(page.table.KeyCodes[1], 44);
    EXPECT_EQ(page.table.Masks[1], 2);
}

TEST(HotkeyEditor, DuplicateTestFollowsThePageOrderAndSkipsNone) {
    // Compares field texts exactly and returns the first colliding pair in page order as {earlier,
    // later} field indices, or {-1, -1} when none collide. (none) is skipped, but empty text
    // counts. Page order is not index order: 7 comes before 1 and 6, 1 before 5, and the pair 3
    // and 4 before the pair 1 and 5.
    struct Case { const char* name; std::vector<std::pair<int, std::string>> changes; std::pair<int, int> expected; };
    const Case cases[] = {
        {"defaults differ", {}, {-1, -1}},
        {"every field (none)", {{0, "(none)"}, {1, "(none)"}, {2, "(none)"}, {3, "(none)"}, {4, "(none)"},
                                {5, "(none)"}, {6, "(none)"}, {7, "(none)"}}, {-1, -1}},
        {"Active and Region: Active comes first on the page", {{5, "Alt + Print Screen"}}, {1, 5}},
        {"Scroll and Full", {{6, "Print Screen"}}, {0, 6}},
        {"the earlier pair on the page wins", {{5, "Alt + Print Screen"}, {4, "F11"}}, {3, 4}},
        {"Picker before Active on the page", {{7, "X"}, {1, "X"}}, {7, 1}},
        {"empty fields collide", {{6, ""}, {7, ""}}, {7, 6}},
        {"comparison is case-sensitive", {{2, "f12"}}, {-1, -1}},
    };
    for (const Case& c : cases) {
        HotkeyPage page;
        for (const auto& [tag, text] : c.changes) page.fields[tag] = text;
        EXPECT_EQ(FindDuplicateHotkeys(page.fields), c.expected) << c.name;
    }
}

// --- field values

TEST(OptionsValues, SliderLabelIsWrittenOnlyWhenThePositionChanges) {
    // SetPosition returns true only when the label text changes. Positions clamp to 0 to 100, so
    // 150 shows 100, -4 shows 0, and a later 0 changes nothing.
    TSliderLabel slider;
    EXPECT_FALSE(slider.SetPosition(80));
    EXPECT_EQ(slider.Label(), "") << "the design position leaves the label empty";
    EXPECT_TRUE(slider.SetPosition(150));
    EXPECT_EQ(slider.Label(), "100");
    EXPECT_TRUE(slider.SetPosition(-4));
    EXPECT_EQ(slider.Label(), "0");
    EXPECT_FALSE(slider.SetPosition(0));
}

TEST(OptionsValues, FixedSizePresetsAndNumberFields) {
    // A preset must be exactly width, space, x, space, height, with nothing before or after, or
    // there is no value.
    EXPECT_EQ(ParseFixedSizePreset("1366 x 768"), std::make_pair(1366, 768));
    EXPECT_EQ(ParseFixedSizePreset("320 x 240"), std::make_pair(320, 240));
    for (const char* bad : {"", "1366x768", "x 768", "1366 x ", "1366 x 768 px"})
        EXPECT_FALSE(ParseFixedSizePreset(bad).has_value()) << bad;

    struct Case { const char* text; int lo, hi; std::optional<int> expected; };
    // Text is clamped to lo to hi, and empty text gives lo. Even a fourteen-digit number gives hi,
    // while a minus sign or an inner space gives no value. The 12345 case shows kFixedSizeMax is
    // 9999.
    const Case cases[] = {
        {"640", 0, kFixedSizeMax, 640},     {"", 0, kFixedSizeMax, 0},
        {"12345", 0, kFixedSizeMax, 9999},  {"99999999999999", 0, kFixedSizeMax, 9999},
        {"10", 50, 2000, 50},               {"3000", 50, 2000, 2000},
        {"", 50, 2000, 50},                 {"-5", 0, kFixedSizeMax, std::nullopt},
        {"1 2", 0, kFixedSizeMax, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldNumber(c.text, c.lo, c.hi), c.expected) << c.text;
}

}  // namespace
