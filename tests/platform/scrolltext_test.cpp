/*
 * Checks a block of lines that scrolls upwards through a widget, by timer and by mouse. The
 * position is one number, offset(), the block's top edge measured from the widget's top: it starts
 * at the widget's height, falls by one each step and wraps once the block has left. Most tests
 * call step() themselves, so their results don't depend on time; one waits for the timer. Drags
 * move the same offset and wrap over the same range.
 */
#include "platform/scrolltext.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/text.h"
#include "support/events.h"

using platform::TBUScrollText;

namespace {

using test::waitUntil;

class ScrollTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        text = std::make_unique<TBUScrollText>();
        QFont f(platform::kFallbackFamily);
        f.setPixelSize(11);
        text->setFont(f);
        text->resize(273, 129);
        text->setLines(
            {QStringLiteral("первая "), QString(), QStringLiteral("третья"), QStringLiteral("ГОСТ 8734-75")});
        text->show();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) text->step();
    }
    // Qt reports the buttons held after the event: a press includes the left button, a release no
    // longer does, and a move has no button of its own but still shows the left one held.
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int y) {
        test::sendMouse(text.get(), type, button, QPoint(100, y), held);
    }
    void press(int y) { send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, y); }
    void moveTo(int y) { send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, y); }
    void release(int y) { send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, y); }

    std::unique_ptr<TBUScrollText> text;
};

TEST_F(ScrollTextTest, BlockIsAsHighAsItsLinesEmptyOnesIncluded) {
    text->setActive(true);
    EXPECT_EQ(text->lineHeight(), text->fontMetrics().height());
    EXPECT_EQ(text->blockHeight(), 4 * text->lineHeight());
}

TEST_F(ScrollTextTest, EverySwitchOnRestartsJustBelowTheBottom) {
    EXPECT_FALSE(text->scrolling());
    text->setActive(true);
    EXPECT_TRUE(text->scrolling());
    EXPECT_EQ(text->offset(), text->height());
    steps(40);
    text->setActive(false);
    EXPECT_FALSE(text->scrolling());
    EXPECT_EQ(text->offset(), text->height() - 40) << "switching off stops where it is";
    text->setActive(true);
    EXPECT_EQ(text->offset(), text->height());
    steps(3);
    text->setActive(true);
    EXPECT_EQ(text->offset(), text->height()) << "also when it was on already";
}

TEST_F(ScrollTextTest, SwitchOnLaysTheLinesOutAgain) {
    text->setActive(true);
    // Twice the pixel size gives another line height, so one kept from the first layout would fail
    // the comparison.
    QFont bigger = text->font();
    bigger.setPixelSize(22);
    text->setFont(bigger);
    text->setActive(true);
    EXPECT_EQ(text->lineHeight(), QFontMetrics(bigger).height());
}

TEST_F(ScrollTextTest, StepsUpOnePixelAndWrapsOnceTheLastLineHasLeft) {
    text->setActive(true);
    const int h = text->height();
    const int block = text->blockHeight();
    text->step();
    EXPECT_EQ(text->offset(), h - 1);
    // From h - 1, h - 1 steps bring the top edge to 0 and block - 1 more to -block + 1. With h =
    // 129 and a block of 52, that is 128 + 51 steps, ending at -51.
    steps(h - 1 + block - 1);
    EXPECT_EQ(text->offset(), -block + 1) << "one pixel row of the last line still shows";
    text->step();
    EXPECT_EQ(text->offset(), h) << "gone: starts again below the bottom";
    text->step();
    EXPECT_EQ(text->offset(), h - 1);
}

TEST_F(ScrollTextTest, TheTimerDrivesTheSteps) {
    text->setActive(true);
    // Strictly below height - 1 takes at least two steps, so a timer that fired only once would
    // not pass.
    EXPECT_TRUE(waitUntil([&] { return text->offset() < text->height() - 1; }));
}

TEST_F(ScrollTextTest, HoldingTheTextStopsItAndDraggingMovesIt) {
    text->setActive(true);
    // Brings the offset to 129 - 60 = 69, so that moves of 20 px either way stay clear of both
    // wraps.
    steps(60);
    const int start = text->offset();
    press(50);
    EXPECT_FALSE(text->scrolling());
    moveTo(30);
    EXPECT_EQ(text->offset(), start - 20);
    moveTo(70);
    EXPECT_EQ(text->offset(), start + 20);
    release(70);
    EXPECT_TRUE(text->scrolling());
    EXPECT_EQ(text->offset(), start + 20) << "resumes from where the text is";
    text->step();
    EXPECT_EQ(text->offset(), start + 19);
}

TEST_F(ScrollTextTest, DraggingWrapsAtBothEnds) {
    text->setActive(true);
    const int h = text->height();
    const int block = text->blockHeight();
    // Offsets run from -block + 1 to h, which makes h + block positions; a drag past either end is
    // shifted by that much. With a block of 52 the period is 181: 69 + 61 = 130 is past 129 and
    // becomes -51.
    const int period = h + block;
    steps(60);
    const int start = text->offset();

    struct Case {
        int dy;
        int expected;
    };
    const Case cases[] = {
        {-(start + block), h},            // last line just left the top: back below the bottom
        {-(start + block) - 5, h - 5},    // and on upwards from there
        {h - start, h},                   // top edge exactly at the bottom: still in range
        {h - start + 1, h + 1 - period},  // one further down comes in over the top
        {h - start + 10, h + 10 - period},
    };
    for (const Case& c : cases) {
        press(60);
        moveTo(60 + c.dy);
        EXPECT_EQ(text->offset(), c.expected) << "dy " << c.dy;
        // The wrap must lose nothing, and the return also gives the next case the same start.
        moveTo(60);
        EXPECT_EQ(text->offset(), start) << "back to the press point, dy " << c.dy;
        release(60);
    }
}

TEST_F(ScrollTextTest, ReleaseDoesNotStartAnInactiveText) {
    // setActive was never called here, so a release may resume only a text that was switched on.
    press(40);
    moveTo(45);
    release(45);
    EXPECT_FALSE(text->scrolling());
}

}  // namespace
