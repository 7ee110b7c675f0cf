#include <QLineEdit>
#include <QMessageBox>
#include <cmath>
#include <string>
#include <vector>

#include "app/MainFrm.h"
#include "calc/quantity.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "stock/tinplate.h"
#include "stock/tinplate_tables.h"
#include "support/every_row.h"
#include "support/fixture.h"
#include "support/modal_guard.h"
#include "support/page_script.h"

namespace {

using platform::U;
using test::kUnchanged;

// In the column order of the table: cells[t] of each size row must carry the thickness at position
// t. The same sequence, after "Не выбрано", is expected in ComboBox33.
const std::vector<const char*> kThicknesses = {"0,18", "0,20", "0,22", "0,25", "0,28", "0,32", "0,36"};

long double Millimetres(const char* text) {
    QString t = U(text);
    return static_cast<long double>(t.replace(',', '.').toDouble());
}

// ---- The tables

TEST(TinPlateTables, SizesAndThicknesses) {
    const std::vector<const char*> sizes = {"635x716",  "712x512",  "712x635", "712x724", "712x743", "712x794",
                                            "712x820",  "712x910",  "724x658", "724x820", "770x648", "810x910",
                                            "820x716",  "820x844",  "820x910", "836x716", "836x820", "836x910",
                                            "1000x820", "1000x910", "1024x712"};
    // These are ASSERTs because the loop indexes both tables by the positions of this list; with a
    // shorter table it would read past the end.
    ASSERT_EQ(std::size(stock::kTinPlateAreas), sizes.size());
    ASSERT_EQ(std::size(stock::kTinPlate), sizes.size());
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        SCOPED_TRACE(sizes[s]);
        EXPECT_STREQ(stock::kTinPlateAreas[s].item, sizes[s]);
        EXPECT_STREQ(stock::kTinPlate[s].item, sizes[s]);
        ASSERT_EQ(stock::kTinPlate[s].cells.size(), kThicknesses.size());
        for (std::size_t t = 0; t < kThicknesses.size(); ++t)
            EXPECT_STREQ(stock::kTinPlate[s].cells[t].item, kThicknesses[t]);
    }
}

// The area of a sheet is its size in square metres with 0.3 to 0.6 percent
// added; a sheet weighs its area times its thickness times 7.85 kg per square
// metre and millimetre, within 0.25 percent, and heavier with every thickness.
TEST(TinPlateTables, AreasAndMassesAgreeWithTheSheetSizes) {
    for (std::size_t s = 0; s < std::size(stock::kTinPlate); ++s) {
        const calc::TMassRow& area = stock::kTinPlateAreas[s];
        SCOPED_TRACE(area.item);
        const QStringList sides = U(area.item).split('x');
        ASSERT_EQ(sides.size(), 2);
        const long double nominal = sides[0].toDouble() * sides[1].toDouble() / 1e6L;
        EXPECT_GT(area.perUnit, nominal * 1.003L);
        EXPECT_LT(area.perUnit, nominal * 1.006L);
        long double previous = 0;
        for (const calc::TMassRow& cell : stock::kTinPlate[s].cells) {
            SCOPED_TRACE(cell.item);
            const long double steel = area.perUnit * Millimetres(cell.item) * 7.85L;
            EXPECT_LT(std::abs(cell.perUnit / steel - 1), 0.0025L) << static_cast<double>(cell.perUnit);
            EXPECT_GT(cell.perUnit, previous);
            EXPECT_EQ(cell.perKg, 0.0L) << "no inverse";
            previous = cell.perUnit;
        }
    }
}

// Three figures are held at the values that agree with their own rows.
TEST(TinPlateTables, MendedFigures) {
    // The L suffix matters for these exact comparisons: where long double is wider than double, a
    // plain 1.012 would be a different value.
    EXPECT_EQ(stock::kTinPlate[6].cells[2].perUnit, 1.012L);  // 712x820, 0,22: not 0.1012
    EXPECT_EQ(stock::kTinPlate[2].cells[4].perUnit, 0.998L);  // 712x635, 0,28: not 0.898
    EXPECT_EQ(stock::kTinPlateAreas[12].perUnit, 0.5894L);    // 820x716: not 0.5984
}

