// The error box under hostile texts: a quantity pasted into a page and a folder
// name in a shortcut error are shown whole, as plain text, and cannot turn the
// sentence around them.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "calc/errors.h"
#include "sections/rails.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

QString U(const char16_t* text) { return QString::fromUtf16(text); }

// The view a long text is shown in, when the box has one.
QPlainTextEdit* TextView(QWidget* box) {
    auto* view = box->findChild<QPlainTextEdit*>();
    return view && view->isVisible() ? view : nullptr;
}

// What the box lays out: its label's text document, or its text view's.
const QTextDocument* ShownDocument(QWidget* box) {
    if (QPlainTextEdit* view = TextView(box)) return view->document();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    return label ? label->findChild<QTextDocument*>() : nullptr;
}

// Whether the box's sentence reads left to right: each line runs left to
// right, the text starts at the left end of its first line, and the words after
// the closing quote follow each other rightwards. Returns the first complaint,
// or an empty text.
QString SentenceOrder(const QTextDocument& document) {
    const QTextBlock first = document.firstBlock();
    const QTextBlock last = document.lastBlock();
    if (!first.layout() || !last.layout() || first.layout()->lineCount() == 0) return "not laid out";
    for (QTextBlock block = first; block.isValid(); block = block.next())
        if (block.textDirection() != Qt::LeftToRight) return "a line runs right to left: " + block.text();
    const QTextLine opening = first.layout()->lineForTextPosition(0);
    const qreal startX = opening.cursorToX(0);
    for (int i = 1; i < opening.textStart() + opening.textLength(); ++i)
        if (opening.cursorToX(i) < startX) return QString("character %1 stands left of the start").arg(i);
    // The sentence after the closing quote reads left to right.
    const QString text = last.text();
    const qsizetype tail = text.lastIndexOf(u'\'');
    if (tail < 0) return "no closing quote";
    qreal x = -1;
    for (qsizetype i = tail; i <= text.size(); ++i) {
        const QTextLine line = last.layout()->lineForTextPosition(static_cast<int>(i));
        const qreal at = line.cursorToX(static_cast<int>(i)) + line.y() * 100000;  // later lines count as further right
        if (at <= x) return QString("the sentence turns at \"%1\"").arg(text.mid(i));
        x = at;
    }
    return {};
}

struct Shown {
    QString text;      // the box's text
    QString document;  // the text its label shows
    QString order;     // SentenceOrder's complaint
    Qt::TextFormat format = Qt::AutoText;
};

// Answers the next box after reading what it shows.
std::function<void(QWidget*)> Read(Shown& shown) {
    return [&shown](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        shown.text = message->text();
        shown.format = message->textFormat();
        const QTextDocument* document = ShownDocument(box);
        ASSERT_NE(document, nullptr);
        shown.document = document->toPlainText();
        shown.order = SentenceOrder(*document);
    };
}

class ErrorBox : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, sections::kRailwayRailPage);
        ui->pick(r.list, U(u"Р-8"));
    }
    test::PageRoles r;

    // Pastes the text into the quantity field as a user would.
    void Paste(const QString& text) {
        ui->paste(r.quantity, text);
        ASSERT_EQ(ui->text(r.quantity), text);
    }
};

