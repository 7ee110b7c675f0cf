// The error display, the shared warning box and the question dialog.
#include <QApplication>
#include <gtest/gtest.h>

#include "calc/errors.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "support/modal_guard.h"

namespace {

using test::ModalAnswer;
using test::ModalGuard;

TEST(ErrorDisplay, FullStopOnlyAfterACharacterThatSortsAfterIt) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'x' is not a valid floating point value", "'x' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"ends in a quote'", "ends in a quote'"},
        {"ends in a full stop.", "ends in a full stop."},
        {"ends in a dash-", "ends in a dash-"},
        {"ends in a slash/", "ends in a slash/."},
        {"ends in a digit 5", "ends in a digit 5."},
        {"кончается буквой я", "кончается буквой я."},
        {"ends in a blank ", "ends in a blank "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::WithFullStop(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

TEST(ErrorDisplay, CaptionIsTheProgramFileName) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/bin/ferroves", "ferroves"},
        {"/opt/FerroVes.Bin.x", "Ferroves"},
        {"/home/u/Ферровес", "Ферровес"},
        {"/home/u/ФЕРРОВЕС.exe", "Ферровес"},
        {"relative/x", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ApplicationTitleFor(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

TEST(ErrorDisplay, HandlerErrorsAreShownAndTheHandlerEnds) {
    bool after = false;
    ModalGuard::instance().expect({});
    platform::Dispatch([&] {
        throw calc::ConvertError("1.5");
        after = true;
    });
    const auto seen = ModalGuard::instance().take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(after);
    EXPECT_EQ(seen[0].text, "'1.5' is not a valid floating point value.");
    EXPECT_EQ(seen[0].title, platform::ApplicationTitle());
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttons, QStringList{"OK"});
}

TEST(ErrorDisplay, SilentAbortShowsNothing) {
    int steps = 0;
    platform::Dispatch([&] {
        ++steps;
        throw calc::SilentAbort();
    });
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(ModalGuard::instance().take().empty());
}

TEST(WarningBox, ShowsItsTextTitleAndOneOkButtonAboveOtherWindows) {
    platform::TBUMessageBox box("BUMessageBox1", QString::fromUtf8("Нет данных для расчета."),
                                QString::fromUtf8("Зарнев К.Л., 2004 год"), nullptr);
    bool onTop = false;
    ModalGuard::instance().expect({ModalAnswer::Button, "OK", [&](QWidget* w) {
                                       onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                                   }});
    EXPECT_EQ(box.execute(), QMessageBox::Ok);
    const auto seen = ModalGuard::instance().take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QString::fromUtf8("Нет данных для расчета."));
    EXPECT_EQ(seen[0].title, QString::fromUtf8("Зарнев К.Л., 2004 год"));
    EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(seen[0].buttons, QStringList{"OK"});
    EXPECT_TRUE(onTop);
    // Esc closes it as well; it keeps no state between calls.
    ModalGuard::instance().expect({ModalAnswer::Escape});
    box.execute();
    EXPECT_EQ(ModalGuard::instance().take().size(), 1u);
}

TEST(PromptDialog, OnlyTheYesButtonCountsAsYes) {
    const struct {
        ModalAnswer::Kind how;
        QMessageBox::StandardButton expected;
    } cases[] = {
        {ModalAnswer::Button, QMessageBox::Yes},
        {ModalAnswer::Enter, QMessageBox::Yes},
        {ModalAnswer::Escape, platform::kNoAnswer},
        {ModalAnswer::CloseBox, platform::kNoAnswer},
    };
    for (const auto& c : cases) {
        ModalGuard::instance().expect({c.how, "&Yes"});
        const auto answer = platform::PromptDialog(QString::fromUtf8("У Вас не сделан выбор!"),
                                                   platform::DialogType::Error, QMessageBox::Yes);
        EXPECT_EQ(answer, c.expected) << "answer kind " << c.how;
        const auto seen = ModalGuard::instance().take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, "Error");
        EXPECT_EQ(seen[0].text, QString::fromUtf8("У Вас не сделан выбор!"));
        EXPECT_EQ(seen[0].buttons, QStringList{"&Yes"});
        EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    }
}

}  // namespace
