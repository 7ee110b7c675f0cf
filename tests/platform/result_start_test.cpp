// A result longer than its field is shown from its start: the sign and the
// first digits, not the last digits and the exponent.
#include <QImage>
#include <QLineEdit>

#include "pipes/pipes.h"
#include "platform/controls.h"
#include "support/fixture.h"
#include "support/page_roles.h"
#include "support/page_script.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The field as it is painted now.
QImage Shown(QLineEdit* field) { return field->grab().toImage(); }

// How a field like this one shows the text with the cursor at `cursor`.
QImage ShownWithCursorAt(QLineEdit* like, const QString& text, int cursor) {
    platform::TEdit field(QStringLiteral("Reference"), QString(), like->parentWidget(), like->geometry());
    field.setReadOnly(like->isReadOnly());
    field.QLineEdit::setText(text);
    field.setCursorPosition(cursor);
    field.show();
    return Shown(&field);
}

class ResultStart : public test::MainWindowTest {};

TEST_F(ResultStart, ALongResultShowsItsSign) {
    const test::PageRoles square = test::OpenPage(*ui, form, pipes::kSquareProfilePipePage);
    auto* result = ui->find<QLineEdit>(square.result);
    ASSERT_NE(result, nullptr);
    ui->pick(square.list, U("10"));
    ui->pick(square.second, U("1.0"));  // 0,269 kg per metre
    int tooLong = 0;
    for (const char* quantity : {"-1,23456789012345E-18", "-9,87654321098765E-300", "-7"}) {
        SCOPED_TRACE(quantity);
        ui->type(square.quantity, U(quantity));
        // Typing leaves the cursor after what was typed.
        EXPECT_EQ(ui->find<QLineEdit>(square.quantity)->cursorPosition(), static_cast<int>(U(quantity).size()));
        ui->click(square.calculate);
        const QString text = result->text();
        ASSERT_TRUE(text.startsWith(u'-')) << text.toStdString();
        EXPECT_EQ(result->cursorPosition(), 0);
        const QImage shown = Shown(result);
        EXPECT_EQ(shown, ShownWithCursorAt(result, text, 0));
        if (result->fontMetrics().horizontalAdvance(text) > result->contentsRect().width()) {
            ++tooLong;
            EXPECT_NE(shown, ShownWithCursorAt(result, text, static_cast<int>(text.size())));
        }
    }
    EXPECT_GE(tooLong, 2) << "results longer than the field";
}

}  // namespace