// Texts a quantity field can be given by pasting, and how the box shows them:
// whole, as typed, the quoted text isolated when it holds anything but printable
// ASCII (U+2068 before it, U+2069 after it, balanced against what it holds).
TEST_F(ErrorBox, APastedQuantityIsShownWholeAsPlainTextThatCannotTurnTheSentence) {
    const struct {
        const char* label;
        QString pasted;
        QString quoted;  // how the box quotes it
    } cases[] = {
        {"heading markup", "<h1>12</h1>", "'<h1>12</h1>'"},
        {"line break markup", "1<br>2", "'1<br>2'"},
        {"link markup", "<a href=\"https://example.org/\">1</a>", "'<a href=\"https://example.org/\">1</a>'"},
        {"entity", "1&lt;2&amp;", "'1&lt;2&amp;'"},
        {"NUL inside", QString("1") + QChar(0) + "2", U(u"\u200E'\u2068") + "1" + QChar(0) + "2" + U(u"\u2069'")},
        {"NUL first", QString(QChar(0)) + "12", U(u"\u200E'\u2068") + QChar(0) + "12" + U(u"\u2069'")},
        {"right-to-left override", U(u"\u202E1,5"), U(u"\u200E'\u2068\u202E1,5\u2069'")},
        {"right-to-left embedding", U(u"\u202B1,5x"), U(u"\u200E'\u2068\u202B1,5x\u2069'")},
        {"right-to-left isolate left open", U(u"\u20671,5"), U(u"\u200E'\u2068\u20671,5\u2069\u2069'")},
        {"stray pop before an override", U(u"\u2069\u202E1"), U(u"\u200E'\u2068\u2068\u2069\u202E1\u2069'")},
        {"Hebrew letters", U(u"\u05E9\u05DC\u05D5\u05DD"), U(u"\u200E'\u2068\u05E9\u05DC\u05D5\u05DD\u2069'")},
        {"Arabic digits and letters", U(u"\u0661\u066B\u0665\u0645"),
         U(u"\u200E'\u2068\u0661\u066B\u0665\u0645\u2069'")},
        {"override on a second line", U(u"1\u2029\u202E2"), U(u"\u200E'\u20681\u2069\u2029\u200E\u2068\u202E2\u2069'")},
        {"Hebrew on a second line", U(u"1\u2029\u05E9"), U(u"\u200E'\u20681\u2069\u2029\u200E\u2068\u05E9\u2069'")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Paste(c.pasted);
        Shown shown;
        ui->expectBox({test::ModalAnswer::Button, "OK", Read(shown)});
        ui->click(r.calculate);
        ASSERT_EQ(ui->boxes().size(), 1u);
        const QString expected = c.quoted + " is not a valid floating point value.";
        EXPECT_EQ(shown.text, expected);
        // The label's document reads a paragraph separator as a line break.
        EXPECT_EQ(shown.document, QString(expected).replace(QChar::ParagraphSeparator, u'\n'));
        EXPECT_EQ(shown.format, Qt::PlainText);
        EXPECT_EQ(shown.order.toStdString(), "");
        EXPECT_EQ(ui->text(r.result), "");
    }
}

// Whether every line of the document is at most `width` wide; the first
// complaint, or an empty text.
QString LinesWithin(const QTextDocument& document, int width, const char* where) {
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next())
        for (int i = 0; block.layout() && i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            if (line.naturalTextWidth() > width + 0.5)
                return QString("a line is %1 px wide in a %2 of %3: %4")
                    .arg(line.naturalTextWidth())
                    .arg(where)
                    .arg(width)
                    .arg(block.text().mid(line.textStart(), 20));
        }
    return {};
}

// What a long text's view leaves unreadable: a line wider than the view, a
// start or an end that cannot be scrolled to.
QString UnreadableInView(QPlainTextEdit* view) {
    view->grab();  // laid out as it is painted
    if (QString wide = LinesWithin(*view->document(), view->viewport()->width(), "view"); !wide.isEmpty()) return wide;
    QScrollBar* bar = view->verticalScrollBar();
    const std::pair<int, QTextCursor::MoveOperation> ends[] = {{bar->minimum(), QTextCursor::Start},
                                                               {bar->maximum(), QTextCursor::End}};
    for (const auto& [value, end] : ends) {
        bar->setValue(value);
        QTextCursor cursor(view->document());
        cursor.movePosition(end);
        if (!view->viewport()->rect().contains(view->cursorRect(cursor)))
            return end == QTextCursor::Start ? "the start cannot be seen" : "the end cannot be scrolled to";
    }
    bar->setValue(bar->minimum());
    return {};
}

// What a box leaves unreadable: a line wider than its label or view, a text
// taller than the label, an end the view cannot scroll to, the text outside
// the box, the box outside the screen or beyond two thirds of it. Empty when
// the whole message can be read.
QString Unreadable(QWidget* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return "no label";
    QWidget* shown = label;
    if (QPlainTextEdit* view = TextView(box)) {
        if (QString unreadable = UnreadableInView(view); !unreadable.isEmpty()) return unreadable;
        shown = view;
    } else {
        label->grab();  // laid out as it is painted
        const QTextDocument* document = ShownDocument(box);
        if (!document) return "no document";
        if (!label->isVisible()) return "neither the label nor a view is shown";
        const QRect contents = label->contentsRect();
        if (QString wide = LinesWithin(*document, contents.width(), "label"); !wide.isEmpty()) return wide;
        if (document->size().height() > contents.height() + 0.5)
            return QString("the text is %1 px high in a label of %2")
                .arg(document->size().height())
                .arg(contents.height());
    }
    if (!box->rect().contains(shown->geometry())) return "the text stands outside the box";
    const QRect screen = box->screen()->availableGeometry();
    const QRect frame = box->frameGeometry();
    if (!screen.contains(frame))
        return QString("the box (%1 x %2) is not within the screen").arg(box->width()).arg(box->height());
    if (frame.width() > screen.width() * 2 / 3 + 1 || frame.height() > screen.height() * 2 / 3 + 1)
        return QString("the box (%1 x %2) takes more than two thirds of the screen (%3 x %4)")
            .arg(frame.width())
            .arg(frame.height())
            .arg(screen.width())
            .arg(screen.height());
    return {};
}

