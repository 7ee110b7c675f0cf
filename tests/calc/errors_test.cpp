#include "calc/errors.h"
#include "calc/quantity.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

TEST(Errors, ConvertErrorQuotesTheWholeText) {
    EXPECT_STREQ(calc::ConvertError("12a").what(), "'12a' is not a valid floating point value");
    EXPECT_STREQ(calc::ConvertError("  1 000  ").what(), "'  1 000  ' is not a valid floating point value");
    EXPECT_STREQ(calc::ConvertError("").what(), "'' is not a valid floating point value");
    EXPECT_STREQ(calc::ConvertError("\xD0\xB4\xD0\xB0").what(), "'\xD0\xB4\xD0\xB0' is not a valid floating point value");
}

TEST(Errors, ParseQuantityReportsTheTypedTextWithItsBlanks) {
    const std::string texts[] = {" 1 000 ", "  12a", "\t1", "1,5 x ", " "};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        try {
            calc::ParseQuantity(text, U',');
            ADD_FAILURE() << "no error";
        } catch (const calc::ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
        }
    }
}

TEST(Errors, FixedMessages) {
    EXPECT_STREQ(calc::OverflowError().what(), "Floating point overflow");
    EXPECT_STREQ(calc::ListInsertError().what(), "Unable to insert a line");
}

TEST(Errors, Hierarchy) {
    static_assert(std::is_base_of_v<calc::Error, calc::ConvertError>);
    static_assert(std::is_base_of_v<calc::Error, calc::OverflowError>);
    static_assert(std::is_base_of_v<calc::Error, calc::ListInsertError>);
    static_assert(!std::is_base_of_v<calc::Error, calc::SilentAbort>);
    static_assert(std::is_base_of_v<std::exception, calc::SilentAbort>);
}

}  // namespace
