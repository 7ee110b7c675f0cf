/*
 * Checks the about box through its real widgets, then the program's pictures and the control that
 * shows them. The fixture gives each box test a shown owner and a box whose controls are already
 * built. Tests that need the box answered hand the shared ModalGuard an answer first, open the box
 * and wait until the answer is used up; a callback in the answer can look at the box while it is
 * open. The picture tests need no box and read the compiled-in resources directly.
 */
#include "app/AboutFrm.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "app/startup.h"
#include "platform/controls.h"
#include "platform/hotlink.h"
#include "platform/picture.h"
#include "platform/scrolltext.h"
#include "support/events.h"
#include "support/modal_guard.h"
#include "support/url_recorder.h"

namespace {

using test::ModalAnswer;
using test::ModalGuard;
using test::UrlRecorder;

using test::click;
using test::keyClick;
using test::waitUntil;

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner = std::make_unique<QWidget>();
        owner->resize(535, 458);
        owner->show();
        box = new TAboutBox(owner.get());
        // The controls as the first showing builds them.
        box->ensureBuilt();
    }
    // The guard is one instance shared by the tests, so an answer still waiting here would
    // otherwise be carried into the next test. Resetting the owner also destroys the box, its
    // child, which must not be deleted separately.
    void TearDown() override {
        EXPECT_FALSE(ModalGuard::instance().pending()) << "an expected box never came";
        owner.reset();
    }

    template <class T = QWidget>
    T* child(const char* name) {
        // The search goes down through all levels, so it also finds controls that sit inside
        // Panel1. A miss is recorded with EXPECT because gtest's ASSERT macros cannot be used in a
        // function that returns a value; the caller then receives null.
        T* w = box->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Opens the box as the menu does, lets the guard answer it, and waits
    // until the answer has been given.
    void openAndAnswer(ModalAnswer answer) {
        // The answer is registered before the box opens, so the guard already holds it when the
        // box appears.
        ModalGuard::instance().expect(std::move(answer));
        box->open();
        EXPECT_TRUE(waitUntil([] { return !ModalGuard::instance().pending(); }));
        // Lets events queued by the answer run, so that callers see the settled visibility and
        // result.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> owner;
    TAboutBox* box = nullptr;  // owned by owner
};

// Created with the main window, the box costs its controls only when it is
// first shown.
TEST(AboutBoxAtStart, BuiltWhenFirstShown) {
    // Uses no fixture, because its SetUp calls ensureBuilt and the unbuilt state checked here
    // would already be gone.
    QWidget owner;
    auto* box = new TAboutBox(&owner);
    EXPECT_EQ(box->objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(box->size(), QSize(322, 343));
    EXPECT_EQ(box->OKButton, nullptr);
    EXPECT_TRUE(box->findChildren<QWidget*>().isEmpty());

    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_NE(box->OKButton, nullptr);
    // The public member and the object name have to lead to the same button, since other tests
    // reach it by name.
    EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("OKButton")), box->OKButton);
    EXPECT_TRUE(box->BUScrollText1->scrolling()) << "the first showing starts the scroll as every one does";
    box->hide();
}

TEST_F(AboutBoxTest, CaptionHeadingVersionAndLink) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(child<QLabel>("abcRotLabel1")->text(), QStringLiteral("Ферровес"));
    EXPECT_EQ(child<QLabel>("Version")->text(), QStringLiteral("Версия 1.2 Обновленная версия с дополнением."));
    auto* link = child<platform::TBUHotLink>("BUHotLink1");
    EXPECT_EQ(link->text(), QStringLiteral("Интернет-страница программы"));
    EXPECT_EQ(link->toolTip(), QStringLiteral("Интернет-страница программы"));
    EXPECT_EQ(link->url(), QUrl(QString::fromLatin1(kProgramPageUrl)));
    EXPECT_LE(QString::fromLatin1(kProgramPageUrl).size(), 79);
    auto* ok = child<QPushButton>("OKButton");
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    // Being the default button is what lets Enter press OK when the focus is elsewhere in the box.
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(AboutBoxTest, DescriptionLinesExactlyWithTheirBlanks) {
    // List equality compares order, count and trailing blanks. ГОСТ 19425-74 and ГОСТ 2590-88 each
    // stand in two lines, so removing a repeat from the box alone fails the test.
    const QStringList expected = {
        "Данная программа осуществляет расчёт массы ",
        "металлоизделий по заданной длине или ",
        "расчёт длины по массе. ",
        "",
        "Для расчёта искомых величин ",
        "используются следующие ГОСТы:",
        "ГОСТ 5781-82, ГОСТ 8239-89, ",
        "ГОСТ 26020-83, ГОСТ 19425-74,",
        "ГОСТ 8568-77, ГОСТ 103-76, ",
        "ГОСТ 2591-88, ГОСТ 2590-88, ",
        "ГОСТ 8240-89, ГОСТ 19425-74, ",
        "ГОСТ 5267.1-90, ГОСТ 3262-75, ",
        "ГОСТ 8696-74, ГОСТ 10704-91, ",
        "ГОСТ 8509-86, ГОСТ 19771-93, ",
        "ГОСТ 8732-78, ГОСТ 7524, ",
        "ГОСТ 2879-88, ГОСТ 4121-76,",
        "ГОСТ 24182-80, ГОСТ 2590-88 ",
        "ТУ 14-3-1247-83. ",
        "ГОСТ 6009-74 ",
        "Программа дополнена",
        "ГОСТ 8734-75",
    };
    EXPECT_EQ(child<platform::TBUScrollText>("BUScrollText1")->lines(), expected);
}

