#include <QRadioButton>

#include "platform/controls.h"
#include "sections/beam_series.h"
#include "sections/beam_series_tables.h"
#include "support/calc_page.h"
#include "support/fixture.h"
#include "support/mass_table_checks.h"

namespace {

using sections::kBeamSeries;

QString q(const char* s) { return QString::fromUtf8(s); }

QStringList ListOf(const sections::BeamSeries& series) {
    QStringList items{q("Не выбрано")};
    for (const calc::TMassRow& row : series.table) items << q(row.item);
    return items;
}

// ---- The tables against their own invariants

TEST(BeamSeriesTables, CountsDesignationsAndInverses) {
    struct Expect {
        std::size_t rows;
        char32_t letter;  // the series' letter, Cyrillic
    };
    const Expect expect[5] = {{29, U'Б'}, {15, U'Ш'}, {4, U'Д'}, {9, U'У'}, {34, U'К'}};
    for (std::size_t s = 0; s < kBeamSeries.size(); ++s) {
        SCOPED_TRACE(kBeamSeries[s].item);
        const calc::TMassTable table = kBeamSeries[s].table;
        EXPECT_EQ(table.size(), expect[s].rows);
        QStringList seen;
        for (const calc::TMassRow& row : table) {
            SCOPED_TRACE(row.item);
            const QString item = q(row.item);
            EXPECT_FALSE(seen.contains(item)) << "designation listed twice";
            seen << item;
            // Digits, then the series' letter and further capitals, all Cyrillic:
            // a Latin look-alike would never match a typed designation.
            ASSERT_FALSE(item.isEmpty());
            EXPECT_TRUE(item.front().isDigit());
            EXPECT_TRUE(item.toUcs4().contains(expect[s].letter));
            for (char32_t c : item.toUcs4())
                EXPECT_TRUE((c >= U'0' && c <= U'9') || (c >= U'А' && c <= U'Я')) << "code point " << std::hex
                                                                                 << static_cast<unsigned>(c);
            EXPECT_GT(row.perUnit, 0.0L);
            test::ExpectRoundedReciprocal(row);
        }
    }
}

// ---- The page

class BeamSeriesTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ui->openLink(q("СТО АСЧМ 20-93"));
    }
    void expectLabels(int mode) {
        const char* const labels[4] = {"Label13", "Label14", "Label15", "Label16"};
        test::ExpectQuantityCaptions(*ui, labels, mode);
    }
    void expectCleared() {
        EXPECT_EQ(ui->text("ComboBox3"), q("Нет выбора"));
        EXPECT_EQ(ui->text("Edit5"), "1");
        EXPECT_EQ(ui->text("Edit6"), "");
    }
};

TEST_F(BeamSeriesTest, StartState) {
    auto* series = ui->find<platform::TRadioGroup>("RadioGroup3");
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->title(), q("СТО АСЧМ 20-93"));
    ASSERT_EQ(series->count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(series->item(i)->text(), q(kBeamSeries[static_cast<std::size_t>(i)].item));
    EXPECT_EQ(series->itemIndex(), 0);
    auto* mode = ui->find<platform::TRadioGroup>("RadioGroup4");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->title(), q("Рассчитать"));
    EXPECT_EQ(mode->item(0)->text(), q("Массу по длине"));
    EXPECT_EQ(mode->item(1)->text(), q("Длину по массе"));
    EXPECT_EQ(mode->itemIndex(), 0);

    EXPECT_EQ(ui->text("Label12"), q("Номер балки:"));
    EXPECT_EQ(ui->items("ComboBox3"), ListOf(kBeamSeries[0]));
    EXPECT_EQ(ui->itemIndex("ComboBox3"), -1);
    expectCleared();
    expectLabels(0);
    EXPECT_EQ(ui->text("GroupBox3"), q("Итоги расчета:"));
    EXPECT_EQ(ui->text("Button7"), q("&Расчет"));
    EXPECT_EQ(ui->text("Button6"), q("&Очистить"));
}

TEST_F(BeamSeriesTest, TypedDesignationWritesNoSelectionText) {
    // Typing into the list drops the pick made before.
    ui->pick("ComboBox3", q("20Б1"));
    ui->type("ComboBox3", q("20"));
    EXPECT_EQ(ui->itemIndex("ComboBox3"), -1);
    ui->type("Edit5", "1");
    ui->click("Button7");
    EXPECT_EQ(ui->text("Edit6"), q("Нет выбора"));
}

