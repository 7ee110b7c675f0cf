// Message boxes show their buttons as text only, also on a desktop whose style
// puts icons on dialog buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>

#include "app/MainFrm.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "sections/rails.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

using platform::U;

// Such a desktop: dialog buttons come with the style's icons.
class IconButtonsStyle : public QProxyStyle {
public:
    IconButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

class MessageButtons : public test::MainWindowTest {
protected:
    void SetUp() override {
        previousStyle_ = QApplication::style()->name();
        QApplication::setStyle(new IconButtonsStyle);
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setStyle(QStyleFactory::create(previousStyle_));
    }
    // Answers the next box, noting the buttons that carry an icon.
    void expectTextOnly() {
        ui->expectBox({test::ModalAnswer::Enter, {}, [this](QWidget* box) {
                           for (auto* button : box->findChildren<QAbstractButton*>())
                               if (!button->icon().isNull()) withIcon << button->text();
                       }});
    }
    QStringList withIcon;

private:
    QString previousStyle_;
};

TEST_F(MessageButtons, ShowTextOnly) {
    QMessageBox plain(QMessageBox::Critical, "t", "x", QMessageBox::Ok);
    ASSERT_FALSE(plain.button(QMessageBox::Ok)->icon().isNull()) << "the style must put icons on buttons here";

    // The error box of a handler, the shared warning box and the question.
    const test::PageRoles r = test::OpenPage(*ui, form, sections::kRailwayRailPage);
    ui->pick(r.list, 1);
    ui->type(r.quantity, "abc");
    expectTextOnly();
    ui->click(r.calculate);
    expectTextOnly();
    form->BUMessageBox1->execute();
    expectTextOnly();
    platform::PromptDialog(U("У Вас не сделан выбор!"), platform::DialogType::Error, QMessageBox::Yes);
    EXPECT_EQ(ui->boxes().size(), 3u);
    EXPECT_TRUE(withIcon.isEmpty()) << withIcon.join(", ").toStdString();
}

}  // namespace