TEST_F(AboutBoxTest, FixedClientAreaAndPlaces) {
    EXPECT_EQ(box->size(), QSize(322, 343));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    EXPECT_EQ(box->minimumSize(), QSize(322, 343));
    EXPECT_EQ(box->maximumSize(), QSize(322, 343));
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    struct Place {
        const char* name;
        QWidget* parent;
        // Relative to the parent: Version at (32, 208) in Panel1, which itself stands at (8, 8),
        // is at (40, 216) in the box if the panel's frame adds no offset to its children.
        QPoint pos;
        QSize size;  // empty: sized to its text
    };
    QWidget* panel = child<QFrame>("Panel1");
    const Place places[] = {
        {"Panel1", box, {8, 8}, {305, 289}},
        {"abcRotLabel1", panel, {7, 8}, {288, 27}},
        {"BUScrollText1", panel, {16, 56}, {273, 129}},
        {"Version", panel, {32, 208}, {}},
        {"BUHotLink1", panel, {64, 256}, {160, 13}},
        {"OKButton", box, {119, 308}, {75, 25}},
    };
    for (const Place& p : places) {
        QWidget* w = child(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), p.parent) << p.name;
        EXPECT_EQ(w->pos(), p.pos) << p.name;
        // A default QSize is -1 by -1 and counts as empty, so Version is checked for its place but
        // not for a size.
        if (!p.size.isEmpty()) {
            // A size may only grow, where the text needs it.
            EXPECT_GE(w->width(), p.size.width()) << p.name;
            EXPECT_GE(w->height(), p.size.height()) << p.name;
        }
        EXPECT_TRUE(p.parent->rect().contains(w->geometry())) << p.name << " lies inside its parent";
    }
    // The loop above accepts a wider link; this pins the width exactly, so a font that makes the
    // text outgrow it is noticed.
    EXPECT_EQ(child("BUHotLink1")->width(), 160) << "the link's text fits its width at this font";
}

// The box's texts are MS Sans Serif 8 pt, its 13 px strike, where Wine's face is
// installed; the heading stays in the program's Tahoma.
TEST_F(AboutBoxTest, TextsAreMsSansSerifEightPoint) {
    // Without this font file Qt would substitute another face, and the family and pixel heights
    // below would say nothing about the box.
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/ms_sans_serif.ttf"))
            .isEmpty())
        GTEST_SKIP() << "fonts-wine is not installed";
    for (const char* name : {"Version", "BUHotLink1", "BUScrollText1", "OKButton"}) {
        const QWidget* w = child(name);
        // QFontInfo reports the font actually in use, whereas QFont::family() would return the one
        // asked for.
        EXPECT_EQ(QFontInfo(w->font()).family(), QStringLiteral("MS Sans Serif")) << name;
        EXPECT_EQ(QFontMetrics(w->font()).height(), 13) << name;
        EXPECT_EQ(QFontMetrics(w->font()).ascent(), 11) << name;
    }
    // Both sides are resolved fonts, so the comparison also holds where Tahoma is missing and both
    // fall back to the same face.
    EXPECT_EQ(QFontInfo(child("abcRotLabel1")->font()).family(), QFontInfo(app::ProgramFont()).family());
}

