/*
 * Checks the exceptions of the platform layer from two sides: their messages and class relations,
 * then what appears when one leaves a handler. The relations are settled at compile time, the rest
 * by throwing inside platform::Dispatch and reading the box through ModalGuard. Errors of the
 * calculator go through the same table, so both families are held to one set of expectations.
 */
#include "platform/errors.h"

#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

#include "calc/errors.h"
#include "platform/dispatch.h"
#include "support/modal_guard.h"

namespace {

using test::ModalGuard;

TEST(PlatformErrors, MessagesAndKinds) {
    EXPECT_STREQ(platform::ListInsertError().what(), "Unable to insert a line");
    EXPECT_EQ(platform::FileError("Cannot write 'x': No space left on device").message(),
              "Cannot write 'x': No space left on device");
    // Both reach the error box as the platform's own; the silent abort never does.
    static_assert(std::is_base_of_v<platform::Error, platform::ListInsertError>);
    static_assert(std::is_base_of_v<platform::Error, platform::FileError>);
    // Platform errors stand outside calc::Error, so a catch of calc::Error alone would let them
    // through.
    static_assert(!std::is_base_of_v<calc::Error, platform::Error>);
    static_assert(!std::is_base_of_v<calc::Error, platform::ListInsertError>);
    static_assert(!std::is_base_of_v<calc::Error, platform::FileError>);
    // Belonging to neither family, it slips past a catch for either. It is still a std::exception,
    // so a catch for that type placed before its own would take it.
    static_assert(!std::is_base_of_v<platform::Error, platform::SilentAbort>);
    static_assert(!std::is_base_of_v<calc::Error, platform::SilentAbort>);
    static_assert(std::is_base_of_v<std::exception, platform::SilentAbort>);
}

// The calculator's errors and the platform's own end a handler the same way:
// one error box with the whole message, NULs included, and a full stop where
// the message asks for one.
TEST(PlatformErrors, DispatchShowsCalcAndPlatformErrorsAlike) {
    // The 17 counts the NUL and the closing quote. The message ends in that quote, which sorts
    // before '.', so no full stop is expected after it.
    const std::string nulName("Cannot read 'a\0b'", 17);
    const struct {
        const char* label;
        std::function<void()> fail;
        QString shown;
    } cases[] = {
        {"conversion", [] { throw calc::ConvertError("1.5"); }, "'1.5' is not a valid floating point value."},
        {"overflow", [] { throw calc::OverflowError(); }, "Floating point overflow."},
        {"list insert", [] { throw platform::ListInsertError(); }, "Unable to insert a line."},
        {"file", [] { throw platform::FileError("Cannot write 'x': No space left on device"); },
         "Cannot write 'x': No space left on device."},
        {"file named with a NUL", [&] { throw platform::FileError(nulName); },
         QString("Cannot read 'a") + QChar(0) + "b'"},
        {"calc error with a NUL", [&] { throw calc::Error(nulName); }, QString("Cannot read 'a") + QChar(0) + "b'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        bool after = false;
        QString box;
        // The object name is not among the fields checked from the record, so the probe copies it
        // while the box is open.
        ModalGuard::instance().expect({test::ModalAnswer::Button, {}, [&](QWidget* w) { box = w->objectName(); }});
        platform::Dispatch([&] {
            c.fail();
            after = true;
        });
        const auto seen = ModalGuard::instance().take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FALSE(after);
        // QString compares by length, so text cut off at the NUL would not match.
        EXPECT_EQ(seen[0].text, c.shown);
        EXPECT_EQ(seen[0].title, platform::ApplicationTitle());
        EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
        EXPECT_EQ(seen[0].buttons, QStringList{"OK"});
        EXPECT_EQ(box, "ErrorBox");
    }
}

}  // namespace
