/*
 * Shows a modal dialog in which choosing a diameter range fills two fields with limit deviations.
 * ComboBox1Change turns the list index into a row of kDeviations and copies its two texts into
 * Edit1 and Edit2. The close button and the window's own close event meet in CloseForm, which
 * notes in activeAtClose_ whether the dialog was the active window and then ends the modal loop.
 * ShowDialogModal reads that note once exec() returns, to decide whether the owner gets activation
 * and focus back.
 */
#include "pipes/seamless/Error.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <array>

#include "platform/controls.h"
#include "platform/placement.h"
#include "platform/text.h"

namespace {

using platform::U;

struct Deviations {
    const char* increased;
    const char* ordinary;
};

// By the range list's index 1 to 3.
constexpr std::array<Deviations, 3> kDeviations = {{
    {"+0,5мм либо -0,5 мм", "+0,5мм либо -0,5 мм"},
    {"+0,8% либо -0,8%", "+1,0% либо -1,0%"},
    {"+1,0% либо -1,0%", "+1,25% либо -1,25%"},
}};

}  // namespace

// Centred only the first time: later openings find it where it was left.
TForm1::TForm1(QWidget* owner)
    : TFormDialog(owner, QStringLiteral("Form1"), QStringLiteral("Отклонения"), QSize(kClientWidth, kClientHeight),
                  platform::CentredAt::FirstOpening) {
    markFocusWhenAKeyOpens();
}

void TForm1::build() {
    Label2 = new platform::TLabel(QStringLiteral("Label2"), QStringLiteral("Наружний диаметр, мм."), this);
    Label2->move(72, 24);
    ComboBox1 = new platform::TComboBox(QStringLiteral("ComboBox1"), QStringLiteral("Не выбрано"),
                                        {QStringLiteral("Не выбрано"), QStringLiteral("До 50 включ."),
                                         QStringLiteral("Св. 50 до 219"), QStringLiteral("Свыше 219")},
                                        this, QRect(72, 48, 145, 21));
    ComboBox1->onChange = [this] { ComboBox1Change(); };

    GroupBox1 =
        new platform::TGroupBox(QStringLiteral("GroupBox1"), QStringLiteral("Предельные отклонения для труб точности"),
                                this, QRect(24, 80, 241, 161));
    Label3 = new platform::TLabel(QStringLiteral("Label3"), QStringLiteral("Повышенной"), GroupBox1);
    Label3->move(24, 32);
    Edit1 =
        new platform::TEdit(QStringLiteral("Edit1"), QStringLiteral("Не выбрано"), GroupBox1, QRect(24, 56, 121, 21));
    Label4 = new platform::TLabel(QStringLiteral("Label4"), QStringLiteral("Обычной"), GroupBox1);
    Label4->move(24, 96);
    Edit2 =
        new platform::TEdit(QStringLiteral("Edit2"), QStringLiteral("Не выбрано"), GroupBox1, QRect(24, 120, 121, 21));

    Button1 =
        new platform::TButton(QStringLiteral("Button1"), QStringLiteral("Закрыть"), this, QRect(112, 256, 75, 25));
    // Neither the default nor the cancel button: Enter closes only from the button itself.
    Button1->setAutoDefault(false);
    Button1->onClick = [this] { Button1Click(); };

    // Each call puts its second widget right after its first, so the chain has to be made in this
    // order.
    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
}

int TForm1::ShowDialogModal() {
    // Taken before exec(), while the focus is still outside the dialog. QPointer turns null if
    // either widget is destroyed while the modal loop runs.
    QPointer<QWidget> focus = QApplication::focusWidget();
    QPointer<QWidget> owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Reset for each opening, so that the answer of an earlier closing cannot count for this one.
    activeAtClose_ = false;
    const int result = exec();
    // If another window was active at closing, the owner is not brought forward over it.
    if (activeAtClose_ && owner) {
        owner->activateWindow();
        if (focus && focus->window() == owner) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

void TForm1::CloseForm() {
    // Must be read before done(), which hides the dialog and so ends its activation.
    activeAtClose_ = isActiveWindow();
    done(mrCancel);
}

// The close box, the window menu's Close and Alt+F4 all end here.
void TForm1::closeEvent(QCloseEvent* event) {
    // A close event for a dialog already hidden leaves the result and activeAtClose_ alone.
    if (isVisible()) CloseForm();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // No default button: Enter presses only the button that has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Button1 is null until build() has run.
        if (Button1 && focusWidget() == Button1) Button1->click();
        event->accept();
        return;
    }
    TFormDialog::keyPressEvent(event);
}

void TForm1::ComboBox1Change() {
    // "Не выбрано" and typed text write nothing: the fields keep what they show.
    const int index = ComboBox1->itemIndex();
    if (index < 1 || index > static_cast<int>(kDeviations.size())) return;
    // The placeholder takes index 0, hence the shift by one: index 2, "Св. 50 до 219", reads
    // kDeviations[1] and writes "+0,8% либо -0,8%" and "+1,0% либо -1,0%".
    const Deviations& d = kDeviations[static_cast<std::size_t>(index - 1)];
    Edit1->write(U(d.increased));
    Edit2->write(U(d.ordinary));
}

void TForm1::Button1Click() { CloseForm(); }
