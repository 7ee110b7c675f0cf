// The cast-iron page: its kind switch, bore change, wall change, Clear, mode
// switch and Calculate over the index pairs a user reaches.
#include "pipes/pipes.h"
#include "support/page_script.h"

namespace {

using test::PageScript;
using namespace test::script;

using pipes::kCastIronPipePage;

constexpr const char* Kind = "RadioGroup37";  // the page's own control
constexpr const char *Mode = test::role::Mode, *B = test::role::List, *W = test::role::Second,
                     *Q = test::role::Quantity, *R = test::role::Result, *Calc = test::role::Calculate,
                     *Clear = test::role::Clear;
// The outer-diameter read-out, declared as "0.0", and its caption and unit.
constexpr const char *OD = "@label=0.0", *ODCaption = "@label=Наружний диаметр";
constexpr const char* ODUnit = "Label230";  // one of three "мм." labels

TEST_F(PageScript, CastIronListsAndCalculate) {
    run(kCastIronPipePage,
        {
            {{Click(Calc)}, {Text(R, "")}},
            // A socket bore shows its outer diameter and gets its one wall.
            {{Pick(B, "65")},
             {Text(OD, "81.0"), Items(W, "Нет выбора|7.4"), Text(W, "Не выбрано"), Index(W, "-1"), Text(Q, "1")}},
            {{Type(R, "old"), Click(Calc)}, {Text(R, "old")}},
            // A wall change empties the result and keeps the quantity.
            {{Type(Q, "3"), Type(R, "old"), Pick(W, "Нет выбора")}, {Text(R, ""), Text(Q, "3")}},
            {{Click(Calc)}, {Text(R, "Нет выбора")}},
            {{Pick(W, "7.4"), Click(Calc)}, {Text(R, "119,1")}},
            // Item 0 of the bores: the walls show "Не выбрано" but keep items and selection.
            {{Pick(B, "Не выбрано")}, {Text(W, "Не выбрано"), Index(W, "1"), Count(W, "2"), Text(OD, "81.0")}},
            {{Type(R, "old"), Click(Calc)}, {Text(R, "old")}},
            {{Pick(B, "400"), Pick(W, "13.8"), Choose(Mode, "1")},
             {Index(B, "0"), Text(B, "Не выбрано"), Index(W, "0"), Text(W, "Нет выбора"), Text(Q, "1"), Text(R, ""),
              Text(OD, "0.0"), Captions(1)}},
            {{Type(R, "old"), Click(Calc)}, {Text(R, "old")}},
            {{Pick(B, "400"), Pick(W, "13.8"), Type(Q, "1000"), Click(Calc)}, {Text(OD, "429.0"), Text(R, "1,81")}},
            // A typed bore: nothing rebuilt, nothing computed.
            {{Type(B, "65")}, {Index(B, "-1"), Text(W, "Не выбрано"), Index(W, "1"), Text(OD, "429.0")}},
            {{Type(R, "old"), Click(Calc)}, {Text(R, "old")}},
        });
}

TEST_F(PageScript, CastIronKindSwitch) {
    run(kCastIronPipePage,
        {
            {{Pick(B, "150"), Pick(W, "9.2"), Type(Q, "2"), Click(Calc), Choose(Kind, "1")},
             {Text(B, "Не выбрано"), Index(B, "-1"), Items(B, "Нет выбора|50.0|100.0|150.0"), Text(W, "Не выбрано"),
              Items(W, "Нет выбора|9.2"), Index(W, "1"), Visible(ODCaption, false), Visible(OD, false),
              Visible(ODUnit, false), Text(Q, "2"), Text(R, "286,6"),
              Status("Текущий расчет: Труба чугунная, Канализационная")}},
            // No bore selected, although the walls still hold a wall: nothing.
            {{Click(Calc)}, {Text(R, "286,6")}},
            {{Pick(B, "100.0")}, {Items(W, "Нет выбора|4.5"), Text(OD, "170.0")}},
            {{Pick(W, "4.5"), Click(Calc)}, {Text(R, "25")}},
            // Beyond the kind's rows, as item 0: nothing.
            {{Pick(B, "Нет выбора"), Type(R, "old"), Click(Calc)}, {Text(R, "old")}},
            {{Click(Clear)},
             {Index(B, "0"), Text(B, "Нет выбора"), Index(W, "0"), Text(Q, "1"), Text(R, ""), Text(OD, "0.0")}},
            {{Choose(Kind, "2")},
             {Items(B, "Нет выбора|100.0|150.0"), Status("Текущий расчет: Труба чугунная, Фланцевая стыкосварная")}},
            {{Pick(B, "150.0"), Pick(W, "9.2"), Choose(Mode, "1"), Pick(B, "150.0"), Pick(W, "9.2"), Click(Calc)},
             {Text(R, "0,02611")}},
            {{Choose(Kind, "0")},
             {Items(B, "Нет выбора|65.0|100.0|150.0|200.0|250.0|300.0|400.0"), Visible(ODCaption, true),
              Visible(OD, true), Visible(ODUnit, true), Text(OD, "0.0"),
              Status("Текущий расчет: Труба чугунная, С раструбным соединением")}},
            {{Pick(B, "300.0"), Pick(W, "11.9")}, {Text(OD, "326.0")}},
        });
}

// Back on the socket kind the read-out starts again from "0.0", without a Clear
// in between to do it.
TEST_F(PageScript, CastIronReadOutResetsOnAKindSwitch) {
    run(kCastIronPipePage, {{{Pick(B, "65")}, {Text(OD, "81.0")}},
                            {{Choose(Kind, "1")}, {Visible(OD, false), Text(OD, "81.0")}},
                            {{Choose(Kind, "0")}, {Visible(OD, true), Text(OD, "0.0")}}});
}

// Clear with the wall list still empty selects nothing in it.
TEST_F(PageScript, CastIronClearBeforeAnyBore) {
    run(kCastIronPipePage, {{{Click(Clear)}, {Index(B, "0"), Index(W, "-1"), Text(W, "Не выбрано"), Count(W, "0")}},
                            {{Type(R, "old"), Click(Calc)}, {Text(R, "old")}}});
}

}  // namespace