// ---- The page

// The area field of the page's own frame.
const QString kArea = QStringLiteral("Edit51");  // the page's own control

class TinPlatePage : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, stock::kTinPlatePage);
    }
    QString text(const QString& name) const { return ui->text(name); }
    void calculate() { ui->click(r.calculate); }
    void mark() {
        for (const QString& field : {kArea, r.result}) ui->find<QLineEdit>(field)->setText(U(kUnchanged));
    }
    void expectResults(const char* area, const char* mass) {
        EXPECT_EQ(text(kArea), U(area));
        EXPECT_EQ(text(r.result), U(mass));
    }
    test::PageRoles r;
};

// The Calculate table over the pairs a user can reach, with the area first.
TEST_F(TinPlatePage, CalculateOverTheIndexPairs) {
    enum Act { Size, Thickness, TypeSize };
    const struct {
        std::vector<std::pair<Act, const char*>> steps;
        int size, thickness;
        const char* area;
        const char* mass;
    } rows[] = {
        {{}, -1, -1, "Нет выбора", kUnchanged},
        {{{Size, "Не выбрано"}}, 0, -1, "Нет выбора", kUnchanged},
        {{{Size, "712x512"}}, 2, -1, "0,3664", "Нет выбора"},
        {{{Thickness, "Не выбрано"}}, 2, 0, "0,3664", "Нет выбора"},
        {{{Thickness, "0,18"}}, 2, 1, "0,3664", "0,518"},
        {{{Size, "1024x712"}}, 21, 1, "0,7317", "1,034"},
        {{{Size, "635x716"}, {Thickness, "0,36"}}, 1, 7, "0,4567", "1,292"},
        {{{Size, "Не выбрано"}}, 0, 7, "Нет выбора", kUnchanged},
        {{{TypeSize, "712x910"}}, -1, 7, "Нет выбора", kUnchanged},
        {{{Thickness, "Не выбрано"}}, -1, 0, "Нет выбора", kUnchanged},
    };
    for (const auto& row : rows) {
        std::string trace;
        for (const auto& [act, arg] : row.steps) {
            trace += std::string(" ") + arg;
            if (act == TypeSize) ui->type(r.list, U(arg));
            else ui->pick(act == Size ? r.list : r.second, U(arg));
        }
        SCOPED_TRACE(trace);
        ASSERT_EQ(ui->itemIndex(r.list), row.size);
        ASSERT_EQ(ui->itemIndex(r.second), row.thickness);
        mark();
        calculate();
        expectResults(row.area, row.mass);
    }
}

// Only the first size with the thickness item "Не выбрано" shows the warning box;
// the mass reads "Не выбрано" while it is open and "Нет выбора" after it.
TEST_F(TinPlatePage, WarningBoxForTheFirstSizeWithoutAThickness) {
    ui->pick(r.list, U("635x716"));
    mark();
    calculate();  // no thickness selected at all: no box
    expectResults("0,4567", "Нет выбора");

    ui->pick(r.second, U("Не выбрано"));
    QString whileOpen;
    ui->expectBox({test::ModalAnswer::Button, "OK", [&](QWidget*) { whileOpen = text(r.result); }});
    calculate();
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    test::ExpectWarningBox(seen[0]);
    EXPECT_EQ(whileOpen, U("Не выбрано"));
    expectResults("0,4567", "Нет выбора");

    ui->pick(r.list, U("712x512"));  // keeps the thickness item 0 selected
    ASSERT_EQ(ui->itemIndex(r.second), 0);
    calculate();
    expectResults("0,3664", "Нет выбора");
}

