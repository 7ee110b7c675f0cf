// The tolerance dialog, opened by "Отклонения" on the seamless pipe page: modal
// over the main window, every way of closing it, the keys, its place, and what
// it keeps between openings.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "app/MainFrm.h"
#include "app/startup.h"
#include "pipes/seamless/Error.h"
#include "pipes/seamless/seamless.h"
#include "platform/buttonbar.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/events.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

using platform::U;
using test::ModalAnswer;

// A click through the window system, as a user's arrives: a window blocked by a
// modal dialog never gets it.
void WindowClick(QWidget* target, QPoint at = {-1, -1}) {
    if (at.x() < 0) at = target->rect().center();
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(window, at));
    QApplication::processEvents();
}

// The page's button that opens the dialog.
const QString kTolerances = QStringLiteral("Button77");  // the page's own control

// A key through the window system, to the focus widget of the active window.
void WindowKey(QWidget* window, Qt::Key key) {
    QTest::keyClick(window->windowHandle(), key);
    QApplication::processEvents();
}

bool Within(QWidget* focus, QWidget* control) {
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (w == control) return true;
    return false;
}

class ToleranceDialogTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, pipes::seamless::kSeamlessPipePage);
        tolerances = ui->find<platform::TButton>(kTolerances);
    }

    // Presses "Отклонения" and runs `whileOpen` inside the dialog's modal loop.
    // Unless it closes the dialog itself, the dialog is closed by its title bar.
    void open(const std::function<void()>& whileOpen) {
        bool ran = false;
        ui->expectBox({ModalAnswer::CloseBox, {}, [&](QWidget* box) {
                           ASSERT_EQ(box, Form1);
                           ASSERT_TRUE(Form1->isVisible());
                           // The window system makes it the active window.
                           ASSERT_TRUE(test::waitUntil([] { return Form1->isActiveWindow(); }));
                           ran = true;
                           whileOpen();
                       }});
        ui->click(kTolerances);
        ASSERT_TRUE(ran) << "the dialog did not open";
        const auto seen = ui->boxes();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, U("Отклонения"));
        EXPECT_FALSE(Form1->isVisible());
    }

    void pickRange(int index) { dialog().pick(QStringLiteral("ComboBox1"), index); }
    QString field(const char* name) const { return dialog().text(U(name)); }
    void expectFields(const char* increased, const char* ordinary) const {
        EXPECT_EQ(field("Edit1"), U(increased));
        EXPECT_EQ(field("Edit2"), U(ordinary));
    }
    test::Driver& dialog() const {
        if (!dialogUi_) dialogUi_ = std::make_unique<test::Driver>(Form1);
        return *dialogUi_;
    }

    test::PageRoles r;
    platform::TButton* tolerances = nullptr;

private:
    mutable std::unique_ptr<test::Driver> dialogUi_;
};

// Created third at start, hidden, owned by the main window; its controls cost
// nothing until it is first opened.
class ToleranceDialogAtStart : public test::MainWindowTest {};

TEST_F(ToleranceDialogAtStart, CreatedHiddenAndBuiltWhenFirstOpened) {
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(Form1->objectName(), "Form1");
    EXPECT_EQ(Form1->parentWidget(), form);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(Form1->Button1, nullptr);
    EXPECT_FALSE(form->page(U(pipes::seamless::kSeamlessPipePage.decl->name))->built());
}

TEST_F(ToleranceDialogTest, FirstOpeningCentredWithNothingChosen) {
    open([&] {
        EXPECT_EQ(Form1->windowTitle(), U("Отклонения"));
        EXPECT_EQ(Form1->size(), QSize(293, 300));
        EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
        const Qt::WindowFlags flags = Form1->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        const QPoint centre = Form1->screen()->availableGeometry().center();
        EXPECT_LE((Form1->frameGeometry().center() - centre).manhattanLength(), 2);

        EXPECT_EQ(field("Label2"), U("Наружний диаметр, мм."));
        EXPECT_EQ(field("ComboBox1"), U("Не выбрано"));
        EXPECT_EQ(dialog().itemIndex("ComboBox1"), -1);
        EXPECT_EQ(dialog().items("ComboBox1"),
                  (QStringList{U("Не выбрано"), U("До 50 включ."), U("Св. 50 до 219"), U("Свыше 219")}));
        EXPECT_EQ(field("GroupBox1"), U("Предельные отклонения для труб точности"));
        EXPECT_EQ(field("Label3"), U("Повышенной"));
        EXPECT_EQ(field("Label4"), U("Обычной"));
        expectFields("Не выбрано", "Не выбрано");
        EXPECT_FALSE(Form1->Edit1->isReadOnly() || Form1->Edit2->isReadOnly());
        EXPECT_EQ(field("Button1"), U("Закрыть"));
        EXPECT_TRUE(Within(QApplication::focusWidget(), Form1->ComboBox1));
        EXPECT_EQ(QApplication::activeModalWidget(), Form1);
    });
}

