/*
 * Tests two small widgets: a label whose text rotates by one character per step, and a button that
 * takes its images from a glyph strip. Rotation is checked first by calling step() directly and
 * then through the label's own timer, where the test has to let the event loop run. Both widgets
 * report clicks through an onClick callback, counted here in a local variable.
 */
#include "platform/scrollinglabel.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

#include "platform/speedbutton.h"
#include "support/events.h"

using platform::TBUScrollingLabel;
using platform::TSpeedButton;

namespace {

TEST(ScrollingLabel, EachStepMovesOneCharacterRoundInItsDirection) {
    TBUScrollingLabel label(QStringLiteral("BUScrollingLabel9"), QStringLiteral("ГОСТ 1   "), nullptr, {0, 0, 200, 13});
    EXPECT_EQ(label.objectName(), "BUScrollingLabel9");
    EXPECT_EQ(label.scrollDirection(), TBUScrollingLabel::sdRightToLeft);
    const QString start = label.text();
    label.step();
    EXPECT_EQ(label.text(), QStringLiteral("ОСТ 1   Г"));
    // The text has 9 characters and one step is already done, so the loop adds the remaining 8 to
    // complete the round.
    for (int i = 1; i < start.size(); ++i) label.step();
    EXPECT_EQ(label.text(), start) << "a full round brings the text back";
    label.setScrollDirection(TBUScrollingLabel::sdLeftToRight);
    label.step();
    // In this direction the last character, a space, moves to the front.
    EXPECT_EQ(label.text(), QStringLiteral(" ГОСТ 1  "));
    // A text of one character rotates onto itself, the smallest case that has something to move.
    TBUScrollingLabel one(QStringLiteral("x"), QStringLiteral("Я"), nullptr);
    one.step();
    EXPECT_EQ(one.text(), QStringLiteral("Я"));
}

TEST(ScrollingLabel, ScrollsOnlyWhileSwitchedOn) {
    TBUScrollingLabel label(QStringLiteral("BUScrollingLabel9"), QStringLiteral("abc<b>"), nullptr);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    label.setScrollInterval(20);
    EXPECT_EQ(label.scrollInterval(), 20);
    EXPECT_FALSE(label.scrolling());
    // 60 ms is three intervals of 20 ms, enough for a running timer to have changed the text.
    QTest::qWait(60);
    EXPECT_EQ(label.text(), QStringLiteral("abc<b>")) << "off: the text stands still";
    label.setScrolling(true);
    EXPECT_TRUE(label.scrolling());
    // The limit of 1000 ms is far above the interval, so a slow machine does not fail the test;
    // the wait ends as soon as the text differs.
    ASSERT_TRUE(test::waitUntil([&] { return label.text() != QStringLiteral("abc<b>"); }, 1000));
    label.setScrolling(false);
    const QString stopped = label.text();
    QTest::qWait(60);
    EXPECT_EQ(label.text(), stopped) << "stopped where it was";
}

TEST(ScrollingLabel, LeftClickRunsItsHandler) {
    TBUScrollingLabel label(QStringLiteral("BUScrollingLabel9"), QStringLiteral("text"), nullptr, {0, 0, 100, 13});
    int clicks = 0;
    label.onClick = [&] { ++clicks; };
    test::click(&label, {10, 5});
    EXPECT_EQ(clicks, 1);
    test::click(&label, {10, 5}, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    test::press(&label, {10, 5});
    test::release(&label, {150, 5});  // released away from it
    EXPECT_EQ(clicks, 1);
}

TEST(SpeedButton, GlyphStripGivesTheNormalAndTheDisabledImage) {
    QImage strip(32, 16, QImage::Format_ARGB32);
    strip.fill(Qt::yellow);
    // Paints the right half of the strip gray. With two glyphs in 32 by 16 pixels, columns 0 to 15
    // are the normal image and 16 to 31 the disabled one.
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x) strip.setPixelColor(x, y, Qt::gray);
    TSpeedButton button(QStringLiteral("SpeedButton9"), nullptr, {16, 336, 23, 22});
    button.setGlyph(QPixmap::fromImage(strip), 2);
    EXPECT_EQ(button.objectName(), "SpeedButton9");
    EXPECT_EQ(button.geometry(), QRect(16, 336, 23, 22));
    EXPECT_EQ(button.iconSize(), QSize(16, 16));
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    const QImage normal = button.icon().pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = button.icon().pixmap(16, 16, QIcon::Disabled).toImage();
    // Pixel (8, 8) is in the middle of a 16 by 16 image, so it shows which half of the strip was
    // used.
    EXPECT_EQ(normal.pixelColor(8, 8), QColor(Qt::yellow));
    EXPECT_EQ(disabled.pixelColor(8, 8), QColor(Qt::gray));
}

TEST(SpeedButton, ClickRunsItsHandlerAlsoWhenHidden) {
    TSpeedButton button(QStringLiteral("SpeedButton9"), nullptr, {0, 0, 23, 22});
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    button.hide();
    button.click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
