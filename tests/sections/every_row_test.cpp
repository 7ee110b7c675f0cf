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

TEST_F(EveryRow, OneKeyPages) {
    const struct {
        const char* page;
        calc::TMassTable table;
    } pages[] = {
        {"abcPage32", sections::kRailwayRails},
        {"abcPage33", sections::kCraneRails},
        {"abcPage11", sections::kReinforcingBars},
        {"abcPage4", sections::kHotRolledBeams},
        {"abcPage5", sections::kParallelFlangeBeams},
        {"abcPage1", sections::kAdditionalBeams},
        {"abcPage2", sections::kSpecialBeams},
        {"abcPage13", sections::kChannelsSloped},
        {"abcPage15", sections::kChannelsParallel},
        {"abcPage16", sections::kChannelsAutomobile},
        {"abcPage17", sections::kChannelsWagon},
    };
    for (const auto& p : pages) {
        checkTable(open(p.page), p.table);
    }
}

TEST_F(EveryRow, EveryBeamSeries) {
    const test::PageRoles c = open("abcPage3");
    auto* series = get<platform::TRadioGroup>("RadioGroup3");
    for (int s = 0; s < static_cast<int>(sections::kBeamSeries.size()); ++s) {
        series->item(s)->click();
        checkTable(c, sections::kBeamSeries[static_cast<std::size_t>(s)].table);
    }
}

TEST_F(EveryRow, AnglePages) {
    const struct {
        const char* page;
        calc::TMassGrid grid;
    } pages[] = {
        {"abcPage18", sections::kEqualAngles},
        {"abcPage22", sections::kUnequalAngles},
        {"abcPage23", sections::kBentAngles},
    };
    for (const auto& p : pages) {
        checkGrid(open(p.page), p.grid);
    }
}

}  // namespace