TEST_F(ToleranceDialogTest, RangesWriteTheirDeviationsAndNothingElseWritesAny) {
    open([&] {
        const struct {
            int index;
            const char* increased;
            const char* ordinary;
        } ranges[] = {
            {1, "+0,5мм либо -0,5 мм", "+0,5мм либо -0,5 мм"},
            {3, "+1,0% либо -1,0%", "+1,25% либо -1,25%"},
            {2, "+0,8% либо -0,8%", "+1,0% либо -1,0%"},
        };
        for (const auto& r : ranges) {
            SCOPED_TRACE(r.index);
            pickRange(r.index);
            expectFields(r.increased, r.ordinary);
        }
        pickRange(0);
        EXPECT_EQ(field("ComboBox1"), U("Не выбрано"));
        expectFields("+0,8% либо -0,8%", "+1,0% либо -1,0%");
        dialog().type(QStringLiteral("ComboBox1"), U("Свыше 219"));
        EXPECT_EQ(dialog().itemIndex("ComboBox1"), -1);
        expectFields("+0,8% либо -0,8%", "+1,0% либо -1,0%");
    });
}

// In the program's font every text shows whole, the widest deviations included,
// and every control lies inside its parent.
TEST_F(ToleranceDialogTest, EveryTextFits) {
    open([&] {
        for (int range = 1; range <= 3; ++range) {
            pickRange(range);
            for (QLineEdit* edit : {static_cast<QLineEdit*>(Form1->Edit1), static_cast<QLineEdit*>(Form1->Edit2)}) {
                SCOPED_TRACE(edit->text().toStdString());
                const QMargins frame = edit->textMargins() + QMargins(4, 0, 4, 0);  // the style's frame and padding
                EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + frame.left() + frame.right(),
                          edit->width());
            }
        }
        for (QLabel* label : Form1->findChildren<QLabel*>())
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->objectName().toStdString();
        EXPECT_GE(Form1->Button1->width(), Form1->Button1->fontMetrics().horizontalAdvance(Form1->Button1->text()) + 8);
        EXPECT_GE(Form1->GroupBox1->width(),
                  Form1->GroupBox1->fontMetrics().horizontalAdvance(Form1->GroupBox1->title()) + 16);
        for (QWidget* w : Form1->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(Form1) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    });
}

// Nothing resets the dialog: each opening shows what the last closing left,
// typed text included, with the focus where it was.
TEST_F(ToleranceDialogTest, KeepsItsChoiceAndTypedTextBetweenOpenings) {
    open([&] {
        pickRange(3);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    });
    open([&] {
        EXPECT_EQ(field("ComboBox1"), U("Свыше 219"));
        EXPECT_EQ(dialog().itemIndex("ComboBox1"), 3);
        expectFields("+1,0% либо -1,0%", "+1,25% либо -1,25%");
        EXPECT_EQ(QApplication::focusWidget(), Form1->Button1);
        dialog().type(QStringLiteral("Edit1"), U("свой допуск"));
        dialog().type(QStringLiteral("ComboBox1"), U("до 60"));
    });
    open([&] {
        EXPECT_EQ(field("ComboBox1"), U("до 60"));
        expectFields("свой допуск", "+1,25% либо -1,25%");
        pickRange(1);
        expectFields("+0,5мм либо -0,5 мм", "+0,5мм либо -0,5 мм");
    });
}

// The button, Space or Enter on the focused button, and the window system's close
// (the title bar's box, the window menu's Close, Alt+F4) all close it with
// result 2; the main window then takes input again with the focus on the button.
TEST_F(ToleranceDialogTest, EveryWayOfClosingEndsTheSameWay) {
    const struct {
        const char* how;
        std::function<void()> close;
    } ways[] = {
        {"click", [] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }},
        {"space",
         [] {
             Form1->Button1->setFocus(Qt::TabFocusReason);
             WindowKey(Form1, Qt::Key_Space);
         }},
        {"enter",
         [] {
             Form1->Button1->setFocus(Qt::TabFocusReason);
             WindowKey(Form1, Qt::Key_Return);
         }},
        {"window system", [] { Form1->windowHandle()->close(); }},
    };
    ui->choose(r.mode, 1);
    ui->pick(r.list, "89");
    ui->pick(r.second, "6.5");
    ui->type(r.quantity, "10");
    ui->click(r.calculate);
    const QString result = ui->text(r.result);
    ASSERT_EQ(result, "0,7559");
    const QStringList walls = ui->items(r.second);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        bool closedByIt = false;
        open([&] {
            way.close();
            closedByIt = !Form1->isVisible();
        });
        EXPECT_TRUE(closedByIt);
        EXPECT_EQ(Form1->result(), TForm1::mrCancel);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(test::waitUntil([&] { return QApplication::focusWidget() == tolerances; }));
        EXPECT_EQ(QApplication::activeWindow(), form);
        // The page is as it was.
        EXPECT_EQ(ui->find<platform::TRadioGroup>(r.mode)->itemIndex(), 1);
        EXPECT_EQ(ui->text(r.list), "89");
        EXPECT_EQ(ui->text(r.second), "6.5");
        EXPECT_EQ(ui->items(r.second), walls);
        EXPECT_EQ(ui->text(r.quantity), "10");
        EXPECT_EQ(ui->text(r.result), result);
        const QString note = U("Размеры труб, взятые в скобки, при проектировании нового");
        EXPECT_EQ(ui->text(r.labelWith(note)), note);
    }
}

