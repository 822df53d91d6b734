/*
 * Tests ReadPageVersion, which scans a page stream for the version and release texts between fixed
 * HTML markers, along with Trim and IsNewVersion. Each text must lie between its start marker and
 * a later </div> on the same line, with LF, CR LF or CR ending a line. The rows fix which
 * candidates count and how trimming works.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "update/core/version_page.h"

namespace {

const std::string kVersionLine = "  <div class=\"product-version\">V1.0.1</div>";
// Starts with a space, which the release marker includes; the row without it finds no release.
const std::string kReleaseLine = " <div class=\"product-release\">July-11-2014</div>";

// Wraps the page in a stream, since ReadPageVersion reads from one.
PageVersion Read(const std::string& page) {
    std::istringstream in(page);
    return ReadPageVersion(in);
}

}  // namespace

TEST(VersionPage, ReadsBothTextsFromTheirLines) {
    struct Row { const char* name; std::string page; const char* version; const char* release; };
    // The leading V belongs to the version marker, so "V1.0.1" gives "1.0.1". A candidate that is
    // empty before trimming is skipped for a later line, while one made only of spaces is taken
    // and trims to nothing, so emptiness is judged before trimming.
    const Row rows[] = {
        {"LF lines", "<html>\n" + kVersionLine + "\n" + kReleaseLine + "\n</html>\n", "1.0.1", "July-11-2014"},
        {"CR LF lines", "<html>\r\n" + kVersionLine + "\r\n" + kReleaseLine + "\r\n", "1.0.1", "July-11-2014"},
        {"CR-only lines", kVersionLine + "\r" + kReleaseLine, "1.0.1", "July-11-2014"},
        {"both on one line, no line end", kVersionLine + kReleaseLine, "1.0.1", "July-11-2014"},
        {"spaces around the version are trimmed",
         "<div class=\"product-version\">V 2.0 </div>\n" + kReleaseLine, "2.0", "July-11-2014"},
        {"tabs and CR-less control bytes are trimmed",
         "<div class=\"product-version\">V\t\x01" "3.1\x7f\x02</div>\n" + kReleaseLine, "3.1\x7f", "July-11-2014"},
        {"release marker without its leading space is not found",
         kVersionLine + "\n<div class=\"product-release\">July-11-2014</div>\n", "1.0.1", ""},
        {"an empty first candidate gives way to the next line",
         "<div class=\"product-version\">V</div>\n<div class=\"product-version\">V9.9</div>\n" + kReleaseLine,
         "9.9", "July-11-2014"},
        {"a blank first candidate is taken, and trims to nothing",
         "<div class=\"product-version\">V  </div>\n<div class=\"product-version\">V9.9</div>\n" + kReleaseLine,
         "", "July-11-2014"},
        {"a marker split over two lines is not found",
         "<div class=\"product-version\">V1.0.1\n</div>\n" + kReleaseLine, "", "July-11-2014"},
        {"the end marker must follow the start marker",
         "</div><div class=\"product-version\">V1.0.1\n" + kReleaseLine, "", "July-11-2014"},
        {"markers are case-sensitive", "<DIV class=\"product-version\">V1.0.1</div>\n" + kReleaseLine, "",
         "July-11-2014"},
        {"empty page", "", "", ""},
    };
    for (const Row& r : rows) {
        const PageVersion got = Read(r.page);
        EXPECT_EQ(got.Version, r.version) << r.name;
        EXPECT_EQ(got.Release, r.release) << r.name;
        // Found holds only when both texts are non-empty.
        EXPECT_EQ(got.Found(), std::string(r.version) != "" && std::string(r.release) != "") << r.name;
    }
}

TEST(VersionPage, OddBytesAndHugeLinesAreReadWithoutTrouble) {
    // NUL and high bytes are ordinary text; a page of several megabytes with no line end at all
    // still yields the texts it carries.
    std::string odd("\0\xff\xfe garbage \x80\x81", 15);
    // A 4 MiB run of 'x' with no line end lies between the markers, so both sit on one huge line.
    // The count of 15 for odd takes in the literal's closing NUL.
    std::string page = odd + kVersionLine + std::string(4 << 20, 'x') + kReleaseLine + odd;
    const PageVersion got = Read(page);
    EXPECT_EQ(got.Version, "1.0.1");
    EXPECT_EQ(got.Release, "July-11-2014");

    // The split literal keeps '2' out of the \xe9 escape, and the high bytes on both sides are
    // kept rather than trimmed.
    const std::string highVersion = "<div class=\"product-version\">V\xe9" "2.0\xa0</div>";
    EXPECT_EQ(Read(highVersion).Version, "\xe9" "2.0\xa0");
}

// Whitespace and NUL are stripped from both ends, never from inside.
TEST(VersionPage, TrimKeepsInnerText) {
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim(" \t\r\n "), "");
    EXPECT_EQ(Trim(" a b "), "a b");
    EXPECT_EQ(Trim(std::string("\0x\0", 3)), "x");
}

// The two texts are compared as plain text, so any difference counts as new: an older number, a
// suffix or a trailing space.
TEST(VersionPage, AnyDifferenceIsANewVersion) {
    EXPECT_FALSE(IsNewVersion("1.0.1", "1.0.1"));
    EXPECT_TRUE(IsNewVersion("1.0.0", "1.0.1"));  // older, still reported
    EXPECT_TRUE(IsNewVersion("1.0.10", "1.0.1"));
    EXPECT_TRUE(IsNewVersion("1.0.1b", "1.0.1"));
    EXPECT_TRUE(IsNewVersion("1.0.1", "1.0.1 "));
}
