#include "sections/beams.h"

namespace sections {

namespace {

// The I-beam pages: no list change handler, "Нет выбора" for every missing
// choice, and Clear puts "Нет выбора" in the list's text, keeping its selection.
constexpr pages::Outcome kMissing = pages::Outcome::NoSelection;
// Shared by all four declarations, so a change here alters what Clear shows on every page of this
// group.
constexpr pages::ListReset kClearList = pages::TextReset("Нет выбора");

// noSelectionText is left out here and in the next three declarations, so it takes its default;
// the text for a missing choice is not set in this group.
const pages::OneKeyDecl kHotRolled = {
    .page =
        {
            .name = "abcPage4",
            .statusTitle = "Текущий расчет: Двутавры стальные горячекатанные",
            .list = {"ComboBox4", "Нет выбора", "Label17", "Номер балки:"},
            .mode = {"RadioGroup5", "Рассчитать"},
            .quantity = {"Edit7", "Label18", "Label19"},
            .result = {"Edit8", "Label20", "Label21", "GroupBox4"},
            .calculate = {"Button9", "&Расчет"},
            .clear = {"Button8", "&Очистить"},
        },
    .table = kHotRolledBeams,
    .missing = kMissing,
    .clearList = kClearList,
};

// Button10 calculates and Button11 clears. On the other three pages the clear button has the lower
// number, so names copied by pattern would swap the two.
const pages::OneKeyDecl kParallelFlange = {
    .page =
        {
            .name = "abcPage5",
            .statusTitle = "Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок",
            .list = {"ComboBox5", "Нет выбора", "Label22", "Номер балки:"},
            .mode = {"RadioGroup6", "Рассчитать"},
            .quantity = {"Edit9", "Label23", "Label24"},
            .result = {"Edit10", "Label25", "Label26", "GroupBox5"},
            .calculate = {"Button10", "&Расчет"},
            .clear = {"Button11", "&Очистить"},
        },
    .table = kParallelFlangeBeams,
    .missing = kMissing,
    .clearList = kClearList,
};

// The only list in this group with a fifth entry, Label7. It starts with "Не выбрано" while Clear
// writes "Нет выбора", so the list's text alone can show a missing choice in two ways.
const pages::OneKeyDecl kAdditional = {
    .page =
        {
            .name = "abcPage1",
            .statusTitle = "Текущий расчет: Двутавры дополнительной серии (Д)",
            .list = {"ComboBox2", "Не выбрано", "Label6", "Толщина листа:", "Label7"},
            .mode = {"RadioGroup2", "Расчитать"},
            .quantity = {"Edit3", "Label8", "Label9"},
            .result = {"Edit4", "Label10", "Label11", "GroupBox2"},
            .calculate = {"Button4", "&Расчитать"},
            .clear = {"Button3", "&Очистить"},
        },
    .table = kAdditionalBeams,
    .missing = kMissing,
    .clearList = kClearList,
};

// The letter is part of the designation: one table holds both the "С" and the "М" rows, and their
// number ranges overlap between 18 and 36.
const pages::OneKeyDecl kSpecial = {
    .page =
        {
            .name = "abcPage2",
            .statusTitle = "Текущий расчет: Балки двутавровые стальные специальные",
            .list = {"ComboBox1", "Не выбрано", "Label1", "Номер балки:"},
            .mode = {"RadioGroup1", "Рассчитать"},
            .quantity = {"Edit1", "Label2", "Label3"},
            .result = {"Edit2", "Label4", "Label5", "GroupBox1"},
            .calculate = {"Button2", "&Расчет"},
            .clear = {"Button1", "&Очистить"},
        },
    .table = kSpecialBeams,
    .missing = kMissing,
    .clearList = kClearList,
};

}  // namespace

const pages::PageDescription kHotRolledBeamPage = pages::Describe<pages::OneKeyPage, kHotRolled>();
const pages::PageDescription kParallelFlangeBeamPage = pages::Describe<pages::OneKeyPage, kParallelFlange>();
const pages::PageDescription kAdditionalBeamPage = pages::Describe<pages::OneKeyPage, kAdditional>();
const pages::PageDescription kSpecialBeamPage = pages::Describe<pages::OneKeyPage, kSpecial>();

}  // namespace sections
