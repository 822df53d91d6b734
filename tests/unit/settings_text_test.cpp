/*
 * Tests the parsing and text helpers under the settings code: StrToInt's strict integer rule and
 * its error text, and the INI readers built on it. It also covers the functions that turn a key
 * code and modifier mask into the text shown in hotkey fields and tool hints. Key names come from
 * FakeKeyNames, whose record of asked codes shows which codes bypass the built-in table.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "settings/core/hotkey_text.h"
#include "settings/core/memory_ini_store.h"
#include "settings/core/strict_int.h"

namespace {

// Stands in for the keyboard layout: names the F-keys and Esc, and records what it was asked.
struct FakeKeyNames {
    // Each code the lookup was asked for, in order.
    std::vector<int> asked;
    SystemKeyNameLookup Lookup() {
        // Captures this, so the FakeKeyNames must outlive the returned lookup; each test keeps it
        // alive for its whole body.
        return [this](int code) {
            asked.push_back(code);
            static const std::map<int, std::string> names = {{27, "Esc"},  {112, "F1"},  {118, "F7"}, {119, "F8"},
                                                             {120, "F9"},  {121, "F10"}, {122, "F11"}, {123, "F12"}};
            const auto it = names.find(code);
            return it == names.end() ? std::string() : it->second;
        };
    }
};

}  // namespace

// Accepts an optional sign and leading zeros over the full 32-bit range. The minimum is written as
// -2147483647 - 1 because 2147483648 alone does not fit an int, so the expression stays of type
// int.
TEST(StrictInt, AcceptsSignedDecimalWithin32Bits) {
    struct Row { const char* text; int value; };
    const Row rows[] = {{"0", 0}, {"200", 200}, {"-1", -1}, {"+7", 7}, {"007", 7},
                        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const Row& r : rows) EXPECT_EQ(StrToInt(r.text), r.value) << r.text;
}

TEST(StrictInt, RejectsAnythingElseNamingTheText) {
    // Whitespace on either side, fractions, hex or other prefixes, a bare sign, trailing letters
    // and anything beyond 32 bits are all rejected. The message quotes the text as given, empty
    // text included.
    for (const char* text : {"", "abc", " 5", "5 ", "1.5", "0x10", "$10", "-", "+", "12a",
                             "2147483648", "-2147483649", "99999999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const std::exception& e) {  // the event loop shows it through std::exception
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// A missing key reads as 0, and section and key names match regardless of case. A flag is any
// non-zero value, -3 included, and an empty value is still a present key that fails to parse.
TEST(StrictInt, MissingKeyReadsAsZeroAndFlagsAreAnyNonZero) {
    MemoryIniStore store;
    store.Set("Other", "A", "-3");
    store.Set("Other", "B", "0");
    EXPECT_EQ(ReadInteger(store, "other", "missing"), 0);
    EXPECT_TRUE(ReadFlag(store, "OTHER", "a"));
    EXPECT_FALSE(ReadFlag(store, "Other", "B"));
    store.Set("Other", "Empty", "");
    EXPECT_THROW(ReadFlag(store, "Other", "Empty"), EConvertError);
    EXPECT_TRUE(IniHasKey(store, "other", "EMPTY"));
    EXPECT_FALSE(IniHasKey(store, "Other", "Nothing"));
}

// Mask bits 1, 2 and 4 add Ctrl, Alt and Shift in that fixed order, each followed by " + ", so
// mask 6 gives "Alt + Shift + ". Masks outside 0 to 7 give no prefix.
TEST(HotkeyText, ModifierPrefixes) {
    const char* expected[] = {"", "Ctrl + ", "Alt + ", "Ctrl + Alt + ", "Shift + ", "Ctrl + Shift + ",
                              "Alt + Shift + ", "Ctrl + Alt + Shift + "};
    for (int mask = 0; mask < 8; ++mask) EXPECT_EQ(ModifierPrefix(mask), expected[mask]) << mask;
    EXPECT_EQ(ModifierPrefix(-1), "");
    EXPECT_EQ(ModifierPrefix(8), "");
}

// ToolHint puts the hotkey text in angle brackets after the tool's name, chosen by tag.
TEST(HotkeyText, DefaultTableAsShown) {
    FakeKeyNames keys;
    const char* expected[kToolCount] = {"Print Screen", "Alt + Print Screen", "F12", "F11", "F10", "F9", "F8", "F7"};
    for (int i = 0; i < kToolCount; ++i)
        EXPECT_EQ(HotkeyText(DefaultHotkeys[i].KeyCode, DefaultHotkeys[i].Mask, keys.Lookup()), expected[i]) << i;
    EXPECT_EQ(ToolHint(0, "Print Screen"), "Full Screen Capture <Print Screen>");
    EXPECT_EQ(ToolHint(7, "F7"), "Color Picker Capture <F7>");
}

// KeyName checks its own table first and gives an empty name for 16, 17 and 18 without asking;
// only other codes go to the lookup.
TEST(HotkeyText, KeyNamesOwnTableModifiersAndSystemNames) {
    FakeKeyNames keys;
    struct Row { int code; const char* name; };
    const Row rows[] = {{19, "Pause Break"}, {33, "Page Up"}, {34, "Page Down"}, {35, "End"}, {36, "Home"},
                        {37, "Left"},  {38, "Up"},  {39, "Right"},  {40, "Down"},  {44, "Print Screen"},
                        {45, "Insert"}, {46, "Delete"}, {91, "Win"}, {144, "Num Lock"},
                        {16, ""}, {17, ""}, {18, ""}, {27, "Esc"},
                        {0x10000 + 112, "F1"}};  // only the low 16 bits count
    for (const Row& r : rows) EXPECT_EQ(KeyName(r.code, keys.Lookup()), r.name) << r.code;
    // Only codes outside the table reach the system, already cut to 16 bits.
    EXPECT_EQ(keys.asked, (std::vector<int>{27, 112}));
    // A mask with only a modifier key shows just its prefix.
    EXPECT_EQ(HotkeyText(17, 1, keys.Lookup()), "Ctrl + ");
}

// The mask -1 gives no prefix, and the code cut to 16 bits is looked up as 0xFFFF with no name, so
// the text is empty. Only the field turns that into "(none)"; the hint keeps empty brackets.
TEST(HotkeyText, ClearedEntryShowsNoneInItsField) {
    FakeKeyNames keys;
    const std::string text = HotkeyText(-1, -1, keys.Lookup());
    EXPECT_EQ(text, "");
    EXPECT_EQ(keys.asked, (std::vector<int>{0xFFFF}));
    EXPECT_EQ(HotkeyFieldText(text), "(none)");
    EXPECT_EQ(ToolHint(2, text), "Window Capture <>");
    EXPECT_EQ(HotkeyFieldText("F9"), "F9");
}
