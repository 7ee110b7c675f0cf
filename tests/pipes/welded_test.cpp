// The spiral-seam and straight-seam pages: diameter change, wall change, Clear,
// mode switch and Calculate over the index pairs a user reaches; the spiral
// page's keep box.
#include "pipes/pipes.h"
#include "support/page_script.h"

namespace {

using test::PageScript;
using namespace test::script;

using namespace test::role;

constexpr const char* kWarning = "Нет данных для расчета.";
constexpr const char *D = List, *W = Second, *Q = Quantity, *R = Result, *Calc = Calculate;

TEST_F(PageScript, SpiralSeamListsAndCalculate) {
    run(pipes::kSpiralSeamPipePage,
        {
            // (-1, -1): nothing, no box.
            {{Click(Calc)}, {Text(R, "")}},
            // A diameter: quantity and result reset, walls rebuilt; the first one after start
            // still shows the start list's item 0.
            {{Type(Q, "5"), Type(R, "old"), Pick(D, "159")},
             {Items(W, "Нет выбора|3.5|4.0"), Text(W, "Не выбрано"), Index(W, "-1"), Text(Q, "1"), Text(R, "")}},
            // (row, -1): nothing.
            {{Type(R, "old"), Click(Calc)}, {Text(R, "old")}},
            // (row, 0): the text, no box; a wall change resets quantity and result.
            {{Type(Q, "5"), Pick(W, "Нет выбора")}, {Text(Q, "1"), Text(R, "")}},
            {{Click(Calc)}, {Text(R, "Нет выбора")}},
            // (row, wall)
            {{Pick(W, "3.5"), Type(Q, "2"), Click(Calc)}, {Text(R, "27,24")}},
            // Every later diameter shows "Нет выбора" in the walls.
            {{Pick(D, "1420")}, {Text(W, "Нет выбора"), Count(W, "15"), Index(W, "-1"), Text(Q, "1"), Text(R, "")}},
            {{Pick(W, "21.0"), Type(Q, "2"), Click(Calc)}, {Text(R, "1470,8")}},
            // "Не выбрано": the walls of 1420 kept, item 0 selected.
            {{Pick(D, "Не выбрано")},
             {Count(W, "15"), Index(W, "0"), Text(W, "Нет выбора"), Text(Q, "1"), Text(R, "")}},
            // (0, wall): the text, the walls back at item 0, then the box.
            {{Pick(W, "21.0"), ExpectBox(), Click(Calc)},
             {Text(R, "Нет выбора"), Index(W, "0"), Text(W, "Нет выбора"), Boxes(kWarning)}},
            // Typed diameter: none selected, walls at item 0, kept.
            {{Pick(W, "16.0"), Type(Q, "4"), Type(D, "820")},
             {Index(D, "-1"), Index(W, "0"), Count(W, "15"), Text(Q, "1"), Text(R, "")}},
            // (-1, wall) and (-1, 0): nothing, no box.
            {{Pick(W, "16.0"), Type(R, "old"), Click(Calc)}, {Text(R, "old")}},
            {{Pick(W, "Нет выбора"), Type(R, "old"), Click(Calc)}, {Text(R, "old")}},
            // Clear: both lists item 0, no rebuild.
            {{Click(Clear)},
             {Index(D, "0"), Text(D, "Не выбрано"), Index(W, "0"), Count(W, "15"), Text(Q, "1"), Text(R, "")}},
            // (0, 0): the text and the box, the quantity never read.
            {{Type(Q, "abc"), ExpectBox(), Click(Calc)}, {Text(R, "Нет выбора"), Boxes(kWarning)}},
            // (0, -1): the walls go to item 0 first.
            {{Type(W, "x"), ExpectBox(), Click(Calc)}, {Text(R, "Нет выбора"), Index(W, "0"), Boxes(kWarning)}},
            // The mode switch clears, then sets the captions.
            {{Pick(D, "2520"), Pick(W, "25.0"), Choose(Mode, "1")},
             {Index(D, "0"), Index(W, "0"), Text(Q, "1"), Text(R, ""), Captions(1)}},
            {{Pick(D, "2520"), Pick(W, "25.0"), Type(Q, "1000"), Click(Calc)}, {Text(R, "0,64")}},
            {{Choose(Mode, "0")}, {Captions(0)}},
        });
}

// The keep box spares the quantity when a wall is picked, not when a diameter is;
// Clear, and so every mode switch, unticks it.
TEST_F(PageScript, SpiralSeamKeepBox) {
    constexpr const char* Keep = "CheckBox2";  // the page's own control
    run(pipes::kSpiralSeamPipePage,
        {
            {{Pick(D, "820"), Pick(W, "11.0"), Click(Keep), Type(Q, "12"), Click(Calc)},
             {Checked(Keep, true), Text(R, "2672,4")}},
            {{Pick(W, "12.0")}, {Text(Q, "12"), Text(R, "")}},
            {{Click(Calc)}, {Text(R, "2912,4")}},
            {{Pick(W, "Нет выбора")}, {Text(Q, "12"), Text(R, "")}},
            {{Pick(D, "920")}, {Text(Q, "1"), Checked(Keep, true)}},
            {{Pick(W, "8.0"), Type(Q, "12"), Choose(Mode, "1")},
             {Text(Q, "1"), Checked(Keep, false), Index(D, "0"), Index(W, "0")}},
            {{Click(Keep), Click(Clear)}, {Checked(Keep, false), Enabled(Keep, true)}},
            {{Pick(D, "920"), Pick(W, "8.0"), Type(Q, "12"), Pick(W, "9.0")}, {Text(Q, "1")}},
        });
}

TEST_F(PageScript, StraightSeamListsAndCalculate) {
    run(pipes::kStraightSeamPipePage,
        {
            {{Click(Calc)}, {Text(R, "")}},
            {{Type(Q, "5"), Type(R, "old"), Pick(D, "51")},
             {Items(W, "Нет выбора|3.0|3.5|4.0|4.5|5.0|5.5|6.0|7.0|8.0|9.0|10.0"), Text(W, "Не выбрано"),
              Index(W, "-1"), Text(Q, "1"), Text(R, "")}},
            {{Type(R, "old"), Click(Calc)}, {Text(R, "old")}},
            // A wall change resets a quantity typed before it.
            {{Type(Q, "7"), Pick(W, "Нет выбора")}, {Text(Q, "1"), Text(R, "")}},
            {{Type(Q, "abc"), Click(Calc)}, {Text(R, "Нет выбора")}},
            {{Pick(W, "3.0"), Click(Calc)}, {Text(R, "3,55")}},
            {{Type(Q, "2"), Pick(W, "10.0")}, {Text(Q, "1"), Text(R, "")}},
            {{Click(Calc)}, {Text(R, "10,11")}},
            {{Pick(D, "1420")},
             {Items(W, "Нет выбора|10.0|11.0|12.0|13.0|14.0|16.0|18.0|20.0"), Text(W, "Нет выбора")}},
            {{Pick(W, "20.0"), Type(Q, "2"), Click(Calc)}, {Text(R, "1380,4")}},
            {{Pick(D, "Не выбрано")}, {Count(W, "9"), Index(W, "0"), Text(W, "Нет выбора"), Text(Q, "1"), Text(R, "")}},
            {{ExpectBox(), Click(Calc)}, {Text(R, "Нет выбора"), Index(W, "0"), Count(W, "9"), Boxes(kWarning)}},
            {{Pick(W, "12.0"), Type(Q, "abc"), ExpectBox(), Click(Calc)},
             {Text(R, "Нет выбора"), Index(W, "0"), Boxes(kWarning)}},
            {{Type(D, "273"), Pick(W, "14.0"), Type(R, "old"), Click(Calc)}, {Index(D, "-1"), Text(R, "old")}},
            {{Pick(D, "273"), Pick(W, "6.5"), Click(Calc)}, {Text(R, "39,49")}},
            {{Choose(Mode, "1")},
             {Index(D, "0"), Index(W, "0"), Count(W, "12"), Text(Q, "1"), Text(R, ""), Captions(1)}},
            {{ExpectBox(), Click(Calc)}, {Text(R, "Нет выбора"), Boxes(kWarning)}},
            {{Pick(D, "273"), Pick(W, "6.5"), Click(Calc)}, {Text(R, "0,02532")}},
            {{Type(R, "old"), Click(Clear)}, {Index(D, "0"), Index(W, "0"), Text(Q, "1"), Text(R, "")}},
            {{Choose(Mode, "0")}, {Captions(0)}},
        });
}

}  // namespace
