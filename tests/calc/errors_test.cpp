/*
 * Checks the texts calc's exceptions carry and how bad input is quoted inside them. Expected
 * strings are spelt out byte by byte for Quoted first; the ParseQuantity test then builds its
 * expectation by calling Quoted, so it relies on those cases holding. Texts with a zero byte are
 * built with an explicit length, since a plain C string would stop there. The class relations are
 * checked while compiling.
 */
#include "calc/errors.h"
#include "calc/quantity.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

// The marks Quoted adds, spelt out.
#define LRM "\xE2\x80\x8E"
#define FSI "\xE2\x81\xA8"
#define PDI "\xE2\x81\xA9"
// RLI and RLO stand for marks found in the typed text. An RLI needs a PDI of its own, while an RLO
// ends with the isolate around it.
#define RLI "\xE2\x81\xA7"
#define RLO "\xE2\x80\xAE"

TEST(Errors, ConvertErrorQuotesTheWholeText) {
    EXPECT_EQ(calc::ConvertError("12a").message(), "'12a' is not a valid floating point value");
    EXPECT_EQ(calc::ConvertError("  1 000  ").message(), "'  1 000  ' is not a valid floating point value");
    EXPECT_EQ(calc::ConvertError("").message(), "'' is not a valid floating point value");
    EXPECT_EQ(calc::ConvertError("\xD0\xB4\xD0\xB0").message(),
              LRM "'" FSI "\xD0\xB4\xD0\xB0" PDI "' is not a valid floating point value");
    EXPECT_STREQ(calc::ConvertError("1.5").what(), "'1.5' is not a valid floating point value");
}

// Printable ASCII cannot turn a sentence and is quoted as it is; anything else
// is isolated per line, with the isolates balanced against what the text holds.
TEST(Errors, QuotedIsolatesTextThatCouldTurnTheSentence) {
    // Each PDI without an opener gets one more FSI in front, and each isolate left open one more
    // PDI behind: two stray PDIs give three FSIs, counting the outer one. Balancing starts afresh
    // on each line, and an empty line gets no isolate, so a lone line feed yields just the marks
    // outside it.
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"12a", "'12a'"},
        {"", "''"},
        {"<b>1</b> & 'x'", "'<b>1</b> & 'x''"},
        {"~1", "'~1'"},
        {"1\x7F", LRM "'" FSI "1\x7F" PDI "'"},
        {"\xD0\xB4\xD0\xB0", LRM "'" FSI "\xD0\xB4\xD0\xB0" PDI "'"},
        {std::string("1\0002", 3), LRM "'" FSI + std::string("1\0002", 3) + PDI "'"},
        {"\t1", LRM "'" FSI "\t1" PDI "'"},
        {RLO "1,5", LRM "'" FSI RLO "1,5" PDI "'"},
        {PDI RLO "1", LRM "'" FSI FSI PDI RLO "1" PDI "'"},
        {PDI PDI "1", LRM "'" FSI FSI FSI PDI PDI "1" PDI "'"},
        {RLI "1", LRM "'" FSI RLI "1" PDI PDI "'"},
        {RLI "1" PDI "2", LRM "'" FSI RLI "1" PDI "2" PDI "'"},
        {PDI RLI "1", LRM "'" FSI FSI PDI RLI "1" PDI PDI "'"},
        {"1\n" RLO "2", LRM "'" FSI "1" PDI "\n" LRM FSI RLO "2" PDI "'"},
        {RLI "1\n2", LRM "'" FSI RLI "1" PDI PDI "\n" LRM FSI "2" PDI "'"},
        {"1\r\n2", LRM "'" FSI "1" PDI "\r" LRM "\n" LRM FSI "2" PDI "'"},
        {"\n", LRM "'\n" LRM "'"},
        {"1\u20292", LRM "'" FSI "1" PDI "\xE2\x80\xA9" LRM FSI "2" PDI "'"},
        {"1\u00852", LRM "'" FSI "1" PDI "\xC2\x85" LRM FSI "2" PDI "'"},
        {"1\0342", LRM "'" FSI "1" PDI "\x1C" LRM FSI "2" PDI "'"},
    };
    for (const auto& c : cases) EXPECT_EQ(calc::Quoted(c.text), c.quoted) << c.text;
}

TEST(Errors, ParseQuantityReportsTheTypedTextWithItsBlanks) {
    // With a comma as separator every one of these is invalid, including the blank alone and the
    // zero byte alone.
    const std::string texts[] = {" 1 000 ", "  12a", "1,5 x ", " ", std::string("1\0002", 3), std::string("\0", 1)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        try {
            calc::ParseQuantity(text, U',');
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const calc::ConvertError& e) {
            EXPECT_EQ(e.message(), calc::Quoted(text) + " is not a valid floating point value");
        }
    }
}

TEST(Errors, FixedMessages) {
    EXPECT_STREQ(calc::OverflowError().what(), "Floating point overflow");
    EXPECT_EQ(calc::OverflowError().message(), "Floating point overflow");
}

TEST(Errors, Hierarchy) {
    static_assert(std::is_base_of_v<calc::Error, calc::ConvertError>);
    static_assert(std::is_base_of_v<calc::Error, calc::OverflowError>);
    // A copy that threw while the exception was on its way to a handler would end in
    // std::terminate.
    static_assert(std::is_nothrow_copy_constructible_v<calc::ConvertError>);
}

}  // namespace
