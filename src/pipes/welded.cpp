// Electric-welded pipes by outer diameter and wall: spiral seam and straight seam.
// The straight-seam page is the shared welded page; the spiral one adds its keep
// box, which Clear unticks.
#include "pipes/pipe_tables.h"
#include "pipes/pipes.h"
#include "platform/text.h"

namespace pipes {

namespace {

using platform::U;

// What the two welded pages name apart; all else they share.
struct WeldedNames {
    const char* page;
    const char* statusTitle;
    const char* mode;
    const char* diameters;
    const char* diametersLabel;
    const char* walls;
    const char* wallsLabel;
    pages::QuantityDecl quantity;
    pages::ResultDecl result;
    const char* calculate;
    const char* clear;
    calc::TMassGrid grid;
    // The spans only refer to their arrays, so they are given namespace-scope constants, which
    // last as long as the program.
    std::span<const pages::LabelDecl> labels;
    std::span<const pages::Place> places;
    std::span<const char* const> tabOrder;
    // The straight-seam page keeps this default and the next; the spiral page replaces both,
    // because its keep box has a say in what a new wall resets.
    pages::ListChange wallChange = pages::ListChange::ResetInputs;
    pages::OwnHandler wallHandler = pages::OwnHandler::None;
};

// A new diameter starts the quantity and the result over; so does a new wall,
// unless the page says otherwise.
constexpr pages::TwoKeyDecl WeldedTwoKey(const WeldedNames& n) {
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // entry has to go in at its field's position, not simply at the end.
    return {
        .page =
            {
                .name = n.page,
                .statusTitle = n.statusTitle,
                .list = {n.diameters, "Не выбрано", n.diametersLabel, "Наружний диаметр"},
                .mode = {n.mode},
                .quantity = n.quantity,
                .result = n.result,
                .calculate = {n.calculate, "&Расчитать"},
                .clear = {n.clear, "&Очистить"},
                .noSelectionText = "Нет выбора",
                .labels = n.labels,
                .places = n.places,
                .tabOrder = n.tabOrder,
            },
        .second = {n.walls, "Не выбрано", n.wallsLabel, "Толщина стенки"},
        .grid = n.grid,
        .rule = pages::rules::PairOrKeep,
        .refill = {.reset = pages::IndexReset},
        .listChange = pages::ListChange::ResetInputs,
        .secondChange = n.wallChange,
        .secondHandler = n.wallHandler,
        .clear = {pages::IndexReset, pages::IndexReset},
        .noFirst = {.handled = true, .second = pages::IndexReset, .warns = true},
    };
}

// ---- Spiral seam

constexpr pages::LabelDecl kSpiralLabels[] = {{"Label204", "мм."}, {"Label205", "мм."}};

// Widgets inside the result frame are placed relative to it, not to the page. CheckBox2 at (120,
// 16) in GroupBox36 at (16, 216) therefore lands at (136, 232) on the page.
constexpr pages::Place kSpiralPlaces[] = {
    {"RadioGroup35", {16, 16, 321, 105}}, {"Label202", {24, 128, 97, 13}},     {"ComboBox46", {24, 144, 97, 21}},
    {"Label204", {128, 152, 16, 13}},     {"Label203", {208, 128, 83, 13}},    {"ComboBox47", {208, 144, 89, 21}},
    {"Label205", {304, 152, 16, 13}},     {"Label206", {152, 168, 36, 13}},    {"Edit70", {136, 184, 65, 21}},
    {"Label207", {208, 192, 32, 13}},     {"GroupBox36", {16, 216, 321, 105}}, {"Label208", {16, 32, 34, 13}},
    {"Edit71", {16, 64, 121, 21}},        {"Label209", {152, 72, 61, 13}},     {"CheckBox2", {120, 16, 193, 17}},
    {"Button71", {160, 336, 75, 25}},     {"Button72", {248, 336, 75, 25}},
};

// CheckBox2 is not in this list: the page class makes it itself, as a child of the result frame.
constexpr const char* kSpiralTabOrder[] = {"RadioGroup35", "ComboBox46", "ComboBox47", "Edit70",
                                           "GroupBox36",   "Button71",   "Button72"};

// wallChange and wallHandler belong together. ClearResult leaves the quantity alone on a new wall,
// so that ComboBox47Change can decide about it; with the default ResetInputs the quantity would
// start over whether or not the box is ticked.
const pages::TwoKeyDecl kSpiral = WeldedTwoKey({
    .page = "abcPage36",
    .statusTitle = "Текущий расчет: Труба электросварная со спиральным швом",
    .mode = "RadioGroup35",
    .diameters = "ComboBox46",
    .diametersLabel = "Label202",
    .walls = "ComboBox47",
    .wallsLabel = "Label203",
    .quantity = {"Edit70", "Label206", "Label207"},
    .result = {"Edit71", "Label208", "Label209", "GroupBox36"},
    .calculate = "Button71",
    .clear = "Button72",
    .grid = kSpiralSeamPipes,
    .labels = kSpiralLabels,
    .places = kSpiralPlaces,
    .tabOrder = kSpiralTabOrder,
    .wallChange = pages::ListChange::ClearResult,
    .wallHandler = pages::OwnHandler::OnChange,
});

// ---- Straight seam

constexpr pages::LabelDecl kStraightLabels[] = {{"Label214", "мм."}, {"Label215", "мм."}};

// The page's places.
constexpr pages::Place kStraightPlaces[] = {
    {"RadioGroup36", {16, 16, 321, 105}}, {"Label216", {24, 128, 97, 13}},     {"ComboBox48", {24, 144, 97, 21}},
    {"Label214", {128, 152, 16, 13}},     {"Label217", {208, 128, 83, 13}},    {"ComboBox49", {208, 144, 89, 21}},
    {"Label215", {304, 152, 16, 13}},     {"Label213", {152, 168, 36, 13}},    {"Edit73", {136, 184, 65, 21}},
    {"Label212", {208, 192, 32, 13}},     {"GroupBox37", {16, 216, 321, 105}}, {"Label210", {16, 32, 34, 13}},
    {"Edit72", {16, 64, 121, 21}},        {"Label211", {152, 72, 61, 13}},     {"Button74", {160, 336, 75, 25}},
    {"Button73", {248, 336, 75, 25}},
};

// From the buttons up to the mode group.
constexpr const char* kStraightTabOrder[] = {"Button73",   "Button74",   "GroupBox37",  "Edit73",
                                             "ComboBox48", "ComboBox49", "RadioGroup36"};

// The button numbers run the other way round from the spiral page: here the higher one, Button74,
// calculates and Button73 clears. Swapping them to match would also exchange their places and tab
// positions.
const pages::TwoKeyDecl kStraight = WeldedTwoKey({
    .page = "abcPage37",
    .statusTitle = "Текущий расчет: Труба элетросварная прямошовная",
    .mode = "RadioGroup36",
    .diameters = "ComboBox48",
    .diametersLabel = "Label216",
    .walls = "ComboBox49",
    .wallsLabel = "Label217",
    .quantity = {"Edit73", "Label213", "Label212"},
    .result = {"Edit72", "Label210", "Label211", "GroupBox37"},
    .calculate = "Button74",
    .clear = "Button73",
    .grid = kStraightSeamPipes,
    .labels = kStraightLabels,
    .places = kStraightPlaces,
    .tabOrder = kStraightTabOrder,
});

// The keep box spares the quantity when another wall is chosen, and only then.
class SpiralSeamPipePage : public pages::TwoKeyPage {
public:
    using TwoKeyPage::TwoKeyPage;

protected:
    void buildExtras() override {
        // The parent is the result frame, which must exist by now; as its child the box is deleted
        // along with it.
        CheckBox2 =
            new platform::TCheckBox(QStringLiteral("CheckBox2"), U("Не изменять условия расчета"), resultFrame_);
    }
    // Takes effect through the OnChange wall handler set in kSpiral.
    void SecondHandler() override { ComboBox47Change(); }
    void Clear() override { Button72Click(); }

private:
    void ComboBox47Change() {
        // With 12 entered, choosing another wall puts the quantity back to 1 when the box is
        // unticked and leaves 12 when it is ticked. The result is not touched here; the
        // ClearResult setting deals with it.
        if (!CheckBox2->isChecked()) quantity_->write(QStringLiteral("1"));
    }
    void Button72Click() {
        // The qualified name matters: a plain Clear() would call this class's override, which
        // leads straight back here, and recurse without end.
        TwoKeyPage::Clear();
        CheckBox2->setChecked(false);
    }

    // Null until buildExtras() has run. The wall handler and Clear use it without a check, so they
    // rely on that having happened first.
    platform::TCheckBox* CheckBox2 = nullptr;
};

}  // namespace

const pages::PageDescription kSpiralSeamPipePage = pages::Describe<SpiralSeamPipePage, kSpiral>();
// The shared page class is used directly: this page has no keep box and no wall handler, so its
// declaration says all that sets it apart.
const pages::PageDescription kStraightSeamPipePage = pages::Describe<pages::TwoKeyPage, kStraight>();

}  // namespace pipes
