#pragma once
// Reading the latest version and release date out of the product page, and comparing the
// version with our own. The page is plain bytes: nothing here assumes an encoding, a size
// limit or line ends.
#include <istream>
#include <string>

// The markers around the two texts on the product page (matched case-sensitively).
inline constexpr char kVersionStartMarker[] = "<div class=\"product-version\">V";
inline constexpr char kReleaseStartMarker[] = " <div class=\"product-release\">";
inline constexpr char kEndMarker[] = "</div";

// The text between the first `start` on a line and the first `end` after it on the same
// line, for the first line where that text is not empty; "" when no line has one. Lines end
// at CR, LF or CR LF; a marker split over two lines is not found.
std::string FindBetween(std::istream& page, const std::string& start, const std::string& end);
std::string FindBetween(const std::string& page, const std::string& start, const std::string& end);

// Removes leading and trailing spaces and control characters (bytes 0-32); bytes from 128 up
// are kept.
std::string Trim(const std::string& text);

struct PageVersion {
    std::string Version;  // trimmed; "" when not found
    std::string Release;  // trimmed; "" when not found
    // Both texts were found: anything less means the page is not the one we expect.
    bool Found() const { return !Version.empty() && !Release.empty(); }
};

// Reads both texts from a page (reading it twice: the stream is rewound in between).
PageVersion ReadPageVersion(std::istream& page);

// Whether the page's version differs from ours: an exact comparison, so an older number on the
// page counts as new too.
bool IsNewVersion(const std::string& pageVersion, const std::string& ownVersion);
