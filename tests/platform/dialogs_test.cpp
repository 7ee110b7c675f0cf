// The error display, the shared warning box and the question dialog.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/errors.h"
#include "support/events.h"
#include "support/modal_guard.h"

namespace {

using test::ModalAnswer;
using test::ModalGuard;

// A full stop is added only when the last character's code is greater than that of '.' (0x2E). A
// quote (0x27), a dash (0x2D) and a blank (0x20) lie below it and stay bare, while a slash (0x2F),
// digits and letters, Cyrillic ones included, get one. An existing stop is not doubled, and an
// empty message stays empty.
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

// The title is the last part of the path, cut at its first dot, with the first letter kept as it
// is and the rest put in lower case. So "FerroVes.Bin.x" loses ".Bin.x" and becomes "Ferroves",
// while "ferroves" keeps its small first letter. The lowering must work for Cyrillic too.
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
    // The answer is registered before Dispatch runs, because the box opens inside that call and
    // holds it until the box is closed. The same order of expect, show and take is kept in the
    // tests below.
    ModalGuard::instance().expect({});
    platform::Dispatch([&] {
        throw calc::ConvertError("1.5");
        after = true;
    });
    // take() hands over what the guard recorded of the boxes, so the text, title, icon and buttons
    // can still be checked once the box has closed.
    const auto seen = ModalGuard::instance().take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(after);
    EXPECT_EQ(seen[0].text, "'1.5' is not a valid floating point value.");
    EXPECT_EQ(seen[0].title, platform::ApplicationTitle());
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttons, QStringList{"OK"});
}

TEST(ErrorDisplay, TheWholeMessageIsShownPastANul) {
    // The octal escape ends after three digits, so the literal is '1', NUL, '2'. The length of 3
    // is given because a string built from the bare pointer would end at the NUL.
    const std::string typed("1\0002", 3);
    ModalGuard::instance().expect({});
    platform::Dispatch([&] { throw calc::ConvertError(typed); });
    const auto seen = ModalGuard::instance().take();
    ASSERT_EQ(seen.size(), 1u);
    // The quoted input is expected between a first strong isolate (U+2068) and a pop directional
    // isolate (U+2069), after a left-to-right mark, unlike the plain "1.5" above. The NUL is
    // joined on by itself, since fromUtf16 without a length stops at the first one.
    EXPECT_EQ(seen[0].text, QString::fromUtf16(u"\u200E'\u20681") + QChar(0) +
                                QString::fromUtf16(u"2\u2069' is not a valid floating point value."));
}

// Every box shows its text as plain text, whatever markup it holds.
// The three boxes, each showing a given text.
const struct {
    const char* label;
    // Opens the box and returns only after it has been closed, so a caller must have set the
    // guard's answer first. The error box is reached by throwing through Dispatch, which takes the
    // text to UTF-8 and back on its way.
    std::function<void(const QString&)> show;
    bool fullStop;  // the error box ends the message with one
} kBoxes[] = {
    {"error box", [](const QString& text) { platform::Dispatch([&] { throw calc::Error(text.toStdString()); }); },
     true},
    {"warning box",
     [](const QString& text) { platform::TBUMessageBox("BUMessageBox1", text, "title", nullptr).execute(); }, false},
    {"question",
     [](const QString& text) { platform::PromptDialog(text, platform::DialogType::Error, QMessageBox::Yes); }, false},
};

// What a box shows for a text.
QString Shown(const QString& text, bool fullStop) { return fullStop ? platform::WithFullStop(text) : text; }

TEST(Boxes, ShowMarkupAsText) {
    const QString texts[] = {"<h1>12</h1>", "1<br>2", "<a href=\"https://example.org/\">1</a>", "<b>x</b> &amp;"};
    for (const auto& box : kBoxes) {
        for (const QString& text : texts) {
            SCOPED_TRACE(std::string(box.label) + ": " + text.toStdString());
            QString document;
            // It starts as AutoText, which is not the expected value, so the check fails both for
            // a box left at that format and for a probe that never ran.
            Qt::TextFormat format = Qt::AutoText;
            ModalGuard::instance().expect({ModalAnswer::Enter, {}, [&](QWidget* w) {
                                               // QMessageBox gives its text label this object name.
                                               // The ASSERT below leaves only the lambda when the
                                               // label is missing; the test then goes on and fails
                                               // on the untouched format.
                                               auto* label = w->findChild<QLabel*>("qt_msgbox_label");
                                               ASSERT_NE(label, nullptr);
                                               format = label->textFormat();
                                               // A QLabel keeps a text document only when it needs
                                               // one, as for selectable or rich text. If there is
                                               // none, the string stays empty and the comparison
                                               // below fails, as no text in the list is empty.
                                               if (auto* shown = label->findChild<QTextDocument*>())
                                                   document = shown->toPlainText();
                                           }});
            box.show(text);
            ASSERT_EQ(ModalGuard::instance().take().size(), 1u);
            EXPECT_EQ(format, Qt::PlainText);
            // The tags must come back letter for letter, not as their rendering. These texts end
            // in '>' or ';', both above '.' in code, so the error box shows "1<br>2." where the
            // other two show "1<br>2".
            EXPECT_EQ(document.toStdString(), Shown(text, box.fullStop).toStdString());
        }
    }
}

