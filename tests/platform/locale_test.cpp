// The decimal separator follows the system locale. The SystemLocale tests mean
// something only under a Russian locale; the test command runs them under one.
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <gtest/gtest.h>

#include "app/MainFrm.h"
#include "app/startup.h"
#include "calc/quantity.h"
#include "platform/locale.h"
#include "support/fixture.h"

namespace {

// Matching the prefix accepts names such as ru_RU. Under any other locale the tests that need a
// comma are skipped.
bool RussianSystem() { return QLocale::system().name().startsWith(QLatin1String("ru")); }

TEST(SystemLocale, CommaComesFromTheSystem) {
    if (!RussianSystem()) GTEST_SKIP() << "system locale is " << QLocale::system().name().toStdString();
    // Starting from a point shows that the next call really changes the separator; a comma left by
    // an earlier test would prove nothing.
    calc::SetDecimalSeparator(U'.');
    platform::FollowSystemDecimalSeparator();
    EXPECT_EQ(calc::DecimalSeparator(), U',');
}

class SystemLocaleWindow : public test::MainWindowTest {};

TEST_F(SystemLocaleWindow, RailCalculationReadsAndWritesTheSystemComma) {
    if (!RussianSystem()) GTEST_SKIP() << "system locale is " << QLocale::system().name().toStdString();
    calc::SetDecimalSeparator(U'.');
    platform::FollowSystemDecimalSeparator();
    ui->openLink(QString::fromUtf8("Железнодорожный"));
    ui->pick("ComboBox40", QString::fromUtf8("Р-8"));
    ui->type("Edit62", "1,5");
    ui->click("Button63");
    EXPECT_EQ(ui->text("Edit63"), "12,63");
    // The same number written with a point no longer parses, so this click gives an error box
    // where the one above gave 12,63.
    ui->type("Edit62", "1.5");
    ui->expectBox();
    ui->click("Button63");
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "'1.5' is not a valid floating point value.");
}

TEST(LocaleChange, SeparatorIsReadAgain) {
    platform::FollowSystemDecimalSeparator();
    const char32_t system = calc::DecimalSeparator();
    // Sets whichever of the two characters differs from the system's, a point if the system uses a
    // comma, so the last check fails unless the event causes a new read.
    calc::SetDecimalSeparator(system == U',' ? U'.' : U',');
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers before it returns, so the result can be checked without running an event
    // loop.
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(calc::DecimalSeparator(), system);
}

}  // namespace
