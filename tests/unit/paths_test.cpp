/*
 * DataFolderFor keeps data beside the program, with a trailing backslash, only when the
 * executable's name exactly matches the development name, ignoring case. Otherwise it uses a fixed
 * subfolder of the given local data folder, without a trailing backslash.
 */
#include <gtest/gtest.h>

#include "settings/core/paths.h"

TEST(Paths, DataFolderDependsOnTheProgramName) {
    struct Row { const char* name; const char* exe; const char* expected; };
    const Row rows[] = {
        {"development build", "C:\\dev\\Corvane.exe", "C:\\dev\\"},
        {"upper-case development build", "C:\\dev\\CORVANE.EXE", "C:\\dev\\"},
        {"release name", "C:\\Program Files\\Pixmoor\\Pixmoor.exe", "C:\\Users\\u\\AppData\\Local\\Valdrem\\Pixmoor"},
        {"similar name is not a development build", "C:\\dev\\corvane2.exe", "C:\\Users\\u\\AppData\\Local\\Valdrem\\Pixmoor"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DataFolderFor(r.exe, "C:\\Users\\u\\AppData\\Local"), r.expected) << r.name;
}

TEST(Paths, TrailingBackslashIsAddedOnce) {
    // The backslash is appended only when it is missing.
    EXPECT_EQ(WithTrailingBackslash("C:\\a\\b"), "C:\\a\\b\\");
    EXPECT_EQ(WithTrailingBackslash("C:\\a\\b\\"), "C:\\a\\b\\");
    EXPECT_EQ(FileNamePart("C:\\a\\7.png"), "7.png");
    // Without any backslash, the whole string is the file name.
    EXPECT_EQ(FileNamePart("7.png"), "7.png");
}