// What the box gives to copy: the clipboard after Ctrl+C on the box, and after
// selecting the whole text it shows and copying that.
struct Copied {
    QString box;
    QString selection;
};

Copied Copy(QWidget* box) {
    Copied copied;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C, Qt::ControlModifier);
    copied.box = clipboard->text();
    clipboard->clear();
    if (QPlainTextEdit* view = TextView(box)) {
        view->selectAll();
        view->copy();
    } else if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setSelection(0, static_cast<int>(label->text().size()));
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    }
    copied.selection = clipboard->text();
    return copied;
}

// A quantity too long for the box is wrapped anywhere, so that the sentence after
// it is shown too, and scrolls where it is taller than two thirds of the screen;
// the box's text, and what is copied from it, is the message, byte for byte.
TEST_F(ErrorBox, ALongQuantityIsWrappedSoThatTheWholeMessageShows) {
    const struct {
        const char* label;
        QString pasted;
    } cases[] = {
        {"60 digits", QString(60, u'7') + "x"},
        {"digits that fit", QString(30, u'7') + "x"},
        {"1500 digits", QString(1500, u'1') + "x"},
        {"as many digits as the field takes", QString(32767, u'3')},
        {"letters and a blank", QString(700, u'a') + " " + QString(700, u'b')},
        {"right-to-left override", U(u"\u202E") + QString(1500, u'2')},
        {"short words", QString("12 ").repeated(1000)},
        {"many lines", QString("1").append(QChar::ParagraphSeparator).repeated(100)},
        {"50,000 digits", QString(50000, u'5') + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Paste(c.pasted);
        QString text;
        QString document;
        QString unreadable = "not shown";
        Copied copied;
        ui->expectBox({test::ModalAnswer::Button, "OK", [&](QWidget* box) {
                           text = qobject_cast<QMessageBox*>(box)->text();
                           unreadable = Unreadable(box);
                           if (const QTextDocument* shown = ShownDocument(box)) document = shown->toPlainText();
                           copied = Copy(box);
                       }});
        ui->click(r.calculate);
        ASSERT_EQ(ui->boxes().size(), 1u);
        const QString message = QString::fromStdString(calc::ConvertError(c.pasted.toStdString()).message()) + ".";
        EXPECT_TRUE(text == message) << "the box's text differs from the message";
        EXPECT_TRUE(copied.box == message) << "Ctrl+C copies " << copied.box.size() << " characters";
        // The text shown, and a selection of it, reads a paragraph separator as a line break.
        const QString lines = QString(message).replace(QChar::ParagraphSeparator, u'\n');
        EXPECT_TRUE(document == lines) << "the shown text differs from the message";
        EXPECT_TRUE(copied.selection == lines) << "the selection copies " << copied.selection.size() << " characters";
        EXPECT_EQ(unreadable.toStdString(), "");
    }
}

// A shortcut error quotes the folder, whose name is the user's to choose.
TEST_F(ErrorBox, AFolderNameInAShortcutErrorIsShownAsPlainTextThatCannotTurnTheSentence) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString dirs = config + "/user-dirs.dirs";
    ASSERT_FALSE(QFile::exists(dirs));
    const QString names[] = {
        "<b>Desktop</b>",
        "<a href=\"https://example.org/\">Desktop</a>",
        U(u"\u202EDesktop"),
        U(u"\u05E9\u05D5\u05DC\u05D7\u05DF \u05E2\u05D1\u05D5\u05D3\u05D4"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = QDir::homePath() + "/missing/" + name;  // not there: the write fails
        QFile file(dirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("XDG_DESKTOP_DIR=\"" + folder.toUtf8() + "\"\n");
        file.close();
        Shown shown;
        ui->expectBox({test::ModalAnswer::Button, "OK", Read(shown)});
        ui->trigger("N1");
        ASSERT_EQ(ui->boxes().size(), 1u);
        EXPECT_TRUE(shown.text.startsWith(U(u"Cannot write the shortcut \u200E'\u2068") + folder +
                                          U(u"/Ферросчёт.desktop\u2069': ")))
            << shown.text.toStdString();
        EXPECT_EQ(shown.document, shown.text);
        EXPECT_EQ(shown.format, Qt::PlainText);
        EXPECT_EQ(shown.order.toStdString(), "");
    }
    QFile::remove(dirs);
}

}  // namespace
