// Every two-key description names what Calculate does: no default, no null.
#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

#include "pages/calcpage.h"

namespace {

// Checked while compiling, so a rule with no function behind it cannot be written into a
// description by accident.
static_assert(!std::is_default_constructible_v<pages::CalculateRule>);
static_assert(!std::is_constructible_v<pages::CalculateRule, std::nullptr_t>);

constexpr calc::TMassRow kCells[1] = {{"1", 2.0L, 0.5L}};
constexpr calc::TGridRow kGrid[1] = {{"A", kCells}};

// Answers differently for the two modes, so a mode lost on the way would show.
pages::Outcome ByMassOnly(int, int, calc::TMassGrid, calc::TCalcMode mode) {
    return mode == calc::TCalcMode::cmQuantityByMass ? pages::Outcome::Compute : pages::Outcome::Nothing;
}

TEST(CalculateRule, AModeRuleSeesTheModeAndAPlainRuleDoesNot) {
    const pages::CalculateRule plain = pages::rules::PairOrKeep;
    const pages::CalculateRule byMode = ByMassOnly;
    for (calc::TCalcMode mode : {calc::TCalcMode::cmMassByQuantity, calc::TCalcMode::cmQuantityByMass}) {
        EXPECT_EQ(plain(1, 1, kGrid, mode), pages::Outcome::Compute);
        // The expectation comes from the function itself: Nothing for cmMassByQuantity and Compute
        // for cmQuantityByMass. The plain rule above gives Compute in both.
        EXPECT_EQ(byMode(1, 1, kGrid, mode), ByMassOnly(1, 1, kGrid, mode));
    }
}

}  // namespace
