#include "sections/channels.h"

#include "sections/channel_tables.h"

namespace sections {

namespace {

// All four pages clear the list to the text of its item 0, keeping the selection,
// and write "Нет выбора" whenever no designation is chosen.
const pages::OneKeyDecl kSloped = {
    .page =
        {
            .name = "abcPage13",
            .statusTitle = "Текущий расчет: Швеллер с уклоном внутренних граней полок",
            .list = {"ComboBox14", "Не выбрано", "Label67", "Номер швеллера:"},
            .mode = {"RadioGroup14"},
            .quantity = {"Edit25", "Label68", "Label69"},
            .result = {"Edit26", "Label70", "Label71", "GroupBox13"},
            .calculate = {"Button27", "&Расчет"},
            .clear = {"Button28", "&Очистить"},
        },
    .table = kChannelsSloped,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Не выбрано"),
};

// The table repeats the sloped channels' masses under its own designations: "10" and "10П" both
// have 8.59 kg per metre, so 10 m weigh 85.9 kg either way. A corrected mass has to be entered in
// both tables.
const pages::OneKeyDecl kParallel = {
    .page =
        {
            .name = "abcPage15",
            .statusTitle = "Текущий расчет: Швеллер с паралельными гранями полок",
            .list = {"ComboBox15", "Не выбрано", "Label72", "Номер швеллера:"},
            .mode = {"RadioGroup15"},
            .quantity = {"Edit27", "Label73", "Label74"},
            .result = {"Edit28", "Label75", "Label76", "GroupBox14"},
            .calculate = {"Button29", "&Расчет"},
            .clear = {"Button30", "&Очистить"},
        },
    .table = kChannelsParallel,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Не выбрано"),
};

const pages::OneKeyDecl kAutomobile = {
    .page =
        {
            .name = "abcPage16",
            .statusTitle = "Текущий расчет: Швеллер специальные для автомобилестроения",
            .list = {"ComboBox16", "Не выбрано", "Label77", "Номер швеллера:"},
            .mode = {"RadioGroup16"},
            .quantity = {"Edit29", "Label78", "Label79"},
            .result = {"Edit30", "Label80", "Label81", "GroupBox15"},
            .calculate = {"Button31", "&Расчет"},
            .clear = {"Button32", "&Очистить"},
        },
    .table = kChannelsAutomobile,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Не выбрано"),
};

// Rows follow the designation, not the mass: "18В" has 34.04 kg per metre, but the next row,
// "20В", has 22.63. Nothing may rely on masses rising down the list.
const pages::OneKeyDecl kWagon = {
    .page =
        {
            .name = "abcPage17",
            .statusTitle = "Текущий расчет: Швеллер специальные для вогоностроения",
            .list = {"ComboBox17", "Не выбрано", "Label82", "Номер швеллера:"},
            .mode = {"RadioGroup17"},
            .quantity = {"Edit31", "Label83", "Label84"},
            .result = {"Edit32", "Label85", "Label86", "GroupBox16"},
            .calculate = {"Button33", "&Расчет"},
            .clear = {"Button34", "&Очистить"},
        },
    .table = kChannelsWagon,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Не выбрано"),
};

}  // namespace

const pages::PageDescription kSlopedChannelPage = pages::Describe<pages::OneKeyPage, kSloped>();
const pages::PageDescription kParallelChannelPage = pages::Describe<pages::OneKeyPage, kParallel>();
const pages::PageDescription kAutomobileChannelPage = pages::Describe<pages::OneKeyPage, kAutomobile>();
const pages::PageDescription kWagonChannelPage = pages::Describe<pages::OneKeyPage, kWagon>();

}  // namespace sections
