// The water-and-gas page: its bore change, wall change, Clear, its own mode
// switch ruled by the keep box, and Calculate over the index pairs a user reaches.
#include "pipes/pipes.h"
#include "support/page_script.h"

namespace {

using test::PageScript;
using namespace test::script;

using pipes::kWaterGasPipePage;

constexpr const char* kBore = test::role::List;
constexpr const char* kWall = test::role::Second;
constexpr const char* kKeep = "CheckBox1";    // the page's own control
constexpr const char* kReadOut = "@label=0";  // the outer diameter, declared as "0"
constexpr const char* kQuantity = test::role::Quantity;
constexpr const char* kResult = test::role::Result;
constexpr const char* kCalculate = test::role::Calculate;
constexpr const char* kClear = test::role::Clear;
constexpr const char* kMode = test::role::Mode;

TEST_F(PageScript, WaterGasListsAndCalculate) {
    run(kWaterGasPipePage,
        {
            // (-1, -1) at start: nothing is written.
            {{Click(kCalculate)}, {Text(kResult, "")}},
            // A bore: its walls after "Нет выбора", the start list's item 0 still shown, its
            // outer diameter with a comma; the keep box unticked and locked.
            {{Type(kQuantity, "3"), Type(kResult, "old"), Pick(kBore, "6")},
             {Items(kWall, "Нет выбора|1.8|2.0|2.5"), Text(kWall, "Не выбрано"), Index(kWall, "-1"),
              Text(kReadOut, "10,2"), Checked(kKeep, false), Enabled(kKeep, false), Text(kQuantity, "3"),
              Text(kResult, "old")}},
            // (row, -1): nothing.
            {{Click(kCalculate)}, {Text(kResult, "old")}},
            // (row, 0): the no-selection text, the quantity never read; any wall change unlocks the box.
            {{Pick(kWall, "Нет выбора"), Type(kQuantity, "abc"), Click(kCalculate)},
             {Text(kResult, "Нет выбора"), Enabled(kKeep, true)}},
            // (row, wall)
            {{Pick(kWall, "1.8"), Type(kQuantity, "3"), Click(kCalculate)},
             {Text(kResult, "1,11"), Text(kQuantity, "3")}},
            // A later bore selects item 0 of the walls in place first: "Нет выбора" stays shown.
            {{Pick(kBore, "90")},
             {Items(kWall, "Нет выбора|3.5|4.0|4.5"), Text(kWall, "Нет выбора"), Index(kWall, "-1"),
              Text(kReadOut, "101,3"), Enabled(kKeep, false), Text(kResult, "1,11")}},
            // Clear: both lists at item 0, the walls kept, the read-out "0", the box locked.
            {{Pick(kWall, "4.0"), Click(kKeep), Click(kClear)},
             {Index(kBore, "0"), Text(kBore, "Не выбрано"), Index(kWall, "0"), Text(kWall, "Нет выбора"),
              Count(kWall, "4"), Text(kQuantity, "1"), Text(kReadOut, "0"), Checked(kKeep, false),
              Enabled(kKeep, false), Text(kResult, "")}},
            // (0, wall): the no-selection text, whatever the quantity; the walls go to item 0.
            {{Pick(kWall, "4.5"), Type(kQuantity, "abc"), Click(kCalculate)},
             {Text(kResult, "Нет выбора"), Index(kWall, "0"), Text(kWall, "Нет выбора"), Enabled(kKeep, true)}},
            // "Не выбрано" picked: read-out "0", "Нет выбора" the only wall.
            {{Pick(kBore, "Не выбрано")},
             {Text(kReadOut, "0"), Items(kWall, "Нет выбора"), Index(kWall, "-1"), Text(kWall, "Нет выбора"),
              Enabled(kKeep, false)}},
            // (0, -1): the no-selection text, and the wall list selects its item 0.
            {{Type(kResult, "old"), Click(kCalculate)}, {Text(kResult, "Нет выбора"), Index(kWall, "0")}},
            // (0, 0)
            {{Type(kResult, "old"), Click(kCalculate)}, {Text(kResult, "Нет выбора")}},
            // Typing a bore selects none: "Нет выбора" alone, the read-out kept.
            {{Pick(kBore, "150"), Type(kBore, "15")},
             {Index(kBore, "-1"), Items(kWall, "Нет выбора"), Index(kWall, "-1"), Text(kReadOut, "165,0"),
              Checked(kKeep, false), Enabled(kKeep, false)}},
            // (-1, -1) and (-1, 0): nothing; typing into the walls unlocks the box too.
            {{Type(kResult, "old"), Click(kCalculate)}, {Text(kResult, "old")}},
            {{Pick(kWall, "Нет выбора"), Click(kCalculate)}, {Text(kResult, "old"), Enabled(kKeep, true)}},
            {{Pick(kBore, "15"), Type(kWall, "2.5")}, {Index(kWall, "-1"), Enabled(kKeep, true)}},
        });
}

TEST_F(PageScript, WaterGasKeepBoxRulesTheModeSwitch) {
    run(kWaterGasPipePage,
        {
            {{Pick(kBore, "32"), Pick(kWall, "3.2"), Click(kKeep), Type(kQuantity, "3"), Click(kCalculate)},
             {Checked(kKeep, true), Text(kResult, "9,09")}},
            // Ticked: the result empties, the sizes, quantity and read-out stay.
            {{Choose(kMode, "1")},
             {Text(kResult, ""), Index(kBore, "7"), Text(kBore, "32"), Index(kWall, "2"), Text(kWall, "3.2"),
              Text(kQuantity, "3"), Text(kReadOut, "42,3"), Checked(kKeep, true), Enabled(kKeep, true), Captions(1)}},
            {{Click(kCalculate)}, {Text(kResult, "0,99009")}},
            // The item already selected runs nothing.
            {{Choose(kMode, "1")}, {Text(kResult, "0,99009")}},
            // Unticked: both lists at item 0, quantity "1", read-out "0"; the box keeps its state.
            {{Click(kKeep), Choose(kMode, "0")},
             {Text(kResult, ""), Index(kBore, "0"), Text(kBore, "Не выбрано"), Index(kWall, "0"),
              Text(kWall, "Нет выбора"), Count(kWall, "4"), Text(kQuantity, "1"), Text(kReadOut, "0"),
              Checked(kKeep, false), Enabled(kKeep, true), Captions(0)}},
            // A locked box stays locked through the switch.
            {{Click(kClear), Choose(kMode, "1")}, {Enabled(kKeep, false), Checked(kKeep, false)}},
            // The box can be ticked again only once a wall is chosen.
            {{Pick(kBore, "40"), Pick(kWall, "3.5"), Click(kKeep), Choose(kMode, "0"), Click(kCalculate)},
             {Text(kBore, "40"), Text(kResult, "3,84")}},
        });
}

}  // namespace
