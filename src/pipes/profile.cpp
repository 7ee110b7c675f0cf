// Square and rectangular profile pipes by outer size and wall. By mass the
// quantity is in tonnes and the stored inverse is metres per tonne.
// Clear empties the wall list. The scrolling banner waits hidden for its button,
// which stays hidden too, so neither is ever seen; a click on the banner would
// hide it again.
#include <QPainter>

#include "pipes/pipe_tables.h"
#include "pipes/pipes.h"
#include "platform/scrollinglabel.h"
#include "platform/speedbutton.h"
#include "platform/text.h"

namespace pipes {

namespace {

using platform::U;

// The unit is part of each caption; the result caption's leading blanks centre it
// over the field.
constexpr pages::ModeCaptions kTonneCaptions = {{
    {"Длина, в метрах", "", "Масса, в килограммах", ""},
    {"Масса, в тоннах", "", "    Длина, в метрах", ""},
}};

// Both pages use this when no size is chosen; its placeholder is the text that the wall list also
// starts with and is refilled with, so the three strings change together.
constexpr pages::NoFirstKey kWarnAndShowNoWall = {
    .handled = true, .second = pages::TextReset("Не выбрано"), .warns = true};

// The page's scrolling banner and the button that starts it.
struct Banner {
    // These are object names that must also stand in the page's places list, or the two widgets
    // get no position of their own.
    const char* name;
    const char* text;
    const char* button;
};

// What the two profile pages name apart; all else they share.
struct ProfileNames {
    // The designated initialisers of kSquare and kRectangular must follow this field order, so
    // moving a field here means moving it in both.
    const char* page;
    const char* statusTitle;
    const char* mode;
    pages::ListDecl sizes;
    const char* walls;
    const char* wallsLabel;
    const char* quantity;
    const char* quantityCaption;
    const char* result;
    const char* resultCaption;
    const char* frame;
    const char* calculate;
    const char* clear;
    calc::TMassGrid grid;
    // Both spans only view their arrays, which therefore need static storage, as the
    // namespace-scope arrays below have.
    std::span<const pages::Place> places;
    std::span<const char* const> tabOrder;
};

// Builds one declaration from the names that differ. The argument is a temporary that dies with
// the initialiser, but the strings and the places and tab-order arrays behind it are static, so
// the result may keep pointing at them.
constexpr pages::TwoKeyDecl ProfileTwoKey(const ProfileNames& n) {
    return {
        .page =
            {
                .name = n.page,
                .statusTitle = n.statusTitle,
                .list = n.sizes,
                .mode = {n.mode, "Условия расчета", {"Расчет массы по длине", "Расчет длины по массе"}},
                .quantity = {n.quantity, n.quantityCaption, nullptr},
                .result = {n.result, n.resultCaption, nullptr, n.frame, "Итоги расчета"},
                .calculate = {n.calculate, "Расчитать"},
                .clear = {n.clear, "Очистить"},
                .noSelectionText = "Нет выбора",
                .captions = &kTonneCaptions,
                .places = n.places,
                .tabOrder = n.tabOrder,
            },
        .second = {n.walls, "Не выбрано", n.wallsLabel, "Толщина стенки, мм"},
        .secondStartItem = nullptr,
        .grid = n.grid,
        .rule = pages::rules::PairOrKeep,
        .refill = {.reset = pages::TextReset("Не выбрано")},
        .secondChange = pages::ListChange::ClearResult,
        .clear = {pages::IndexReset, pages::EmptyReset("Не выбрано")},
        .noFirst = kWarnAndShowNoWall,
    };
}

// ---- Square

constexpr pages::Place kSquarePlaces[] = {
    {"RadioGroup40", {16, 16, 321, 81}}, {"Label233", {24, 112, 105, 13}},          {"ComboBox54", {24, 128, 105, 21}},
    {"Label234", {216, 112, 102, 13}},   {"ComboBox55", {216, 128, 105, 21}},       {"Label239", {128, 160, 84, 13}},
    {"Edit78", {112, 176, 113, 21}},     {"GroupBox40", {16, 232, 321, 73}},        {"Label240", {96, 16, 111, 13}},
    {"Edit79", {96, 32, 113, 21}},       {"BUScrollingLabel2", {16, 312, 321, 13}}, {"SpeedButton1", {16, 336, 23, 22}},
    {"Button79", {176, 336, 75, 25}},    {"Button80", {256, 336, 75, 25}},
};

// The result frame comes before the quantity.
constexpr const char* kSquareTabOrder[] = {"RadioGroup40", "ComboBox54", "ComboBox55", "GroupBox40",
                                           "Edit78",       "Button79",   "Button80"};

// Goes to pages::Describe as a template argument at the end of the file, which needs an object
// with static storage duration; it cannot become a local.
const pages::TwoKeyDecl kSquare = ProfileTwoKey({
    .page = "abcPage40",
    .statusTitle = "Текущий расчет: Трубы профильные стальные квадратные. ГОСТ 8639-82   ",
    .mode = "RadioGroup40",
    .sizes = {"ComboBox54", "Не выбрано", "Label233", "Наружний размер,мм"},
    .walls = "ComboBox55",
    .wallsLabel = "Label234",
    .quantity = "Edit78",
    .quantityCaption = "Label239",
    .result = "Edit79",
    .resultCaption = "Label240",
    .frame = "GroupBox40",
    .calculate = "Button79",
    .clear = "Button80",
    .grid = kSquareProfilePipes,
    .places = kSquarePlaces,
    .tabOrder = kSquareTabOrder,
});
constexpr Banner kSquareBanner = {
    .name = "BUScrollingLabel2",
    .text = "Трубы профильные стальные квадратные. ГОСТ 8639-82   ",
    .button = "SpeedButton1",
};

// ---- Rectangular

constexpr pages::Place kRectangularPlaces[] = {
    {"RadioGroup41", {16, 16, 321, 81}}, {"Label246", {16, 112, 113, 13}},          {"ComboBox56", {16, 128, 113, 21}},
    {"Label247", {224, 112, 102, 13}},   {"ComboBox57", {224, 128, 105, 21}},       {"Label248", {128, 160, 84, 13}},
    {"Edit80", {112, 176, 113, 21}},     {"GroupBox41", {16, 232, 321, 73}},        {"Label249", {96, 16, 111, 13}},
    {"Edit81", {96, 32, 113, 21}},       {"BUScrollingLabel1", {16, 312, 321, 13}}, {"SpeedButton2", {16, 336, 23, 22}},
    {"Button81", {176, 336, 75, 25}},    {"Button82", {256, 336, 75, 25}},
};

// Here the quantity precedes the result frame, the reverse of the square page, so the two orders
// cannot be derived from each other by changing the control numbers.
constexpr const char* kRectangularTabOrder[] = {"RadioGroup41", "ComboBox56", "ComboBox57", "Edit80",
                                                "GroupBox41",   "Button81",   "Button82"};

const pages::TwoKeyDecl kRectangular = ProfileTwoKey({
    .page = "abcPage41",
    .statusTitle = "Текущий расчет: Трубы профильные стальные прямоугольные. ГОСТ 8645-68",
    .mode = "RadioGroup41",
    .sizes = {"ComboBox56", "Не выбрано", "Label246", "Наружние размеры,мм"},
    .walls = "ComboBox57",
    .wallsLabel = "Label247",
    .quantity = "Edit80",
    .quantityCaption = "Label248",
    .result = "Edit81",
    .resultCaption = "Label249",
    .frame = "GroupBox41",
    .calculate = "Button81",
    .clear = "Button82",
    .grid = kRectangularProfilePipes,
    .places = kRectangularPlaces,
    .tabOrder = kRectangularTabOrder,
});
// The number suffixes cross over between the pages: label 1 goes with button 2 here, while the
// square page pairs label 2 with button 1. The places lists follow the same pairing.
constexpr Banner kRectangularBanner = {
    .name = "BUScrollingLabel1",
    .text = "Трубы профильные стальные прямоугольные. ГОСТ 8645-68   ",
    .button = "SpeedButton2",
};

// A red question mark on a yellow disc, and its grey form for the disabled state.
QPixmap QuestionGlyphs() {
    // The strip is 32 x 16, one square cell per state. QPixmap needs a running GUI application, so
    // the strip is painted while a page is being built and not during static initialisation.
    constexpr int kSide = 16;
    QPixmap strip(2 * kSide, kSide);
    // A new QPixmap has undefined content; without this the corners around the discs would show
    // it.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(platform::kFallbackFamily);
    // A pixel size keeps the mark inside its 14-pixel cell whatever the screen's DPI; a point size
    // would grow with it.
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    // In both arrays index 0 is the normal glyph and index 1 the disabled one, which is also their
    // left-to-right order in the strip.
    const QColor discs[2] = {QColor(0xff, 0xd8, 0x00), QColor(0xc8, 0xc8, 0xc8)};
    const QColor marks[2] = {QColor(0xd0, 0x00, 0x00), QColor(0x80, 0x80, 0x80)};
    for (int i = 0; i < 2; ++i) {
        // The one-pixel inset keeps the outline and its smoothing inside the glyph's own cell: the
        // discs span x from 1 to 15 and from 17 to 31, clear of the border at 16.
        const QRectF cell(i * kSide + 1, 1, kSide - 2, kSide - 2);
        p.setPen(marks[i].darker(120));
        p.setBrush(discs[i]);
        p.drawEllipse(cell);
        // Text is drawn with the pen, so the darker outline colour has to be replaced before the
        // mark is drawn.
        p.setPen(marks[i]);
        p.drawText(cell, Qt::AlignCenter, QStringLiteral("?"));
    }
    return strip;
}

// Adds a banner and a button to the two-key page and joins them by their click handlers: the
// button shows and starts the banner, the banner hides and stops itself.
class ProfilePipePage : public pages::TwoKeyPage {
public:
    // Keeps a reference to the banner names and creates no widgets yet; the names must outlive the
    // page, so a temporary must not be passed.
    ProfilePipePage(const pages::TwoKeyDecl& decl, const Banner& banner, pages::Shell shell)
        : TwoKeyPage(decl, shell), names_(banner) {}

protected:
    void buildExtras() override {
        // The banner is made before the button because the button's handler uses it. Both get the
        // page as parent, and Qt deletes children with their parent, so nothing is deleted here.
        banner_ = new platform::TBUScrollingLabel(U(names_.name), U(names_.text), this);
        banner_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        banner_->setCursor(Qt::PointingHandCursor);
        banner_->setToolTip(U("Отключить данные по ГОСТ"));
        // Reads the tip back, so it must follow setToolTip or the status tip would be empty.
        banner_->setStatusTip(banner_->toolTip());
        banner_->setScrollInterval(150);
        banner_->setScrollDirection(platform::TBUScrollingLabel::sdRightToLeft);
        // Qt shows child widgets along with their parent unless they were hidden explicitly, so
        // this has to be said before the page appears.
        banner_->setVisible(false);
        banner_->onClick = [this] { BannerClick(); };

        button_ = new platform::TSpeedButton(U(names_.button), this);
        // The count must match the number of cells QuestionGlyphs paints.
        button_->setGlyph(QuestionGlyphs(), 2);
        button_->setVisible(false);
        button_->onClick = [this] { SpeedButtonClick(); };
    }

private:
    // SpeedButton1Click and SpeedButton2Click.
    void SpeedButtonClick() {
        banner_->setVisible(true);
        banner_->setScrolling(true);
    }
    // BUScrollingLabel2Click and BUScrollingLabel1Click.
    void BannerClick() {
        // This runs from the banner's own click; hiding does not destroy the widget, so the next
        // call still has a live object.
        banner_->setVisible(false);
        banner_->setScrolling(false);
    }

    const Banner& names_;
    // Null until buildExtras runs; the handlers that use it are installed only after it is set.
    platform::TBUScrollingLabel* banner_ = nullptr;
    platform::TSpeedButton* button_ = nullptr;
};

}  // namespace

// Class, declaration and banner are bound at compile time, so a mismatched pair, such as kSquare
// with kRectangularBanner, would still compile.
const pages::PageDescription kSquareProfilePipePage = pages::Describe<ProfilePipePage, kSquare, kSquareBanner>();
const pages::PageDescription kRectangularProfilePipePage =
    pages::Describe<ProfilePipePage, kRectangular, kRectangularBanner>();

}  // namespace pipes
