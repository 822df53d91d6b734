/*
 * Extracts the latest version and release date from the product page, reading it line by line. The
 * text wanted is whatever lies between a start marker and the end marker on the first line where
 * that text is not empty. Each text is trimmed after it is found.
 */
#include "update/core/version_page.h"

#include <sstream>

namespace {

// Reads one line (without its end) into `line`; false at the end of the stream. CR, LF and
// CR LF all end a line, as the page may come from any system.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    if (!buf) return false;
    bool any = false;
    for (;;) {
        // Reads straight from the stream buffer, so reaching the end sets no stream flags.
        const int c = buf->sbumpc();
        // A last line without an end still counts; an empty stream yields false at once.
        if (c == std::char_traits<char>::eof()) return any;
        any = true;
        if (c == '\n') return true;
        if (c == '\r') {
            // CR LF is consumed as a single line end, so it never produces an empty extra line.
            if (buf->sgetc() == '\n') buf->sbumpc();
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
}

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string FindBetween(std::istream& page, const std::string& start, const std::string& end) {
    std::string line;
    while (ReadLine(page, line)) {
        const size_t at = line.find(start);
        if (at == std::string::npos) continue;
        const size_t from = at + start.size();
        const size_t stop = line.find(end, from);
        // An empty text, or a missing end marker, moves the search on to the next line.
        if (stop == std::string::npos || stop == from) continue;
        return line.substr(from, stop - from);
    }
    return "";
}

std::string FindBetween(const std::string& page, const std::string& start, const std::string& end) {
    std::istringstream in(page);
    return FindBetween(in, start, end);
}

std::string Trim(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsTrimmed(text[first])) ++first;
    while (last > first && IsTrimmed(text[last - 1])) --last;
    return text.substr(first, last - first);
}

PageVersion ReadPageVersion(std::istream& page) {
    PageVersion result;
    result.Version = Trim(FindBetween(page, kVersionStartMarker, kEndMarker));
    // Clears any error flags before rewinding, so the second search starts from the beginning.
    page.clear();
    page.seekg(0);
    result.Release = Trim(FindBetween(page, kReleaseStartMarker, kEndMarker));
    return result;
}

bool IsNewVersion(const std::string& pageVersion, const std::string& ownVersion) {
    return pageVersion != ownVersion;
}