// No cancel and no default button: Esc never closes it, Enter only from the button.
TEST_F(ToleranceDialogTest, EscAndEnterElsewhereLeaveItOpen) {
    open([&] {
        for (QWidget* focus : {static_cast<QWidget*>(Form1->ComboBox1), static_cast<QWidget*>(Form1->Edit1),
                               static_cast<QWidget*>(Form1->Edit2), static_cast<QWidget*>(Form1->Button1)}) {
            SCOPED_TRACE(focus->objectName().toStdString());
            focus->setFocus(Qt::TabFocusReason);
            WindowKey(Form1, Qt::Key_Escape);
            EXPECT_TRUE(Form1->isVisible());
            if (focus == Form1->Button1) continue;
            WindowKey(Form1, Qt::Key_Return);
            WindowKey(Form1, Qt::Key_Enter);
            EXPECT_TRUE(Form1->isVisible());
        }
        EXPECT_EQ(field("Edit1"), U("Не выбрано"));
    });
}

// Centred once; later where it stood at its last closing, wherever the main window went.
TEST_F(ToleranceDialogTest, OpensWhereItWasLeft) {
    QPoint first;
    open([&] { first = Form1->pos(); });
    form->move(form->pos() + QPoint(40, 30));
    const QPoint moved = first + QPoint(-70, 55);
    open([&] {
        EXPECT_EQ(Form1->pos(), first);
        // Moved as the window system moves it when the user drags the title bar.
        Form1->windowHandle()->setFramePosition(moved);
        ASSERT_TRUE(test::waitUntil([&] { return Form1->pos() == moved; }));
    });
    open([&] { EXPECT_EQ(Form1->pos(), moved); });
}

// While it is open, clicks on the main window's category bar, menu, page controls
// and on "Отклонения" itself do nothing; afterwards the same clicks work.
TEST_F(ToleranceDialogTest, MainWindowTakesNoInputWhileItIsOpen) {
    auto* mode = ui->find<platform::TRadioGroup>(r.mode);
    auto* bar = form->abcButtonBar1;
    platform::TabcButtonPage* beams = bar->pages().front();
    QMenuBar* menu = form->MainMenu1;
    const QRect firstMenu = menu->actionGeometry(menu->actions().front());
    int presses = 0;
    QObject::connect(tolerances, &QPushButton::pressed, [&] { ++presses; });

    open([&] {
        presses = 0;
        WindowClick(mode->item(1), {8, mode->item(1)->height() / 2});
        EXPECT_EQ(mode->itemIndex(), 0);
        WindowClick(beams->captionButton());
        EXPECT_NE(bar->activePage(), beams);
        WindowClick(menu, firstMenu.center());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        WindowClick(tolerances);
        EXPECT_EQ(presses, 0);
        EXPECT_TRUE(Form1->isVisible());
    });

    WindowClick(mode->item(1), {8, mode->item(1)->height() / 2});
    EXPECT_EQ(mode->itemIndex(), 1);
    WindowClick(menu, firstMenu.center());
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    ui->closeMenus();
    WindowClick(beams->captionButton());
    EXPECT_TRUE(test::waitUntil([&] { return bar->activePage() == beams && !bar->animating(); }));
}

// Kept above the main window while that stays on top of all others.
TEST_F(ToleranceDialogTest, OpensInFrontOfAMainWindowKeptOnTop) {
    ui->trigger("N5");
    ASSERT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->activateWindow();
    ASSERT_TRUE(test::waitUntil([&] { return form->isActiveWindow(); }));
    open([&] {
        EXPECT_EQ(Form1->windowHandle()->transientParent(), form->windowHandle());
        EXPECT_TRUE(Form1->isActiveWindow());
    });
}

// Space or Enter on the focused button opens it, as a click does.
TEST_F(ToleranceDialogTest, KeysOnTheFocusedButtonOpenIt) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        tolerances->setFocus(Qt::TabFocusReason);
        bool opened = false;
        ui->expectBox({ModalAnswer::CloseBox, {}, [&](QWidget* box) { opened = box == Form1; }});
        WindowKey(form, key);
        EXPECT_TRUE(opened);
        EXPECT_EQ(ui->boxes().size(), 1u);
        EXPECT_FALSE(Form1->isVisible());
    }
}

}  // namespace