TEST_F(AboutBoxTest, NoTextIsClipped) {
    for (const char* name : {"Version", "BUHotLink1"}) {
        auto* label = child<QLabel>(name);
        const QSize need = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        EXPECT_GE(label->width(), need.width()) << name;
        EXPECT_GE(label->height(), need.height()) << name;
    }
    auto* heading = child<QLabel>("abcRotLabel1");
    EXPECT_TRUE(heading->font().bold());
    EXPECT_EQ(heading->font().pixelSize(), 19);
    // One pixel more each way than the bare text, as the emboss draws a light edge beside the
    // letters.
    const QSize need = heading->fontMetrics().size(Qt::TextSingleLine, heading->text()) + QSize(1, 1);
    EXPECT_GE(heading->width(), need.width());
    EXPECT_GE(heading->height(), need.height());

    auto* text = child<platform::TBUScrollText>("BUScrollText1");
    // Blanks at the ends draw nothing, so they are left out of the width, though the lines
    // themselves keep them.
    for (const QString& line : text->lines())
        EXPECT_LE(text->fontMetrics().horizontalAdvance(line.trimmed()), text->width()) << line.toStdString();
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(QColor c) {
    // Undoes the sRGB curve for one channel before weighting. White gives 1 in each channel and a
    // luminance of 1, black gives 0.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Taking the larger luminance on top makes the order of the arguments irrelevant. Equal
    // colours give 1, black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The heading keeps its emboss (a light edge beside the letters) and its letters
// stand out from the face as plainly as any text.
TEST_F(AboutBoxTest, HeadingReadsAsLiveText) {
    auto* heading = child<QLabel>("abcRotLabel1");
    const QImage image = heading->grab().toImage();
    const QColor face = box->palette().color(QPalette::Window);
    // Both searches start at the face colour, so a heading that drew nothing would leave a
    // contrast of 1 and no lighter pixel, failing both checks below.
    QColor darkest = face, lightest = face;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (Luminance(c) < Luminance(darkest)) darkest = c;
            if (Luminance(c) > Luminance(lightest)) lightest = c;
        }
    // With a face luminance of 0.8, for example, the darkest pixel may have at most 0.85 / 7 -
    // 0.05, about 0.071.
    EXPECT_GE(Contrast(darkest, face), 7.0)
        << "letters " << darkest.name().toStdString() << " on " << face.name().toStdString();
    EXPECT_GT(Luminance(lightest), Luminance(face)) << "the light edge of the emboss";
}

TEST_F(AboutBoxTest, EscDoesNotCloseEnterDoes) {
    openAndAnswer({ModalAnswer::Escape, {}, {}});
    // Escape uses up the guard's answer but leaves the box open, so the same showing serves for
    // the Enter check.
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->result(), 0);

    // Keys go to the focused control as they would from a keyboard, or to the box itself when
    // nothing in it has the focus.
    QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
    keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), QDialog::Accepted);
}

TEST_F(AboutBoxTest, OkAndTheCloseBoxClose) {
    openAndAnswer({ModalAnswer::Button, QStringLiteral("OK"), {}});
    EXPECT_FALSE(box->isVisible());
    // Opening the same box again also shows that closing it with OK leaves it usable.
    openAndAnswer({ModalAnswer::CloseBox, {}, {}});
    EXPECT_FALSE(box->isVisible());
}

TEST_F(AboutBoxTest, EveryShowingRestartsTheScrollFromBelow) {
    auto* text = child<platform::TBUScrollText>("BUScrollText1");
    // The second pass is the real check: the first moved the text away from its start, so the
    // offset test can pass again only if the showing reset it.
    for (int showing = 0; showing < 2; ++showing) {
        openAndAnswer({ModalAnswer::Button, QStringLiteral("OK"), [&](QWidget*) {
                           EXPECT_TRUE(text->scrolling());
                           // The two pixels allow for scroll steps already taken before the
                           // callback runs.
                           EXPECT_GE(text->offset(), text->height() - 2) << "starts just below the bottom";
                           for (int i = 0; i < 30; ++i) text->step();
                       }});
        // At a height of 129 the offset starts at 127 or more and has to end below 109, which
        // proves that the steps really moved the text.
        EXPECT_LT(text->offset(), text->height() - 20);
    }
}

TEST_F(AboutBoxTest, CentredOnTheScreen) {
    box->show();
    const QRect area = box->screen()->availableGeometry();
    const QRect frame = box->frameGeometry();
    // One pixel of tolerance covers the rounding of integer centres when a width or height is
    // even.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
    box->hide();
}

TEST_F(AboutBoxTest, LinkOpensTheProgramPage) {
    UrlRecorder browser;
    // Routes https addresses to the recorder, so the click starts no browser and the address can
    // be compared.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    box->show();
    auto* link = child<platform::TBUHotLink>("BUHotLink1");
    click(link, QPoint(10, 6));
    // The handler belongs to the whole process, so it is removed before the ASSERT below, which
    // could leave the test early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    box->hide();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl(QString::fromLatin1(kProgramPageUrl)));
}