// A window manager draws titles in a bolder font than the program's, beside its
// icon and buttons: each box is at least 1.3 times its title's width in the
// program's font plus 100 px wide, and never wider than the screen.
TEST(Boxes, AreWideEnoughForTheirTitle) {
    // Twenty times 22 characters make 440, so for this title the limit set by the screen is put to
    // the test, not the width the title asks for.
    const QString longTitle = QString::fromUtf8("Зарнев К.Л., 2004 год ").repeated(20);
    const struct {
        const char* label;
        std::function<void()> show;
    } boxes[] = {
        {"warning box",
         [] {
             platform::TBUMessageBox("BUMessageBox1", QString::fromUtf8("Нет данных для расчета."),
                                     QString::fromUtf8("Зарнев К.Л., 2004 год"), nullptr)
                 .execute();
         }},
        {"error box", [] { platform::Dispatch([] { throw calc::Error("x"); }); }},
        {"question",
         [] { platform::PromptDialog(QString::fromUtf8("?"), platform::DialogType::Error, QMessageBox::Yes); }},
        {"title wider than the screen",
         [&] { platform::TBUMessageBox("BUMessageBox1", "x", longTitle, nullptr).execute(); }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.label);
        int width = 0, needed = 0;
        QRect frame, screen;
        ModalGuard::instance().expect(
            {ModalAnswer::Enter, {}, [&](QWidget* w) {
                 const QFontMetricsF program(QApplication::font());
                 // A title 150 px wide in the program's font asks for 195 + 100 = 295 px. The
                 // product is rounded up, so a fraction of a pixel never lowers the bound.
                 needed = static_cast<int>(std::ceil(1.3 * program.horizontalAdvance(w->windowTitle()))) + 100;
                 width = w->width();
                 // Sizes are read while the box is open, as the window manager's frame is known
                 // only then. The available geometry leaves out the room that panels take.
                 frame = w->frameGeometry();
                 screen = w->screen()->availableGeometry();
             }});
        box.show();
        ASSERT_EQ(ModalGuard::instance().take().size(), 1u);
        // The frame's borders, frame.width() - width, come off the screen's width before the two
        // bounds are compared. On an 800 px screen with 10 px of borders the cap is 790, so a
        // title asking for 295 must get 295, and one asking for 4000 must get 790.
        EXPECT_GE(width, std::min(needed, screen.width() - (frame.width() - width)));
        // Containment checks the position as well as the size: a box that is narrow enough but
        // hangs over an edge fails here.
        EXPECT_TRUE(screen.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
}

// Every box shows a short text in its label, as QMessageBox lays it out, and a
// long one in a view in its place that scrolls within two thirds of the screen;
// either way the box's text is the message as it stands. (Without the main
// window, the frame a box will get is unknown until it shows: its size is
// checked without it.)
TEST(Boxes, HoldLongTextsWithinTwoThirdsOfTheScreen) {
    const struct {
        const char* label;
        QString text;
        // Set where the view must take the label's place. The number of characters alone does not
        // decide it: one text is a single run of 50000, the other only 1000 characters spread over
        // 200 lines.
        bool long_;
    } texts[] = {
        {"short", QString::fromUtf8("Нет данных для расчета."), false},
        {"one long run", QString(50000, u'1'), true},
        {"many short lines", QString("line\n").repeated(200), true},
    };
    for (const auto& box : kBoxes) {
        for (const auto& text : texts) {
            SCOPED_TRACE(std::string(box.label) + ", " + text.label);
            QString shown;
            bool labelShown = false, viewShown = false, scrolls = false;
            QRect frame, screen;
            QSize size;
            ModalGuard::instance().expect({ModalAnswer::Enter, {}, [&](QWidget* w) {
                                               // The message is read from the box, not from the
                                               // widget that displays it, so it must be whole even
                                               // when the label is hidden.
                                               shown = qobject_cast<QMessageBox*>(w)->text();
                                               size = w->size();
                                               labelShown = w->findChild<QLabel*>("qt_msgbox_label")->isVisible();
                                               if (auto* view = w->findChild<QPlainTextEdit*>()) {
                                                   viewShown = view->isVisible();
                                                   // A maximum above zero means that the text does not
                                                   // fit the view at once. For a short text the flag
                                                   // stays false, whether the view is hidden or was
                                                   // never made.
                                                   scrolls = view->verticalScrollBar()->maximum() > 0;
                                               }
                                               frame = w->frameGeometry();
                                               screen = w->screen()->availableGeometry();
                                           }});
            box.show(text.text);
            ASSERT_EQ(ModalGuard::instance().take().size(), 1u);
            // EXPECT_TRUE keeps a failure from printing 50000 characters twice. The error box adds
            // a stop after the run of '1', but none after the short text, which has its own, nor
            // after the lines, whose last character is a line break.
            EXPECT_TRUE(shown == Shown(text.text, box.fullStop)) << "the box's text differs from the message";
            EXPECT_EQ(labelShown, !text.long_);
            EXPECT_EQ(viewShown, text.long_);
            EXPECT_EQ(scrolls, text.long_);
            EXPECT_TRUE(screen.contains(frame));
            // The division drops the fraction, and the added pixel allows for it: on a screen 1000
            // px high the bound is 666 + 1. The size is the box's own, without the frame.
            EXPECT_LE(size.height(), screen.height() * 2 / 3 + 1);
            EXPECT_LE(size.width(), screen.width() * 2 / 3 + 1);
        }
    }
}

TEST(ErrorDisplay, SilentAbortShowsNothing) {
    int steps = 0;
    platform::Dispatch([&] {
        ++steps;
        throw platform::SilentAbort();
    });
    // The count shows that the handler did run up to its throw, so an empty record below cannot
    // come from a handler that was never called.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(ModalGuard::instance().take().empty());
}

TEST(WarningBox, ShowsItsTextTitleAndOneOkButtonAboveOtherWindows) {
    platform::TBUMessageBox box("BUMessageBox1", QString::fromUtf8("Нет данных для расчета."),
                                QString::fromUtf8("Зарнев К.Л., 2004 год"), nullptr);
    // Read by the probe while the box is open, and false to begin with, so it turns true only if
    // the probe finds the flag set.
    bool onTop = false;
    ModalGuard::instance().expect(
        {ModalAnswer::Button, "OK", [&](QWidget* w) { onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }});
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
    // The earlier take() emptied the record, so the single entry is the second run of the same box
    // object.
    EXPECT_EQ(ModalGuard::instance().take().size(), 1u);
}

TEST(PromptDialog, OnlyTheYesButtonCountsAsYes) {
    const struct {
        ModalAnswer::Kind how;
        QMessageBox::StandardButton expected;
    } cases[] = {
        {ModalAnswer::Button, QMessageBox::Yes},
        {ModalAnswer::Enter, QMessageBox::Yes},
        {ModalAnswer::CloseBox, platform::kNoAnswer},
    };
    for (const auto& c : cases) {
        // The caption carries its mnemonic ampersand, as the guard's record of the buttons does.
        // It is passed for each kind of answer, though only the Button kind needs to find a button
        // by it.
        ModalGuard::instance().expect({c.how, "&Yes"});
        const auto answer = platform::PromptDialog(QString::fromUtf8("У Вас не сделан выбор!"),
                                                   platform::DialogType::Error, QMessageBox::Yes);
        // Enter counts as Yes because Yes is the only button here, while the close box must give
        // kNoAnswer, which a caller can tell apart from Yes.
        EXPECT_EQ(answer, c.expected) << "answer kind " << c.how;
        const auto seen = ModalGuard::instance().take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, "Error");
        EXPECT_EQ(seen[0].text, QString::fromUtf8("У Вас не сделан выбор!"));
        EXPECT_EQ(seen[0].buttons, QStringList{"&Yes"});
        EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    }
}

// Esc answers through a Cancel or No button; a question with neither has no
// cancel button at all, and there Esc leaves it open.
TEST(PromptDialog, EscAnswersOnlyThroughAButtonMeantForIt) {
    const struct {
        QMessageBox::StandardButtons buttons;
        bool staysOpen;
        QMessageBox::StandardButton answer;  // once closed, after Esc or by the close box
    } cases[] = {
        {QMessageBox::Yes, true, platform::kNoAnswer},
        {QMessageBox::Yes | QMessageBox::No, false, QMessageBox::No},
        {QMessageBox::Yes | QMessageBox::Cancel, false, QMessageBox::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons.toInt());
        bool open = false;
        // The probe sends Esc first, and the guard's own answer comes after it. With Yes alone the
        // box is still open then, so the close box ends it with kNoAnswer; with No or Cancel
        // present, Esc has already given that answer and the close box changes nothing.
        ModalGuard::instance().expect({ModalAnswer::CloseBox, {}, [&](QWidget* box) {
                                           // The key goes to the widget with the focus, as a real
                                           // one would, and to the box itself when nothing has it.
                                           test::keyClick(box->focusWidget() ? box->focusWidget() : box,
                                                          Qt::Key_Escape);
                                           // Pending events are handled first, so that a close
                                           // which Esc has only queued is done before visibility
                                           // is read.
                                           QApplication::processEvents();
                                           open = box->isVisible();
                                       }});
        EXPECT_EQ(
            platform::PromptDialog(QString::fromUtf8("У Вас не сделан выбор!"), platform::DialogType::Error, c.buttons),
            c.answer);
        EXPECT_EQ(open, c.staysOpen);
        EXPECT_EQ(ModalGuard::instance().take().size(), 1u);
    }
}

}  // namespace
