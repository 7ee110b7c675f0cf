// The decimal separator and Qt's own texts follow the system locale. The
// SystemLocale tests mean something only under a Russian locale; the test
// command runs them under one.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTranslator>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/MainFrm.h"
#include "app/startup.h"
#include "calc/quantity.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "sections/rails.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

using platform::U;

// Compares the language part only, so "ru_RU" passes whatever the territory.
bool RussianSystem() { return QLocale::system().name().startsWith(QLatin1String("ru")); }

TEST(SystemLocale, CommaComesFromTheSystem) {
    if (!RussianSystem()) GTEST_SKIP() << "system locale is " << QLocale::system().name().toStdString();
    const platform::Separator separator;
    EXPECT_EQ(separator.value(), U',');
}

class SystemLocaleWindow : public test::MainWindowTest {};

TEST_F(SystemLocaleWindow, RailCalculationReadsAndWritesTheSystemComma) {
    if (!RussianSystem()) GTEST_SKIP() << "system locale is " << QLocale::system().name().toStdString();
    // The window reads the system's again on a locale change.
    form->separator->set(U'.');
    // The point set above is wrong for a Russian system, so a comma in the result can only come
    // from a fresh read. sendEvent returns after delivery, so the page below already computes with
    // it.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    const test::PageRoles r = test::OpenPage(*ui, form, sections::kRailwayRailPage);
    ui->pick(r.list, QString::fromUtf8("Р-8"));
    ui->type(r.quantity, "1,5");
    ui->click(r.calculate);
    // 1,5 m at 8,42 kg per metre is 12,63 kg.
    EXPECT_EQ(ui->text(r.result), "12,63");
    ui->type(r.quantity, "1.5");
    // The answer is arranged before the click, because a modal box keeps the click from returning
    // until it is closed.
    ui->expectBox();
    ui->click(r.calculate);
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "'1.5' is not a valid floating point value.");
}

TEST(LocaleChange, SeparatorIsReadAgain) {
    platform::Separator separator;
    const char32_t system = separator.value();
    // Picks whichever of the two differs from the system's: a comma system gets a point, any other
    // a comma. The test therefore proves a re-read under every locale.
    separator.set(system == U',' ? U'.' : U',');
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(separator.value(), system);
}

// What the field's right-click menu offers, its texts without their shortcuts.
QStringList ContextMenu(QWidget* field) {
    QWidget* window = field->window();
    // The click goes to the native window, in window coordinates, because Qt makes the context
    // menu event from the window's mouse input; a click sent straight to the widget would open no
    // menu.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      field->mapTo(window, field->rect().center()));
    QApplication::processEvents();
    QStringList texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open the list is empty, so the caller's comparison fails instead of a null
    // pointer being used.
    if (!menu) return texts;
    // An action's text carries its shortcut after a tab: "&Undo\tCtrl+Z" is kept as "&Undo".
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
    // An open popup would take the mouse and keyboard input meant for the page, so it is closed
    // and the events are run before returning.
    menu->close();
    QApplication::processEvents();
    return texts;
}

// Compared as a whole list, so order, number of items and the & mnemonics must all match.
const QStringList kRussianEditMenu = {U("&Отменить действие"), U("&Повторить действие"), U("&Вырезать"),
                                      U("&Копировать"),        U("В&ставить"),           U("Удалить"),
                                      U("Выделить всё")};

// With Qt's Russian texts loaded: the edit fields' and lists' menus read Russian,
// while the boxes keep their English captions and buttons and the messages
// their English text.
class QtTranslations : public test::MainWindowTest {
protected:
    // A translator serves the whole application, so it is taken out here, or later tests would
    // meet Russian menus. The fixture owns it; it stays null in a test that loads none.
    void TearDown() override {
        if (translator_) QCoreApplication::removeTranslator(translator_);
        delete translator_;
        MainWindowTest::TearDown();
    }
    // The system's when no locale is given, as at start.
    void load(const QLocale* locale = nullptr) {
        translator_ = locale ? platform::TranslateQt(*locale) : platform::TranslateQt();
        ASSERT_NE(translator_, nullptr) << "no Qt translations for " << QLocale().name().toStdString();
    }
    // Raises three boxes one after another: the refusal of "abc", the shared warning and a prompt.
    // Each gets its answer arranged first, and boxes() then returns them in that order, which the
    // indexes below rely on.
    void expectRussianMenusAndEnglishBoxes() {
        const test::PageRoles r = test::OpenPage(*ui, form, sections::kRailwayRailPage);
        EXPECT_EQ(ContextMenu(ui->find<QLineEdit>(r.quantity)), kRussianEditMenu);
        // The menu of an editable list belongs to the line edit inside it, so that is the widget
        // to click.
        EXPECT_EQ(ContextMenu(ui->find<QComboBox>(r.list)->lineEdit()), kRussianEditMenu);

        ui->pick(r.list, U("Р-8"));
        ui->type(r.quantity, "abc");
        ui->expectBox({test::ModalAnswer::Button, "OK"});
        ui->click(r.calculate);
        ui->expectBox({test::ModalAnswer::Button, "OK"});
        form->BUMessageBox1->execute();  // the shared warning box
        ui->expectBox({test::ModalAnswer::Button, "&Yes"});
        platform::PromptDialog(U("У Вас не сделан выбор!"), platform::DialogType::Error, QMessageBox::Yes);
        const auto seen = ui->boxes();
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].title, platform::ApplicationTitle());
        EXPECT_EQ(seen[0].text, "'abc' is not a valid floating point value.");
        EXPECT_EQ(seen[1].title, U("Зарнев К.Л., 2004 год"));
        EXPECT_EQ(seen[2].title, "Error");
        for (const auto& box : seen) {
            SCOPED_TRACE(box.text.toStdString());
            // Only the prompt was asked for a Yes button, and its opening words tell it from the
            // other two. "&Yes" and "OK" are Qt's untranslated button texts.
            EXPECT_EQ(box.buttons, QStringList{box.text.startsWith(U("У Вас")) ? "&Yes" : "OK"});
        }
    }

private:
    QTranslator* translator_ = nullptr;
};

// Names the locale outright, so this runs under any system language; the SystemLocale variant
// below covers the choice made at start.
TEST_F(QtTranslations, RussianMenusAndEnglishBoxes) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    load(&russian);
    expectRussianMenusAndEnglishBoxes();
}

TEST_F(QtTranslations, EnglishNeedsNone) {
    // Qt's source texts are English already, so null is the right answer here and not a failure.
    // The menu read afterwards shows that nothing was installed on the way.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale::c()})
        EXPECT_EQ(platform::TranslateQt(locale), nullptr) << locale.name().toStdString();
    const test::PageRoles r = test::OpenPage(*ui, form, sections::kRailwayRailPage);
    EXPECT_EQ(ContextMenu(ui->find<QLineEdit>(r.quantity)),
              (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
}

class SystemLocaleTranslations : public QtTranslations {};

TEST_F(SystemLocaleTranslations, FollowTheSystemLanguage) {
    if (!RussianSystem()) GTEST_SKIP() << "system locale is " << QLocale::system().name().toStdString();
    load();
    expectRussianMenusAndEnglishBoxes();
}

}  // namespace
