// Every row of every rolled-section table, in both modes, through the page's own controls.
#include "sections/angle_tables.h"
#include "sections/beam_series.h"
#include "sections/beam_tables.h"
#include "sections/channel_tables.h"
#include "sections/rails.h"
#include "sections/rebar.h"
#include "support/every_row.h"

namespace {

using test::EveryRow;
using test::PageControls;

TEST_F(EveryRow, OneKeyPages) {
    // The control names stand in the order page, mode group, list, second list, quantity, result
    // and Calculate button. The second list is nullptr here because one designation is enough to
    // find a row.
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
    // The page has to be open before checkTable works its controls. A page paired with another
    // page's table would fail on its rows.
    for (const auto& p : pages) {
        open(p.c);
        checkTable(p.c, p.table);
    }
}

TEST_F(EveryRow, EveryBeamSeries) {
    // One page serves all the beam series, so the controls stay the same and only the table
    // changes from pass to pass.
    const PageControls c{"abcPage3", "RadioGroup4", "ComboBox3", nullptr, "Edit5", "Edit6", "Button7"};
    open(c);
    auto* series = get<platform::TRadioGroup>("RadioGroup3");
    for (int s = 0; s < static_cast<int>(sections::kBeamSeries.size()); ++s) {
        // Clicked as a user would, and before checkTable, so that the list holds the rows of
        // series s when they are compared with table s. Button order and kBeamSeries order
        // therefore have to agree.
        series->item(s)->click();
        checkTable(c, sections::kBeamSeries[static_cast<std::size_t>(s)].table);
    }
}

TEST_F(EveryRow, AnglePages) {
    // These pages need two choices to find a mass, so both list names are given and the data is a
    // grid, not a table.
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
