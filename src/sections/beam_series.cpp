#include "sections/beam_series.h"

#include "platform/statusbar.h"
#include "platform/text.h"
#include "sections/beam_series_tables.h"

namespace sections {

const std::array<BeamSeries, 5> kBeamSeries = {{
    {"Нормальные", "Текущий расчет: СТО АСЧМ 20-93 - нормальные", kBeamSeriesNormal},
    {"Широкополочные", "Текущий расчет: СТО АСЧМ 20-93 - широкополочные", kBeamSeriesWide},
    {"Среднеполочные", "Текущий расчет: СТО АСЧМ 20-93 - среднеполочные", kBeamSeriesMedium},
    {"Узкополочные", "Текущий расчет: СТО АСЧМ 20-93 - узкополочные", kBeamSeriesNarrow},
    {"Колонные", "Текущий расчет: СТО АСЧМ 20-93 - колонные", kBeamSeriesColumn},
}};

namespace {

using platform::U;

// The series group takes the top left and the mode group moves to its right;
// both are tall enough for the five series, so the rest of the page moves down.
constexpr QRect kSeriesGroup{16, 12, 160, 156};
constexpr int kButtonGap = 16;  // the buttons keep their distance from the result frame
constexpr pages::Place kPlaces[] = {
    {"RadioGroup4", {187, 12, 150, 156}},
    {"Label12", {16, 179, 0, 0}},
    {"ComboBox3", {16, 195, 150, 21}},
    {"Label13", {187, 179, 0, 0}},
    {"Edit5", {187, 195, 80, 21}},
    pages::Beside("Label14", "Edit5", 6, 3),
    {"GroupBox3", {16, 233, 321, 76}},
    pages::Below("Button7", "GroupBox3", kButtonGap, 160),
    pages::Below("Button6", "GroupBox3", kButtonGap, 246),
};

const pages::OneKeyDecl kDecl = {
    .page =
        {
            .name = "abcPage3",
            .statusTitle = "",  // follows the series
            // Shows the page's no-selection text, not its item 0 "Не выбрано".
            .list = {"ComboBox3", "Нет выбора", "Label12", "Номер балки:"},
            .mode = {"RadioGroup4", "Рассчитать"},
            .quantity = {"Edit5", "Label13", "Label14"},
            .result = {"Edit6", "Label15", "Label16", "GroupBox3"},
            .calculate = {"Button7", "&Расчет"},
            .clear = {"Button6", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .places = kPlaces,
        },
    .table = kBeamSeriesNormal,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Нет выбора"),
};

}  // namespace

// Made first so that the tab order runs from the series to the buttons.
void BeamSeriesPage::buildLeading() {
    QStringList items;
    for (const BeamSeries& s : kBeamSeries) items << U(s.item);
    series_ = new platform::TRadioGroup(QStringLiteral("RadioGroup3"), U("СТО АСЧМ 20-93"), items, this, kSeriesGroup);
    series_->onClick = [this] { RadioGroup3Click(); };
}

const BeamSeries& BeamSeriesPage::series() const {
    // Before the page is built there is no group yet: series 0, as at start.
    const int s = series_ ? series_->itemIndex() : 0;
    return kBeamSeries[static_cast<std::size_t>(s)];
}

calc::TMassTable BeamSeriesPage::table() const { return series().table; }

QString BeamSeriesPage::statusTitle() const { return U(series().statusTitle); }

void BeamSeriesPage::RadioGroup3Click() {
    if (shell_.status) shell_.status->setSimpleText(statusTitle());
    first_->emptyItems();
    for (const QString& item : listItems()) first_->appendItem(item);
    platform::FireClick(clear_);
}

const pages::PageDescription kBeamSeriesPage = pages::Describe<BeamSeriesPage, kDecl>();

}  // namespace sections
