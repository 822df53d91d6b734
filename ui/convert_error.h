#pragma once
// The program's one strict integer conversion and its error, shown by the error box as
// "'x' is not a valid integer value". Header-only and free of windows.h, so the portable
// settings code shares it.
#include <cstdint>
#include <exception>
#include <string>

class EConvertError : public std::exception {
public:
    explicit EConvertError(const std::string& text) : message_("'" + text + "' is not a valid integer value") {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Optional sign and decimal digits only, within 32 bits; anything else (empty text, blanks,
// hex, trailing characters, overflow) throws EConvertError naming the text.
inline int StrToInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) throw EConvertError(text);
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw EConvertError(text);
        value = value * 10 + (c - '0');
        if (value > int64_t{INT32_MAX} + 1) throw EConvertError(text);
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) throw EConvertError(text);
    return static_cast<int>(value);
}