// Closed with the mouse over the link, the box opens again with the link red.
TEST_F(AboutBoxTest, LinkIsRedAgainAtTheNextOpening) {
    auto* link = child<platform::TBUHotLink>("BUHotLink1");
    // Reads the palette at each call, so the same lambda sees the colour before and after the
    // mouse moves.
    const auto colour = [link] { return link->palette().color(QPalette::WindowText); };
    openAndAnswer({ModalAnswer::Enter, {}, [&](QWidget*) {
                       EXPECT_EQ(colour(), QColor(Qt::red));
                       // The window has to be on screen before the simulated mouse can be relied
                       // on to enter the link. A failing ASSERT here leaves just the callback, not
                       // the test.
                       ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
                       QTest::mouseMove(link, QPoint(10, 6));
                       EXPECT_EQ(colour(), QColor(Qt::blue)) << "blue under the mouse";
                   }});
    ASSERT_FALSE(box->isVisible());
    // Takes the mouse off the link's place, so that the second opening does not begin with it
    // hovering there.
    QTest::mouseMove(owner.get(), QPoint(5, 5));
    openAndAnswer({ModalAnswer::Enter, {}, [&](QWidget*) { EXPECT_EQ(colour(), QColor(Qt::red)); }});
}

// The program's pictures ship at both densities, the 2x one picked by itself.
TEST(Pictures, ShipAtOneAndTwoTimes) {
    struct Picture {
        const char* name;
        QSize size;
    };
    const Picture pictures[] = {{"startpage", {351, 377}}, {"banner", {353, 41}}, {"icon", {32, 32}}};
    for (const Picture& p : pictures) {
        const QString base = QStringLiteral(":/src/app/pictures/%1").arg(QString::fromLatin1(p.name));
        EXPECT_EQ(QImage(base + ".png").size(), p.size) << p.name;
        // The 2x file has twice the pixels each way: startpage is 351 by 377 and its 2x file 702
        // by 754.
        EXPECT_EQ(QImage(base + "@2x.png").size(), p.size * 2) << p.name;

        platform::TRxGIFAnimator picture;
        picture.resize(p.size);
        picture.setPicture(base + ".png");
        ASSERT_TRUE(picture.hasPicture()) << p.name;
        // QImage equality also depends on the pixel format, so both sides are brought to one
        // format first.
        const auto argb = [](const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32); };
        // The pre-decoded pixels are the PNG's, at each density.
        EXPECT_EQ(argb(picture.imageFor(1)), argb(QImage(base + ".png"))) << p.name;
        EXPECT_EQ(argb(picture.imageFor(2)), argb(QImage(base + "@2x.png"))) << p.name << ": the 2x file itself";
        // The ratio tells Qt to draw the doubled pixels at the ordinary size instead of twice as
        // large.
        EXPECT_EQ(picture.imageFor(2).devicePixelRatio(), 2.0);
    }
}

// The start page only shows: it holds no flat panel (a tile, a card, a button
// face) that could be taken for something to click.
TEST(Pictures, StartPageHasNoPanels) {
    const QImage image =
        QImage(QStringLiteral(":/src/app/pictures/startpage.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    // The paper is taken to be the colour with the most pixels, so the test needs no fixed colour
    // value.
    const QRgb paper =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    constexpr int kBlock = 16;
    int panels = 0;
    // Blocks of 16 pixels are tried every 8, so they overlap. A flat square of 23 pixels contains
    // a whole block wherever it lies, while a smaller one can fall between the positions.
    for (int y = 0; y + kBlock <= image.height(); y += kBlock / 2)
        for (int x = 0; x + kBlock <= image.width(); x += kBlock / 2) {
            const QRgb first = image.pixel(x, y);
            // A block that starts on paper is skipped: it is either plain paper or not flat at
            // all.
            if (first == paper) continue;
            bool flat = true;
            for (int dy = 0; dy < kBlock && flat; ++dy)
                for (int dx = 0; dx < kBlock && flat; ++dx) flat = image.pixel(x + dx, y + dy) == first;
            // Adds 1 for a flat block. One large panel is counted several times through the
            // overlap, which does not matter as the expected total is zero.
            panels += flat;
        }
    EXPECT_EQ(panels, 0) << "flat areas of another colour than the paper";
}

TEST(Pictures, ClickRunsOnClick) {
    platform::TRxGIFAnimator picture;
    // The control needs a size that contains the point (10, 10) clicked below.
    picture.resize(353, 41);
    int clicks = 0;
    picture.onClick = [&] { ++clicks; };
    click(&picture, QPoint(10, 10));
    click(&picture, QPoint(10, 10), Qt::RightButton);
    // Two clicks were sent, left and right; the count of 1 shows that the right one is ignored.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
