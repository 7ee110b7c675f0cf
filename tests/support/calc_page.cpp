#include "support/calc_page.h"

#include <QRadioButton>

#include "platform/controls.h"
#include "platform/text.h"

namespace test {

namespace {
using platform::U;
}  // namespace

void ExpectCalcCase(Driver& ui, const PageRoles& page, const CalcCase& c) {
    ui.choose(page.mode, c.mode);
    ui.pick(page.list, U(c.item));
    ui.type(page.quantity, U(c.quantity));
    ui.click(page.calculate);
    EXPECT_EQ(ui.text(page.result), U(c.expected));
}

void ExpectMassOrLengthChoices(const Driver& ui, const QString& group) {
    auto* mode = ui.find<platform::TRadioGroup>(group);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->itemIndex(), 0);
    ASSERT_EQ(mode->count(), 2);
    EXPECT_EQ(mode->item(0)->text(), U("Массу по длине"));
    EXPECT_EQ(mode->item(1)->text(), U("Длину по массе"));
}

void ExpectQuantityCaptions(const Driver& ui, const char* const (&labels)[4], int mode) {
    const char* const texts[2][4] = {{"Длина:", "метры", "Масса:", "килограммы"},
                                     {"Масса:", "килограммы", "Длина:", "метры"}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ui.text(U(labels[i])), U(texts[mode][i])) << labels[i];
}

void ExpectQuantityCaptions(const Driver& ui, const PageRoles& page, int mode) {
    const std::array<QString, 4> labels = page.captionLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].isEmpty()) continue;
        EXPECT_EQ(ui.text(labels[i]).toStdString(), page.captions[static_cast<std::size_t>(mode)][i].toStdString())
            << labels[i].toStdString() << " in mode " << mode;
    }
}

}  // namespace test
