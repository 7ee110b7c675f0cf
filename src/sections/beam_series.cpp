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
        },
    .table = kBeamSeriesNormal,
    .missing = pages::Outcome::NoSelection,
    .clearList = pages::TextReset("Нет выбора"),
};

// The series group takes the top left and the mode group moves to its right;
// both are tall enough for the five series, so the rest of the page moves down.
constexpr QRect kSeriesGroup{16, 12, 160, 156};
constexpr QRect kModeGroup{187, 12, 150, 156};
constexpr int kShiftDown = 75;
constexpr int kButtonGap = 16;

}  // namespace

BeamSeriesPage::BeamSeriesPage(pages::Shell shell) : OneKeyPage(kDecl, shell) {}

void BeamSeriesPage::build() {
    // Built first so that the tab order runs from the series to the buttons.
    QStringList items;
    for (const BeamSeries& s : kBeamSeries) items << U(s.item);
    series_ = new platform::TRadioGroup(QStringLiteral("RadioGroup3"), U("СТО АСЧМ 20-93"), items, this,
                                        kSeriesGroup);
    series_->onClick = [this] { RadioGroup3Click(); };

    OneKeyPage::build();
    mode_->setGeometry(kModeGroup);
    for (QWidget* w : std::initializer_list<QWidget*>{firstLabel_, first_, quantityCaption_, quantity_,
                                                      quantityUnit_, resultFrame_})
        w->move(w->pos() + QPoint(0, kShiftDown));
    // The buttons keep their distance from the result frame rather than move as far.
    const int buttonsTop = resultFrame_->geometry().bottom() + 1 + kButtonGap;
    for (QWidget* w : {static_cast<QWidget*>(calculate_), static_cast<QWidget*>(clear_)}) w->move(w->x(), buttonsTop);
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

platform::TabcPage* MakeBeamSeriesPage(pages::Shell shell) { return new BeamSeriesPage(shell); }

}  // namespace sections
