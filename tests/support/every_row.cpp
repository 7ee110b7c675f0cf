/*
 * Builds a page on the form and walks its whole table, comparing each displayed result with one
 * formatted from the row's constant. Controls are driven by their own methods and signals instead
 * of mouse events. A check runs in nested order: mode, then list entry, then for grids the second
 * list's entry.
 */
#include "support/every_row.h"

#include "calc/quantity.h"
#include "platform/locale.h"

namespace test {

PageRoles EveryRow::open(const char* name) {
    platform::TabcPage* page = form->page(QString::fromUtf8(name));
    EXPECT_NE(page, nullptr) << name;
    if (!page) return {};
    page->ensureBuilt();
    return RolesOf(form, QString::fromUtf8(name));
}

void EveryRow::pick(platform::TComboBox* list, int index) { emit list->activated(index); }

std::string EveryRow::calculate(const PageRoles& c) {
    // With a quantity of 1 the expected result is the row's constant itself, so no arithmetic is
    // needed in the checks.
    get<platform::TEdit>(c.quantity)->write(QStringLiteral("1"));
    get<platform::TButton>(c.calculate)->click();
    return get<platform::TEdit>(c.result)->text().toStdString();
}

void EveryRow::checkTable(const PageRoles& c, calc::TMassTable table) {
    auto* first = get<platform::TComboBox>(c.list);
    auto* mode = get<platform::TRadioGroup>(c.mode);
    // The list has one entry more than the table, at index 0. Entry k therefore shows row k - 1:
    // five rows make six entries, and entry 5 is row 4.
    ASSERT_EQ(first->count(), static_cast<int>(table.size()) + 1) << c.page.toStdString();
    for (int m = 0; m < 2; ++m) {
        mode->item(m)->click();
        for (int k = 1; k <= static_cast<int>(table.size()); ++k) {
            const calc::TMassRow& row = table[static_cast<std::size_t>(k - 1)];
            SCOPED_TRACE(c.page.toStdString() + " " + row.item + " mode " + std::to_string(m));
            pick(first, k);
            // pick only emits the signal, so this confirms that the list really moved to the row.
            EXPECT_EQ(first->text().toStdString(), row.item);
            EXPECT_EQ(calculate(c),
                      calc::FormatResult(row.constant(static_cast<calc::TCalcMode>(m)), form->separator->value()));
        }
    }
}

void EveryRow::checkGrid(const PageRoles& c, calc::TMassGrid grid) {
    auto* first = get<platform::TComboBox>(c.list);
    auto* second = get<platform::TComboBox>(c.second);
    auto* mode = get<platform::TRadioGroup>(c.mode);
    ASSERT_EQ(first->count(), static_cast<int>(grid.size()) + 1) << c.page.toStdString();
    for (int m = 0; m < 2; ++m) {
        mode->item(m)->click();
        for (int k = 1; k <= static_cast<int>(grid.size()); ++k) {
            const calc::TGridRow& row = grid[static_cast<std::size_t>(k - 1)];
            pick(first, k);
            // Checked after each pick in the first list, because the second list's length must
            // follow the chosen row's cells.
            ASSERT_EQ(second->count(), static_cast<int>(row.cells.size()) + 1)
                << c.page.toStdString() << " " << row.item;
            for (int t = 1; t <= static_cast<int>(row.cells.size()); ++t) {
                const calc::TMassRow& cell = row.cells[static_cast<std::size_t>(t - 1)];
                SCOPED_TRACE(c.page.toStdString() + " " + row.item + " x " + cell.item + " mode " + std::to_string(m));
                pick(second, t);
                EXPECT_EQ(second->text().toStdString(), cell.item);
                EXPECT_EQ(calculate(c),
                          calc::FormatResult(cell.constant(static_cast<calc::TCalcMode>(m)), form->separator->value()));
            }
        }
    }
}

}  // namespace test
