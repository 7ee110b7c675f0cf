// Every row of every rolled-section table, in both modes, through the page's own controls.
#include "support/every_row.h"
#include "sections/angle_tables.h"
#include "sections/angles.h"
#include "sections/beam_series.h"
#include "sections/beam_tables.h"
#include "sections/beams.h"
#include "sections/channel_tables.h"
#include "sections/channels.h"
#include "sections/rails.h"
#include "sections/rebar.h"

namespace {

using test::EveryRow;

TEST_F(EveryRow, OneKeyPages) {
    // Ties a page to the table its list and results must agree with. A new one-key page needs a
    // line here to be covered by this test.
    const struct {
        const pages::PageDescription* page;
        calc::TMassTable table;
    } pages[] = {
        {&sections::kRailwayRailPage, sections::kRailwayRails},
        {&sections::kCraneRailPage, sections::kCraneRails},
        {&sections::kReinforcingBarPage, sections::kReinforcingBars},
        {&sections::kHotRolledBeamPage, sections::kHotRolledBeams},
        {&sections::kParallelFlangeBeamPage, sections::kParallelFlangeBeams},
        {&sections::kAdditionalBeamPage, sections::kAdditionalBeams},
        {&sections::kSpecialBeamPage, sections::kSpecialBeams},
        {&sections::kSlopedChannelPage, sections::kChannelsSloped},
        {&sections::kParallelChannelPage, sections::kChannelsParallel},
        {&sections::kAutomobileChannelPage, sections::kChannelsAutomobile},
        {&sections::kWagonChannelPage, sections::kChannelsWagon},
    };
    for (const auto& p : pages) {
        checkTable(open(*p.page), p.table);
    }
}

TEST_F(EveryRow, EveryBeamSeries) {
    const test::PageRoles c = open(sections::kBeamSeriesPage);
    // The series buttons are fetched by name because PageRoles describes the controls that the
    // calculator pages have in common.
    auto* series = get<platform::TRadioGroup>("RadioGroup3");  // the page's own control
    // The button number doubles as the index into kBeamSeries, so the buttons and the array must
    // keep the same order.
    for (int s = 0; s < static_cast<int>(sections::kBeamSeries.size()); ++s) {
        // The page is opened once, before the loop. Clicking the series button has to switch the
        // list to that series before checkTable compares it with the series' table.
        series->item(s)->click();
        checkTable(c, sections::kBeamSeries[static_cast<std::size_t>(s)].table);
    }
}

TEST_F(EveryRow, AnglePages) {
    // These pages hold their data in a TMassGrid instead of a TMassTable, so they go through
    // checkGrid and cannot join the list of one-key pages.
    const struct {
        const pages::PageDescription* page;
        calc::TMassGrid grid;
    } pages[] = {
        {&sections::kEqualAnglePage, sections::kEqualAngles},
        {&sections::kUnequalAnglePage, sections::kUnequalAngles},
        {&sections::kBentAnglePage, sections::kBentAngles},
    };
    for (const auto& p : pages) {
        checkGrid(open(*p.page), p.grid);
    }
}

}  // namespace