TEST_F(TinPlatePage, Results) {
    const struct {
        const char* size;
        const char* thickness;
        const char* sheets;
        const char* area;
        const char* mass;
    } cases[] = {
        {"635x716", "0,18", "1", "0,4567", "0,644"},     {"635x716", "0,18", "10", "4,567", "6,44"},
        {"712x910", "0,36", "1", "0,6503", "1,838"},     {"712x820", "0,22", "1", "0,5861", "1,012"},
        {"712x635", "0,28", "1", "0,4541", "0,998"},     {"820x716", "0,25", "2", "1,1788", "2,314"},
        {"1000x910", "0,20", "-1", "-0,9129", "-1,433"}, {"836x820", "0,32", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.thickness + " " + c.sheets);
        ui->pick(r.list, U(c.size));
        ui->pick(r.second, U(c.thickness));
        ui->type(r.quantity, U(c.sheets));
        calculate();
        expectResults(c.area, c.mass);
    }
}

// A thickness change empties both results; a size change empties neither and
// shows "Не выбрано" in the thickness list, which keeps its selection.
TEST_F(TinPlatePage, ListChanges) {
    ui->pick(r.list, U("770x648"));
    ui->pick(r.second, "0,25");
    calculate();
    ASSERT_EQ(text(r.result), "0,983");
    ui->pick(r.list, U("810x910"));
    EXPECT_EQ(text(r.second), U("Не выбрано"));
    EXPECT_EQ(ui->itemIndex(r.second), 4);
    expectResults("0,5011", "0,983");
    calculate();
    expectResults("0,7397", "1,452");
    ui->pick(r.second, "0,28");
    expectResults("", "");
    EXPECT_EQ(text(r.quantity), "1");
}

TEST_F(TinPlatePage, ClearKeepsTheSheetsAndTheSelections) {
    ui->pick(r.list, U("836x910"));
    ui->pick(r.second, "0,36");
    ui->type(r.quantity, "3");
    calculate();
    ASSERT_EQ(text(r.result), "6,471");
    ui->click(r.clear);
    for (const QString& list : {r.list, r.second}) EXPECT_EQ(text(list), U("Не выбрано")) << list.toStdString();
    expectResults("", "");
    EXPECT_EQ(text(r.quantity), "3");
    calculate();
    expectResults("2,2902", "6,471");
}

// A bad number of sheets with a size stops Calculate in the area step: neither
// field changes and no warning box follows, even for the warning case.
TEST_F(TinPlatePage, BadQuantityChangesNeitherField) {
    for (const char* thickness : {"0,20", "Не выбрано"}) {
        SCOPED_TRACE(thickness);
        ui->pick(r.list, U("635x716"));
        ui->pick(r.second, U(thickness));
        ui->type(r.quantity, "abc");
        mark();
        ui->expectBox();
        calculate();
        const auto seen = ui->boxes();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "'abc' is not a valid floating point value.");
        expectResults(kUnchanged, kUnchanged);
    }
    ui->pick(r.list, 0);  // no size: the quantity is not read
    calculate();
    expectResults("Нет выбора", kUnchanged);
}

}  // namespace

namespace test {

// Every size and thickness, and every area, through the page's controls. No mode
// group, so the page's own loop instead of checkGrid.
TEST_F(EveryRow, TinPlatePage) {
    const test::PageRoles c = open(stock::kTinPlatePage);
    auto* size = get<platform::TComboBox>(c.list);
    auto* thickness = get<platform::TComboBox>(c.second);
    for (int s = 1; s <= static_cast<int>(std::size(stock::kTinPlate)); ++s) {
        const calc::TGridRow& row = *calc::RowAt(stock::kTinPlate, calc::Item(s));
        pick(size, s);
        for (int t = 1; t <= static_cast<int>(row.cells.size()); ++t) {
            const calc::TMassRow& cell = *calc::RowAt(row.cells, calc::Item(t));
            SCOPED_TRACE(std::string(row.item) + " " + cell.item);
            pick(thickness, t);
            get<platform::TEdit>(c.quantity)->write(QStringLiteral("1"));
            get<platform::TButton>(c.calculate)->click();
            EXPECT_EQ(get<platform::TEdit>(kArea)->text().toStdString(),
                      calc::FormatResult(calc::RowAt(stock::kTinPlateAreas, calc::Item(s))->perUnit,
                                         form->separator->value()));
            EXPECT_EQ(get<platform::TEdit>(c.result)->text().toStdString(),
                      calc::FormatResult(cell.perUnit, form->separator->value()));
        }
    }
}

}  // namespace test
