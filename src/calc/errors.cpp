#include "calc/errors.h"

#include <algorithm>

namespace calc {

namespace {

constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";  // U+2068
constexpr std::string_view kPopIsolate = "\xE2\x81\xA9";          // U+2069
constexpr std::string_view kLeftToRightMark = "\xE2\x80\x8E";     // U+200E

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

// Length of the paragraph separator (bidi class B) at `at`, or 0. A separator
// ends every isolate and embedding, so each paragraph is isolated on its own.
std::size_t ParagraphSeparatorAt(std::string_view text, std::size_t at) {
    switch (static_cast<unsigned char>(text[at])) {
    case 0x0A:
    case 0x0D:
    case 0x1C:
    case 0x1D:
    case 0x1E: return 1;
    default: break;
    }
    if (StartsWith(text, at, "\xC2\x85")) return 2;      // U+0085
    if (StartsWith(text, at, "\xE2\x80\xA9")) return 3;  // U+2029
    return 0;
}

// One paragraph of the text between isolates that always balance: a pop the
// text holds beyond its own isolates closes one of ours, never the sentence's
// level, and isolates the text leaves open are closed before the quote ends.
void AppendIsolated(std::string& out, std::string_view piece) {
    if (piece.empty()) return;
    std::size_t depth = 0;
    std::size_t unmatchedPops = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        // U+2066 … U+2068 open an isolate, U+2069 closes one.
        if (!StartsWith(piece, i, "\xE2\x81")) continue;
        const unsigned char last = static_cast<unsigned char>(i + 2 < piece.size() ? piece[i + 2] : 0);
        if (last >= 0xA6 && last <= 0xA8) {
            ++depth;
        } else if (last == 0xA9) {
            if (depth > 0) --depth;
            else ++unmatchedPops;
        }
    }
    for (std::size_t i = 0; i <= unmatchedPops; ++i) out += kFirstStrongIsolate;
    out += piece;
    for (std::size_t i = 0; i <= depth; ++i) out += kPopIsolate;
}

std::string ConvertMessage(std::string_view text) {
    std::string message = Quoted(text);
    message += " is not a valid floating point value";
    return message;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 24);
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
    if (plain) {
        out += '\'';
        out += text;
        out += '\'';
        return out;
    }
    // Some renderers take a line's direction from its first strong letter even
    // inside an isolate; a mark before the quote and at the start of every
    // further line keeps each line of the sentence left to right.
    out += kLeftToRightMark;
    out += '\'';
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = ParagraphSeparatorAt(text, i)) {
            AppendIsolated(out, text.substr(start, i - start));
            out += text.substr(i, n);
            out += kLeftToRightMark;
            i += n;
            start = i;
        } else {
            ++i;
        }
    }
    AppendIsolated(out, text.substr(start));
    out += '\'';
    return out;
}

ConvertError::ConvertError(std::string_view text) : Error(ConvertMessage(text)) {}

OverflowError::OverflowError() : Error("Floating point overflow") {}

}  // namespace calc