TEST_F(BeamSeriesTest, Results) {
    struct Case {
        int series;
        test::CalcCase c;
    };
    const Case cases[] = {
        {0, {"20Б1", 0, "1", "21,3"}},
        {0, {"20Б1", 1, "1", "0,04695"}},
        {0, {"20Б1", 0, "2", "42,6"}},
        {0, {"20Б1", 0, "-2", "-42,6"}},
        {0, {"20Б1", 0, "0", "0"}},
        {0, {"20Б1", 0, "1,5", "31,95"}},
        {0, {"30Б2", 0, "1", "46,78"}},  // heavier than the next row: used as stored
        {0, {"35Б1", 0, "1", "41,4"}},
        {0, {"60Б2", 0, "1", "105,531"}},
        {0, {"61Б2А", 1, "1", "0,00875"}},
        {1, {"20Ш1", 0, "1", "30,6"}},  // index 1 again, another series
        {1, {"50Ш2С", 1, "1", "0,00781"}},
        {2, {"20Д1А", 0, "1", "26,7"}},
        {2, {"25Д3А", 1, "1", "0,02577"}},
        {3, {"31У4А", 0, "1", "32,9"}},
        {3, {"36У1А", 0, "1", "32,9"}},
        {3, {"31У4А", 1, "1", "0,0304"}},
        {3, {"36У1А", 1, "1", "0,0304"}},
        {3, {"61У2А", 0, "10", "931"}},
        {4, {"30К3", 0, "1", "105,8"}},
        {4, {"30К4", 1, "1", "0,00945"}},
        {4, {"40К5", 1, "1000", "3,44"}},
        {4, {"40К9С", 0, "1", "168"}},
        {0, {"40Б1", 1, "-1000", "-17,67"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.c.item) + " mode " + std::to_string(k.c.mode) + " qty " + k.c.quantity);
        ui->choose("RadioGroup3", k.series);
        test::ExpectCalcCase(*ui, test::RolesOf(form, "abcPage3"), k.c);
    }
}

TEST_F(BeamSeriesTest, SeriesSwitchRebuildsTheListClearsAndSetsTheStatus) {
    ui->choose("RadioGroup4", 1);
    const int order[] = {1, 2, 3, 4, 0, 4};
    for (int s : order) {
        const sections::BeamSeries& series = kBeamSeries[static_cast<std::size_t>(s)];
        SCOPED_TRACE(series.item);
        ui->pick("ComboBox3", 1);
        ui->type("Edit5", "7");
        ui->click("Button7");
        ASSERT_NE(ui->text("Edit6"), q("Нет выбора"));

        ui->choose("RadioGroup3", s);
        EXPECT_EQ(ui->statusText(), q(series.statusTitle));
        EXPECT_EQ(ui->items("ComboBox3"), ListOf(series));
        EXPECT_EQ(ui->itemIndex("ComboBox3"), -1);
        expectCleared();
        // The mode and its labels stay.
        EXPECT_EQ(ui->find<platform::TRadioGroup>("RadioGroup4")->itemIndex(), 1);
        expectLabels(1);
        // Nothing is selected until a designation of the new series is picked.
        ui->click("Button7");
        EXPECT_EQ(ui->text("Edit6"), q("Нет выбора"));

        ui->hover(ui->find("abcPage3"), {2, 2});
        EXPECT_EQ(ui->statusText(), q(series.statusTitle));
    }
    ui->pick("ComboBox3", q("40К5"));
    ui->click("Button7");
    EXPECT_EQ(ui->text("Edit6"), q("0,00344"));
}

TEST_F(BeamSeriesTest, ClearAndModeSwitchKeepTheChosenDesignation) {
    ui->pick("ComboBox3", q("35Б1"));
    ui->type("Edit5", "3");
    ui->click("Button7");
    ASSERT_EQ(ui->text("Edit6"), q("124,2"));

    ui->click("Button6");
    expectCleared();
    EXPECT_EQ(ui->itemIndex("ComboBox3"), 6);
    ui->click("Button7");
    EXPECT_EQ(ui->text("Edit6"), q("41,4"));

    ui->choose("RadioGroup4", 1);
    expectLabels(1);
    expectCleared();
    EXPECT_EQ(ui->items("ComboBox3"), ListOf(kBeamSeries[0]));
    ui->click("Button7");
    EXPECT_EQ(ui->text("Edit6"), q("0,02415"));

    ui->choose("RadioGroup4", 0);
    expectLabels(0);
    expectCleared();
    ui->click("Button7");
    EXPECT_EQ(ui->text("Edit6"), q("41,4"));
}

TEST_F(BeamSeriesTest, SeriesGroupTopLeftModeGroupRightNothingOverlaps) {
    QWidget* page = ui->find("abcPage3");
    auto* series = ui->find<platform::TRadioGroup>("RadioGroup3");
    auto* mode = ui->find<platform::TRadioGroup>("RadioGroup4");
    ASSERT_TRUE(page && series && mode);
    EXPECT_EQ(series->y(), mode->y());
    EXPECT_LT(series->geometry().right(), mode->x());
    const QRect inside = page->rect();
    QList<QWidget*> children = page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* a : children) {
        EXPECT_TRUE(inside.contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget* b : children) {
            if (a == b || a->objectName().isEmpty() || b->objectName().isEmpty()) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
        }
    }
    // Every series item shows its whole text.
    for (int i = 0; i < series->count(); ++i) {
        QRadioButton* item = series->item(i);
        EXPECT_GE(item->width(), item->sizeHint().width()) << item->text().toStdString();
        EXPECT_LT(item->geometry().bottom(), series->height()) << item->text().toStdString();
    }
}

}  // namespace
