// libFuzzer target: arbitrary bytes as a typed quantity.
//
// For each separator (comma, point, and a two-byte one) ParseQuantity must never
// crash, must agree with the independent model of check/reference_model.h
// on validity (grammar, exponent digits stopping at 500, extended range) and,
// for valid texts, on the exact 80 bits; the conversion error must quote the
// whole text, with the isolates of every line balanced. For a valid text
// FormatResult must agree with the model and its text must read back to the
// same value at 15 digits; so must a few products. When
// the input is long enough its first ten bytes are also formatted as an 80-bit
// value.

#include "calc/errors.h"
#include "calc/quantity.h"

#include "reference_model.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, char32_t separator) {
    std::fprintf(stderr, "MISMATCH: %s, separator U+%04X, text [%.*s] (%zu bytes)\n", what,
                 static_cast<unsigned>(separator), static_cast<int>(text.size() > 400 ? 400 : text.size()), text.data(),
                 text.size());
    std::abort();
}

bool Same(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

// The text without the marks the quoting may add around it (U+200E, U+2068, U+2069).
std::string WithoutQuotingMarks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i, 3);
        if (rest == "\xE2\x80\x8E" || rest == "\xE2\x81\xA8" || rest == "\xE2\x81\xA9") {
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The conversion message quotes the whole text, NULs included: plain ASCII as
// it is, anything else with marks only, and on every line of the message the
// isolates balance, so that the typed text cannot reach the sentence's level.
void CheckMessage(const std::string& message, std::string_view text, char32_t separator) {
    const std::string tail = "' is not a valid floating point value";
    bool plain = true;
    for (char c : text) plain = plain && c >= 0x20 && c <= 0x7E;
    if (plain) {
        if (message != "'" + std::string(text) + tail) Fail("wrong conversion message", text, separator);
        return;
    }
    if (WithoutQuotingMarks(message) != "'" + WithoutQuotingMarks(text) + tail)
        Fail("the conversion message does not quote the whole text", text, separator);
    int depth = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(message[i]);
        const std::string_view rest = std::string_view(message).substr(i, 3);
        const bool paragraphEnd = c == 0x0A || c == 0x0D || (c >= 0x1C && c <= 0x1E) ||
                                  std::string_view(message).substr(i, 2) == "\xC2\x85" || rest == "\xE2\x80\xA9";
        if (paragraphEnd) {
            if (depth != 0) Fail("an isolate stays open at the end of a line", text, separator);
        } else if (rest == "\xE2\x81\xA6" || rest == "\xE2\x81\xA7" || rest == "\xE2\x81\xA8") {
            ++depth;
        } else if (rest == "\xE2\x81\xA9") {
            if (--depth < 0) Fail("a pop in the text reaches the sentence's level", text, separator);
        }
    }
    if (depth != 0) Fail("an isolate stays open at the end of the message", text, separator);
}

void CheckFormat(long double x, char32_t separator, std::string_view origin) {
    const std::string text = calc::FormatResult(x, separator);
    if (text != ref::Format(x, separator)) Fail("FormatResult differs from the model", origin, separator);
    if (!std::isfinite(x)) return;
    long double back;
    try {
        back = calc::ParseQuantity(text, separator);
    } catch (const calc::ConvertError&) {
        Fail("FormatResult's text does not read back", origin, separator);
    }
    const long double magnitude = std::fabs(x);
    if (magnitude < LDBL_MIN) {
        if (back != 0) Fail("a value below the normal range did not read back as 0", origin, separator);
    } else if (!(std::fabs(back - x) <= magnitude * 1e-14L)) {
        Fail("FormatResult's text reads back to another value", origin, separator);
    }
}

void CheckParse(std::string_view text, char32_t separator) {
    std::optional<long double> got;
    try {
        got = calc::ParseQuantity(text, separator);
    } catch (const calc::ConvertError& e) {
        CheckMessage(e.message(), text, separator);
    }
    const std::optional<long double> want = ref::Parse(text, separator);
    if (got.has_value() != want.has_value())
        Fail(got ? "read, but the model rejects it" : "rejected, but the model reads it", text, separator);
    if (!got) return;
    if (!Same(*got, *want)) Fail("read as another value than the model's", text, separator);
    CheckFormat(*got, separator, text);
    const long double constants[] = {8.42L, 0.11876L, 1e-4000L, 1e4000L};
    for (long double c : constants) {
        long double product;
        try {
            product = calc::Multiply(*got, c);
        } catch (const calc::OverflowError&) {
            if (!std::isinf(*got * c)) Fail("overflow reported for a finite product", text, separator);
            continue;
        }
        if (!std::isfinite(product)) Fail("an infinite product was not reported", text, separator);
        CheckFormat(product, separator, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckParse(text, U',');
    CheckParse(text, U'.');
    CheckParse(text, U'\u066B');

    if (size >= 10) {
        // Ten bytes as an 80-bit value, with the explicit integer bit made
        // consistent with the exponent (the x87 never makes other encodings).
        std::uint64_t mantissa;
        std::uint16_t exponentField;
        std::memcpy(&mantissa, data, 8);
        std::memcpy(&exponentField, data + 8, 2);
        if ((exponentField & 0x7FFF) == 0) {
            mantissa &= ~(std::uint64_t{1} << 63);
        } else {
            mantissa |= std::uint64_t{1} << 63;
        }
        long double x = 0;
        std::memcpy(&x, &mantissa, 8);
        std::memcpy(reinterpret_cast<char*>(&x) + 8, &exponentField, 2);
        CheckFormat(x, U',', text.substr(0, 10));
    }
    return 0;
}
