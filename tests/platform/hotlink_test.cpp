/*
 * Sends mouse, enter and leave events to a link label and checks which addresses it opens and how
 * its text is coloured. A recorder registered as the https handler stands in for the browser, so
 * each opened address lands in a list the tests can count. Colours are read from the widget's
 * palette, not from painted pixels.
 */
#include "platform/hotlink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <gtest/gtest.h>
#include <memory>

#include "support/events.h"
#include "support/url_recorder.h"

using platform::TBUHotLink;

namespace {

using test::click;
using test::press;
using test::release;
using test::UrlRecorder;

class HotLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        link = std::make_unique<TBUHotLink>(QStringLiteral("Интернет-страница программы"));
        link->setUrl(QUrl(QStringLiteral("https://ferroves.example.org/")));
        link->resize(160, 13);
        link->show();
    }
    // The registration is application-wide and points at the recorder inside this fixture, so it
    // must end before the fixture is destroyed.
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QColor textColour() const { return link->palette().color(QPalette::WindowText); }

    UrlRecorder browser;
    std::unique_ptr<TBUHotLink> link;
};

TEST_F(HotLinkTest, LeftClickOpensTheAddress) {
    click(link.get(), QPoint(5, 5));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("https://ferroves.example.org/")));

    click(link.get(), QPoint(5, 5), Qt::RightButton);
    // The link is 160 px wide, so a release at x = 500 is outside it and the count stays at 1.
    press(link.get(), QPoint(5, 5));
    release(link.get(), QPoint(500, 5));
    EXPECT_EQ(browser.opened.size(), 1) << "neither a right click nor a release beside the link opens it";
}

TEST_F(HotLinkTest, ClickFromCodeOpensTheAddressToo) {
    // A hidden widget gets no mouse input, so the address must come from click() itself.
    link->hide();
    link->click();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], link->url());
}

TEST_F(HotLinkTest, RedTurningBlueUnderTheMouse) {
    EXPECT_EQ(textColour(), QColor(Qt::red));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(link->autoFillBackground());

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(link.get(), &enter);
    EXPECT_EQ(textColour(), QColor(Qt::blue));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link.get(), &leave);
    EXPECT_EQ(textColour(), QColor(Qt::red));
}

}  // namespace
