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
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "calc/errors.h"
#include "support/fixture.h"

namespace {

QString U(const char16_t* text) { return QString::fromUtf16(text); }

// What the box's label lays out: its text document.
const QTextDocument* ShownDocument(QWidget* box) {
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
        ui->openLink(U(u"Железнодорожный"));
        ui->pick("ComboBox40", U(u"Р-8"));
    }

    // Pastes the text into the quantity field as a user would.
    void Paste(const QString& text) {
        ui->paste("Edit62", text);
        ASSERT_EQ(ui->text("Edit62"), text);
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
        {"Arabic digits and letters", U(u"\u0661\u066B\u0665\u0645"), U(u"\u200E'\u2068\u0661\u066B\u0665\u0645\u2069'")},
        {"override on a second line", U(u"1\u2029\u202E2"), U(u"\u200E'\u20681\u2069\u2029\u200E\u2068\u202E2\u2069'")},
        {"Hebrew on a second line", U(u"1\u2029\u05E9"), U(u"\u200E'\u20681\u2069\u2029\u200E\u2068\u05E9\u2069'")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Paste(c.pasted);
        Shown shown;
        ui->expectBox({test::ModalAnswer::Button, "OK", Read(shown)});
        ui->click("Button63");
        ASSERT_EQ(ui->boxes().size(), 1u);
        const QString expected = c.quoted + " is not a valid floating point value.";
        EXPECT_EQ(shown.text, expected);
        // The label's document reads a paragraph separator as a line break.
        EXPECT_EQ(shown.document, QString(expected).replace(QChar::ParagraphSeparator, u'\n'));
        EXPECT_EQ(shown.format, Qt::PlainText);
        EXPECT_EQ(shown.order.toStdString(), "");
        EXPECT_EQ(ui->text("Edit63"), "");
    }
}

// What a box leaves unreadable: a line wider than its label, a text taller than
// the label, the label outside the box, the box outside the screen. Empty when
// the whole message can be read.
QString Unreadable(QWidget* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return "no label";
    label->grab();  // laid out as it is painted
    const QTextDocument* document = ShownDocument(box);
    if (!document) return "no document";
    if (!label->isVisible()) return "the label is not shown";
    const QRect contents = label->contentsRect();
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
        for (int i = 0; block.layout() && i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            if (line.naturalTextWidth() > contents.width() + 0.5)
                return QString("a line is %1 px wide in a label of %2: %3")
                    .arg(line.naturalTextWidth())
                    .arg(contents.width())
                    .arg(block.text().mid(line.textStart(), 20));
        }
    if (document->size().height() > contents.height() + 0.5)
        return QString("the text is %1 px high in a label of %2").arg(document->size().height()).arg(contents.height());
    // A text taller than the screen scrolls: the area holds the label's width and
    // scrolls through its height.
    QWidget* shown = label;
    for (QWidget* w = label->parentWidget(); w && w != box; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            if (label->width() > area->viewport()->width()) return "the label is wider than its scroll area";
            const QScrollBar* bar = area->verticalScrollBar();
            if (bar->maximum() + area->viewport()->height() < label->height()) return "the scroll area cannot reach the end";
            shown = area;
        }
    if (!box->rect().contains(shown->geometry())) return "the text stands outside the box";
    const QRect screen = box->screen()->availableGeometry();
    if (!screen.contains(box->frameGeometry()))
        return QString("the box (%1 x %2) is not within the screen").arg(box->width()).arg(box->height());
    return {};
}

// A quantity too long for the box is wrapped anywhere, so that the sentence after
// it is shown too; a quantity that fits keeps the message as it was.
TEST_F(ErrorBox, ALongQuantityIsWrappedSoThatTheWholeMessageShows) {
    const struct {
        const char* label;
        QString pasted;
        bool asIs;  // the box's text is the message itself, byte for byte
    } cases[] = {
        {"digits that fit", QString(60, u'7') + "x", true},
        {"1500 digits", QString(1500, u'1') + "x", false},
        {"as many digits as the field takes", QString(32767, u'3'), false},
        {"letters and a blank", QString(700, u'a') + " " + QString(700, u'b'), false},
        {"right-to-left override", U(u"\u202E") + QString(1500, u'2'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Paste(c.pasted);
        QString text;
        QString unreadable = "not shown";
        ui->expectBox({test::ModalAnswer::Button, "OK", [&](QWidget* box) {
                           text = qobject_cast<QMessageBox*>(box)->text();
                           unreadable = Unreadable(box);
                       }});
        ui->click("Button63");
        ASSERT_EQ(ui->boxes().size(), 1u);
        const QString message =
            QString::fromStdString(calc::ConvertError(c.pasted.toStdString()).message()) + ".";
        if (c.asIs) EXPECT_EQ(text, message);
        else EXPECT_EQ(QString(text).remove(QChar(0x200B)), message);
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
