// Every row of every table, in both modes, through the page's own controls:
// catches a table bound to the wrong page, a shifted index or a swapped column.
#include <QComboBox>

#include "app/MainFrm.h"
#include "calc/quantity.h"
#include "platform/controls.h"
#include "sections/angle_tables.h"
#include "sections/beam_series.h"
#include "sections/beam_tables.h"
#include "sections/channel_tables.h"
#include "sections/rails.h"
#include "sections/rebar.h"
#include "support/fixture.h"

namespace {

struct PageControls {
    const char* page;
    const char* mode;
    const char* first;
    const char* second;  // nullptr on a one-key page
    const char* quantity;
    const char* result;
    const char* calculate;
};

class EveryRow : public test::MainWindowTest {
protected:
    template <class T>
    T* get(const char* name) {
        T* w = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void open(const PageControls& c) {
        platform::TabcPage* page = form->page(QString::fromUtf8(c.page));
        ASSERT_NE(page, nullptr) << c.page;
        page->ensureBuilt();
    }

    // A pick as the user's, through the list's own activation path.
    static void pick(platform::TComboBox* list, int index) { emit list->activated(index); }

    std::string calculate(const PageControls& c) {
        get<platform::TEdit>(c.quantity)->setText(QStringLiteral("1"));
        get<platform::TButton>(c.calculate)->click();
        return get<platform::TEdit>(c.result)->text().toStdString();
    }

    void checkTable(const PageControls& c, calc::TMassTable table) {
        auto* first = get<platform::TComboBox>(c.first);
        auto* mode = get<platform::TRadioGroup>(c.mode);
        ASSERT_EQ(first->count(), static_cast<int>(table.size()) + 1) << c.page;
        for (int m = 0; m < 2; ++m) {
            mode->item(m)->click();
            for (int k = 1; k <= static_cast<int>(table.size()); ++k) {
                const calc::TMassRow& row = table[static_cast<std::size_t>(k - 1)];
                SCOPED_TRACE(std::string(c.page) + " " + row.item + " mode " + std::to_string(m));
                pick(first, k);
                EXPECT_EQ(first->text().toStdString(), row.item);
                EXPECT_EQ(calculate(c), calc::FormatResult(row.constant(static_cast<calc::TCalcMode>(m))));
            }
        }
    }

    void checkGrid(const PageControls& c, calc::TMassGrid grid) {
        auto* first = get<platform::TComboBox>(c.first);
        auto* second = get<platform::TComboBox>(c.second);
        auto* mode = get<platform::TRadioGroup>(c.mode);
        ASSERT_EQ(first->count(), static_cast<int>(grid.size()) + 1) << c.page;
        for (int m = 0; m < 2; ++m) {
            mode->item(m)->click();
            for (int k = 1; k <= static_cast<int>(grid.size()); ++k) {
                const calc::TGridRow& row = grid[static_cast<std::size_t>(k - 1)];
                pick(first, k);
                ASSERT_EQ(second->count(), static_cast<int>(row.cells.size()) + 1) << c.page << " " << row.item;
                for (int t = 1; t <= static_cast<int>(row.cells.size()); ++t) {
                    const calc::TMassRow& cell = row.cells[static_cast<std::size_t>(t - 1)];
                    SCOPED_TRACE(std::string(c.page) + " " + row.item + " x " + cell.item + " mode " + std::to_string(m));
                    pick(second, t);
                    EXPECT_EQ(second->text().toStdString(), cell.item);
                    EXPECT_EQ(calculate(c), calc::FormatResult(cell.constant(static_cast<calc::TCalcMode>(m))));
                }
            }
        }
    }
};

TEST_F(EveryRow, OneKeyPages) {
    const struct {
        PageControls c;
        calc::TMassTable table;
    } pages[] = {
        {{"abcPage32", "RadioGroup31", "ComboBox40", nullptr, "Edit62", "Edit63", "Button63"}, sections::kRailwayRails},
        {{"abcPage33", "RadioGroup32", "ComboBox41", nullptr, "Edit64", "Edit65", "Button65"}, sections::kCraneRails},
        {{"abcPage11", "RadioGroup11", "ComboBox11", nullptr, "Edit20", "Edit19", "Button21"}, sections::kReinforcingBars},
        {{"abcPage4", "RadioGroup5", "ComboBox4", nullptr, "Edit7", "Edit8", "Button9"}, sections::kHotRolledBeams},
        {{"abcPage5", "RadioGroup6", "ComboBox5", nullptr, "Edit9", "Edit10", "Button10"}, sections::kParallelFlangeBeams},
        {{"abcPage1", "RadioGroup2", "ComboBox2", nullptr, "Edit3", "Edit4", "Button4"}, sections::kAdditionalBeams},
        {{"abcPage2", "RadioGroup1", "ComboBox1", nullptr, "Edit1", "Edit2", "Button2"}, sections::kSpecialBeams},
        {{"abcPage13", "RadioGroup14", "ComboBox14", nullptr, "Edit25", "Edit26", "Button27"}, sections::kChannelsSloped},
        {{"abcPage15", "RadioGroup15", "ComboBox15", nullptr, "Edit27", "Edit28", "Button29"}, sections::kChannelsParallel},
        {{"abcPage16", "RadioGroup16", "ComboBox16", nullptr, "Edit29", "Edit30", "Button31"}, sections::kChannelsAutomobile},
        {{"abcPage17", "RadioGroup17", "ComboBox17", nullptr, "Edit31", "Edit32", "Button33"}, sections::kChannelsWagon},
    };
    for (const auto& p : pages) {
        open(p.c);
        checkTable(p.c, p.table);
    }
}

TEST_F(EveryRow, EveryBeamSeries) {
    const PageControls c{"abcPage3", "RadioGroup4", "ComboBox3", nullptr, "Edit5", "Edit6", "Button7"};
    open(c);
    auto* series = get<platform::TRadioGroup>("RadioGroup3");
    for (int s = 0; s < static_cast<int>(sections::kBeamSeries.size()); ++s) {
        series->item(s)->click();
        checkTable(c, sections::kBeamSeries[static_cast<std::size_t>(s)].table);
    }
}

TEST_F(EveryRow, AnglePages) {
    const struct {
        PageControls c;
        calc::TMassGrid grid;
    } pages[] = {
        {{"abcPage18", "RadioGroup18", "ComboBox19", "ComboBox18", "Edit33", "Edit34", "Button35"}, sections::kEqualAngles},
        {{"abcPage22", "RadioGroup22", "ComboBox26", "ComboBox27", "Edit41", "Edit42", "Button43"}, sections::kUnequalAngles},
        {{"abcPage23", "RadioGroup23", "ComboBox28", "ComboBox29", "Edit43", "Edit44", "Button45"}, sections::kBentAngles},
    };
    for (const auto& p : pages) {
        open(p.c);
        checkGrid(p.c, p.grid);
    }
}

}  // namespace
