#include "platform/hotlink.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>

using platform::TBUHotLink;

namespace {

// Mouse events straight to the widget, as a user's press and release arrive.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint pos,
               Qt::MouseButtons held = Qt::NoButton) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : held;
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
void press(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonPress, button, pos);
}
void release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonRelease, button, pos);
}
void click(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    press(w, pos, button);
    release(w, pos, button);
}

// Stands in for the browser: records what the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class HotLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        link = std::make_unique<TBUHotLink>(QStringLiteral("Интернет-страница программы"));
        link->setUrl(QUrl(QStringLiteral("https://ferroves.example.org/")));
        link->resize(160, 13);
        link->show();
    }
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
    press(link.get(), QPoint(5, 5));
    release(link.get(), QPoint(500, 5));
    EXPECT_EQ(browser.opened.size(), 1) << "neither a right click nor a release beside the link opens it";
}

TEST_F(HotLinkTest, ClickFromCodeOpensTheAddressToo) {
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

#include "hotlink_test.moc"
