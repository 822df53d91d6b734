/*
 * Checks TakePrintScreenNotice, which decides from a setting value and a hotkey table whether to
 * show a notice, and records in the Other/PrintScreenNotice key of an in-memory INI store what it
 * has told. The case table pins down when it shows and what stays stored; the sequence test shows
 * that the record suppresses repeats until the setting value itself changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/core/memory_ini_store.h"
#include "settings/core/print_screen_notice.h"

namespace {

constexpr int kF1 = 0x70;

// Fills entries from index 0 and sets Count to their number; one case lowers Count to hide an
// entry that is still present in the arrays.
THotkeyTable Table(std::vector<std::pair<int, int>> entries) {
    THotkeyTable t;
    for (size_t i = 0; i < entries.size(); ++i) {
        t.KeyCodes[i] = entries[i].first;
        t.Masks[i] = entries[i].second;
    }
    t.Count = static_cast<int>(entries.size());
    return t;
}

std::string Stored(const MemoryIniStore& config) {
    // "<missing>" tells an absent key apart from a stored empty string, which the forgotten cases
    // expect.
    return config.Get("Other", "PrintScreenNotice").value_or("<missing>");
}

}  // namespace

TEST(PrintScreenNotice, ToldOnlyWhenTheSystemTakesTheKeyAndAHotkeyUsesIt) {
    const auto none = std::optional<unsigned long>();
    struct Case {
        const char* name;
        std::optional<unsigned long> value;
        THotkeyTable table;
        const char* toldBefore;  // nullptr: key absent
        bool show;
        const char* storedAfter;
    } cases[] = {
        {"set, plain Print Screen", 1ul, Table({{kF1, 0}, {kPrintScreenKey, 0}}), nullptr, true, "1"},
        {"set, Ctrl+Print Screen", 1ul, Table({{kPrintScreenKey, 1}}), nullptr, true, "1"},
        {"set, already told", 1ul, Table({{kPrintScreenKey, 0}}), "1", false, "1"},
        {"set, no Print Screen hotkey", 1ul, Table({{kF1, 0}}), nullptr, false, "<missing>"},
        {"set, Print Screen entry cleared", 1ul, Table({{kPrintScreenKey, -1}}), nullptr, false, "<missing>"},
        {"set, Print Screen beyond Count", 1ul, [] { auto t = Table({{kF1, 0}, {kPrintScreenKey, 0}}); t.Count = 1; return t; }(), nullptr, false, "<missing>"},
        {"set to another non-zero value", 2ul, Table({{kPrintScreenKey, 0}}), "1", true, "2"},
        {"off, told before: forgotten", 0ul, Table({{kPrintScreenKey, 0}}), "1", false, ""},
        {"missing, told before: forgotten", none, Table({{kPrintScreenKey, 0}}), "1", false, ""},
        {"missing, never told", none, Table({{kPrintScreenKey, 0}}), nullptr, false, "<missing>"},
        {"off, never told", 0ul, Table({{kPrintScreenKey, 0}}), nullptr, false, "<missing>"},
    };
    // A fresh store per case, seeded with the earlier record when toldBefore is set.
    for (const Case& c : cases) {
        MemoryIniStore config;
        if (c.toldBefore) config.Set("Other", "PrintScreenNotice", c.toldBefore);
        EXPECT_EQ(TakePrintScreenNotice(config, c.value, c.table), c.show) << c.name;
        EXPECT_EQ(Stored(config), c.storedAfter) << c.name;
    }
}

TEST(PrintScreenNotice, ComesBackOnlyAfterTheSettingChanges) {
    MemoryIniStore config;
    const THotkeyTable printScreen = Table({{kPrintScreenKey, 0}});
    const THotkeyTable other = Table({{kF1, 0}});
    EXPECT_TRUE(TakePrintScreenNotice(config, 1ul, printScreen));
    EXPECT_FALSE(TakePrintScreenNotice(config, 1ul, printScreen)) << "every later load";
    // The user moves the hotkey away and back again: the setting did not change.
    EXPECT_FALSE(TakePrintScreenNotice(config, 1ul, other));
    EXPECT_FALSE(TakePrintScreenNotice(config, 1ul, printScreen));
    // Turned off, then on again: a new conflict.
    EXPECT_FALSE(TakePrintScreenNotice(config, 0ul, printScreen));
    EXPECT_TRUE(TakePrintScreenNotice(config, 1ul, printScreen));
}
