/*
 * Sends mouse events to a label that is never shown and counts the runs of its handler, which must
 * stay at one after the first click.
 */
#include "platform/clicklabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "support/events.h"

namespace {

// Only a left press and release on the label is a click.
TEST(TClickLabel, RunsOnClickForALeftClickOnIt) {
    QWidget parent;
    platform::TClickLabel label(QStringLiteral("Label1"), QStringLiteral("example"), &parent);
    int clicks = 0;
    label.onClick = [&] { ++clicks; };
    const QPoint inside = label.rect().center();
    test::click(&label, inside);
    EXPECT_EQ(clicks, 1);
    test::click(&label, inside, Qt::RightButton);
    EXPECT_EQ(clicks, 1) << "right button";
    test::press(&label, inside);
    // Five pixels past the corner, so outside the label; this also uses up the press.
    test::release(&label, label.rect().bottomRight() + QPoint(5, 5));
    EXPECT_EQ(clicks, 1) << "released outside";
    test::release(&label, inside);
    EXPECT_EQ(clicks, 1) << "a release without a press";
}

}  // namespace
