// Controls that are no buttons count the same clicks: a left press and a left
// release over the control, with no other button pressed between them.
#include <QApplication>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "platform/clicklabel.h"
#include "platform/errors.h"
#include "platform/picture.h"
#include "platform/scrollinglabel.h"
#include "support/events.h"

namespace {

// One row per kind of control. make() returns a plain QWidget, so both tests treat the controls
// alike, and a new row is covered by both.
struct Clickable {
    const char* kind;
    std::function<QWidget*(QWidget* parent, platform::Handler onClick)> make;
};

const Clickable kClickables[] = {
    {"label",
     [](QWidget* parent, platform::Handler onClick) {
         // The parent given to the constructor owns the control, so the tests delete nothing
         // themselves.
         auto* w = new platform::TClickLabel(QStringLiteral("Label1"), QStringLiteral("example"), parent);
         w->onClick = std::move(onClick);
         return static_cast<QWidget*>(w);
     }},
    {"picture",
     [](QWidget* parent, platform::Handler onClick) {
         auto* w = new platform::TRxGIFAnimator(parent);
         // No image is loaded, so the size is set here; the tests click its centre, (19, 9).
         w->resize(40, 20);
         w->onClick = std::move(onClick);
         return static_cast<QWidget*>(w);
     }},
    {"scrolling label",
     [](QWidget* parent, platform::Handler onClick) {
         auto* w = new platform::TBUScrollingLabel(QStringLiteral("BUScrollingLabel1"), QStringLiteral("example"),
                                                   parent, QRect(0, 0, 80, 13));
         w->onClick = std::move(onClick);
         return static_cast<QWidget*>(w);
     }},
};

TEST(Click, EveryClickableControlCountsTheSameClicks) {
    for (const Clickable& c : kClickables) {
        SCOPED_TRACE(c.kind);
        QWidget parent;
        int clicks = 0;
        QWidget* w = c.make(&parent, [&] { ++clicks; });
        const QPoint inside = w->rect().center();
        test::click(w, inside);
        EXPECT_EQ(clicks, 1);
        test::click(w, inside, Qt::RightButton);
        EXPECT_EQ(clicks, 1) << "right button";
        test::press(w, inside);
        // Five pixels past the corner in both directions: for the 40 by 20 picture that is (44,
        // 24).
        test::release(w, w->rect().bottomRight() + QPoint(5, 5));
        EXPECT_EQ(clicks, 1) << "released outside";
        // The release outside must have ended the earlier press; if the control still remembered
        // it, this would count as a click.
        test::release(w, inside);
        EXPECT_EQ(clicks, 1) << "a release without a press";
        test::press(w, inside);
        test::press(w, inside, Qt::RightButton);
        // The right press in between cancels the left one, so this release over the control
        // completes nothing and the total stays at 1.
        test::release(w, inside);
        EXPECT_EQ(clicks, 1) << "another button pressed between";
    }
}

// An error in the handler stops at the control: the program goes on.
TEST(Click, AnErrorInTheHandlerDoesNotLeaveTheControl) {
    for (const Clickable& c : kClickables) {
        SCOPED_TRACE(c.kind);
        QWidget parent;
        QWidget* w = c.make(&parent, [] { throw platform::SilentAbort(); });
        // The click runs the handler directly, so an error the control let through would surface
        // here.
        EXPECT_NO_THROW(test::click(w, w->rect().center()));
    }
}

}  // namespace
