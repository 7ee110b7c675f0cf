// Cast-iron pipes of three kinds, by nominal bore; every bore has one wall.
// The kind group switches the table and the status title: both lists show
// "Не выбрано" and the bore list is rebuilt for the kind, while the wall list,
// the quantity and the result stay. Only the socket kind has the outer-diameter
// read-out; a picked bore shows its diameter, and choosing the kind or Clear
// puts back "0.0". Clear leaves the kind as it is.
#include <array>

#include "pipes/outer_diameter.h"
#include "pipes/pipe_tables.h"
#include "pipes/pipes.h"
#include "platform/statusbar.h"
#include "platform/text.h"

namespace pipes {

namespace {

using platform::U;

struct Kind {
    const char* item;
    const char* statusTitle;
    calc::TMassGrid grid;
    bool outerDiameter;  // the read-out is shown
};

const std::array<Kind, 3> kKinds = {{
    {"С раструбным соединением", "Текущий расчет: Труба чугунная, С раструбным соединением", kCastIronSocketPipes,
     true},
    {"Канализационная", "Текущий расчет: Труба чугунная, Канализационная", kCastIronSewerPipes, false},
    {"Фланцевая стыкосварная", "Текущий расчет: Труба чугунная, Фланцевая стыкосварная", kCastIronFlangedPipes, false},
}};

// The bore list the window starts with: the socket kind's bores, without decimals.
constexpr const char* kStartBores[] = {"Не выбрано", "65", "100", "150", "200", "250", "300", "400"};

constexpr pages::LabelDecl kLabels[] = {{"Label219", "мм."}, {"Label221", "мм."}};

// The kind group is 184 px wide, into the gap before the mode group: a radio
// item's text starts after its indicator, and at 177 px "С раструбным
// соединением" would be cut.
constexpr pages::Place kPlaces[] = {
    {"RadioGroup37", {16, 16, 184, 105}}, {"RadioGroup38", {208, 16, 129, 105}}, {"Label218", {24, 128, 0, 0}},
    {"ComboBox50", {24, 144, 89, 21}},    {"Label219", {128, 152, 0, 0}},        {"Label220", {208, 128, 0, 0}},
    {"ComboBox51", {208, 144, 89, 21}},   {"Label221", {304, 152, 0, 0}},        {"Label229", {24, 168, 0, 0}},
    {"Label231", {56, 184, 0, 0}},        {"Label230", {88, 184, 0, 0}},         {"Label222", {152, 192, 0, 0}},
    {"Edit74", {136, 208, 65, 21}},       {"Label223", {208, 216, 0, 0}},        {"GroupBox38", {16, 240, 321, 81}},
    {"Label224", {16, 32, 0, 0}},         {"Edit75", {72, 32, 121, 21}},         {"Label225", {208, 32, 0, 0}},
    {"Button75", {160, 336, 75, 25}},     {"Button76", {248, 336, 75, 25}},
};

constexpr const char* kTabOrder[] = {"RadioGroup37", "RadioGroup38", "Edit74",     "GroupBox38",
                                     "Button75",     "Button76",     "ComboBox50", "ComboBox51"};

const pages::TwoKeyDecl kDecl = {
    .page =
        {
            .name = "abcPage38",
            .statusTitle = "",  // follows the kind
            .list = {"ComboBox50", "Не выбрано", "Label218", "Условный проход"},
            .mode = {"RadioGroup38"},
            .quantity = {"Edit74", "Label222", "Label223"},
            .result = {"Edit75", "Label224", "Label225", "GroupBox38"},
            .calculate = {"Button75", "&Расчитать"},
            .clear = {"Button76", "&Очистить"},
            .noSelectionText = "Нет выбора",
            .labels = kLabels,
            .places = kPlaces,
            .tabOrder = kTabOrder,
            // Item 0 keeps the figure shown.
            .readOut = OuterDiameter({
                .caption = "Label229",
                .figure = "Label231",
                .unit = "Label230",
                .start = "0.0",
                .figures = kCastIronSocketOuterDiameters,
            }),
        },
    .second = {"ComboBox51", "Не выбрано", "Label220", "Толщина стенки"},
    .secondStartItem = nullptr,
    .grid = kCastIronSocketPipes,
    .rule = pages::rules::PairOrKeep,
    .refill = {.reset = pages::TextReset("Не выбрано")},
    .secondChange = pages::ListChange::ClearResult,
    .clear = {pages::IndexReset, pages::IndexReset},
};

class CastIronPipePage : public pages::TwoKeyPage {
public:
    using TwoKeyPage::TwoKeyPage;

protected:
    void buildLeading() override {
        QStringList kinds;
        for (const Kind& k : kKinds) kinds << U(k.item);
        RadioGroup37 = new platform::TRadioGroup(QStringLiteral("RadioGroup37"), U("Труба чугунная"), kinds, this);
        RadioGroup37->onClick = [this] { RadioGroup37Click(); };
    }
    void buildExtras() override {
        first_->emptyItems();
        for (const char* item : kStartBores) first_->appendItem(U(item));
    }
    calc::TMassGrid grid() const override { return kind().grid; }
    std::span<const char* const> readOutFigures() const override {
        return kind().outerDiameter ? page_.readOut.figures : std::span<const char* const>{};
    }
    QString statusTitle() const override { return U(kind().statusTitle); }

private:
    const Kind& kind() const {
        // Before the page is built there is no group yet: kind 0, as at start.
        return kKinds[static_cast<std::size_t>(RadioGroup37 ? RadioGroup37->itemIndex() : 0)];
    }

    void RadioGroup37Click() {
        first_->setText(U("Не выбрано"));
        second_->setText(U("Не выбрано"));
        if (shell_.status) shell_.status->setSimpleText(statusTitle());
        ShowReadOut(kind().outerDiameter);
        if (kind().outerDiameter) ResetFigure();
        first_->emptyItems();
        first_->appendItem(U("Нет выбора"));
        for (const calc::TGridRow& row : grid()) first_->appendItem(U(row.item));
    }

    platform::TRadioGroup* RadioGroup37 = nullptr;
};

}  // namespace

const pages::PageDescription kCastIronPipePage = pages::Describe<CastIronPipePage, kDecl>();

}  // namespace pipes
