#include "platform/errors.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

TEST(PlatformErrors, MessagesAndKinds) {
    EXPECT_STREQ(platform::ListInsertError().what(), "Unable to insert a line");
    EXPECT_EQ(platform::FileError("Cannot write 'x': No space left on device").message(),
              "Cannot write 'x': No space left on device");
    // Both reach the error box; the silent abort never does.
    static_assert(std::is_base_of_v<calc::Error, platform::ListInsertError>);
    static_assert(std::is_base_of_v<calc::Error, platform::FileError>);
    static_assert(!std::is_base_of_v<calc::Error, platform::SilentAbort>);
    static_assert(std::is_base_of_v<std::exception, platform::SilentAbort>);
}

}  // namespace
