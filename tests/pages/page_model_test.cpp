// The generic pages' shared algorithms, on small pages declared here: the caption
// swap, Clear's resets, the dependent-list refill and Calculate's dispatch on the
// page's rule. Each case differs from the others in one choice of its declaration.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/quantity.h"
#include "pages/calcpage.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "support/driver.h"

namespace {

using pages::Outcome;
using platform::U;

constexpr calc::TMassRow kRows[] = {{"A", 2.0L, 0.5L}, {"B", 4.0L, 0.25L}};
constexpr calc::TMassRow kCellsOfA[] = {{"a1", 3.0L, 0.5L}, {"a2", 5.0L, 0.2L}};
constexpr calc::TMassRow kCellsOfB[] = {{"b1", 8.0L, 0.125L}};
constexpr calc::TGridRow kGrid[] = {{"A", kCellsOfA}, {"B", kCellsOfB}};

constexpr pages::ModeCaptions kCaptions = {{
    {"q0", "qu0", "r0", "ru0"},
    {"q1", "qu1", "r1", "ru1"},
}};

constexpr pages::PageDecl kPage = {
    .name = "TestPage",
    .statusTitle = "test",
    .list = {"List1", "start", "ListLabel1", "list:"},
    .mode = {"Mode1"},
    .quantity = {"Quantity1", "QuantityCaption1", "QuantityUnit1"},
    .result = {"Result1", "ResultCaption1", "ResultUnit1", "Frame1"},
    .calculate = {"Calculate1", "&Calculate"},
    .clear = {"Clear1", "&Clear"},
    .noSelectionText = "none",
    .noSelectionItem = "-",
    .captions = &kCaptions,
};

pages::OneKeyDecl OneKey(pages::ListReset clear, pages::ListChange change = pages::ListChange::Nothing) {
    return {.page = kPage, .table = kRows, .missing = Outcome::Nothing, .clearList = clear, .listChange = change};
}

// The page in a window of its own, driven through real events.
class PageModel : public ::testing::Test {
protected:
    void SetUp() override { separator.set(U','); }
    void TearDown() override {
        ui.reset();
        window.reset();
        QApplication::processEvents();
    }

    template <class Page, class Decl>
    void show(const Decl& decl) {
        window = std::make_unique<QWidget>();
        window->resize(353, 377);
        auto* page = new Page(decl, pages::Shell{.separator = &separator});
        page->setParent(window.get());
        page->resize(353, 377);
        page->ensureBuilt();
        page->show();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ui = std::make_unique<test::Driver>(window.get());
    }

    QString calculate(const char* quantity = "1") {
        ui->type("Quantity1", U(quantity));
        ui->click("Calculate1");
        return ui->text("Result1");
    }

    platform::Separator separator;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<test::Driver> ui;
};

// Quantities are read and results written with the separator the page is given,
// as it stands at each Calculate: a locale change reaches a page already built.
TEST_F(PageModel, CalculateFollowsTheSeparatorItIsGiven) {
    const pages::OneKeyDecl decl = OneKey(pages::NoReset);
    show<pages::OneKeyPage>(decl);
    ui->pick("List1", U("A"));
    ui->choose("Mode1", 1);
    for (const char* point : {",", "."}) {
        SCOPED_TRACE(point);
        separator.set(U(point).front().unicode());
        EXPECT_EQ(calculate((std::string("5") + point + "5").c_str()), U("2") + U(point) + U("75"));
    }
    const char32_t system = platform::Separator().value();
    separator.set(system == U',' ? U'.' : U',');
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(calculate("3"), U("1") + QString::fromUcs4(&system, 1) + U("5"));
}

// The captions follow the mode each time, however often it switches: they are
// set from the mode, not exchanged.
TEST_F(PageModel, CaptionsFollowTheMode) {
    const pages::OneKeyDecl decl = OneKey(pages::NoReset);
    show<pages::OneKeyPage>(decl);
    auto expect = [&](int mode) {
        const char* const names[] = {"QuantityCaption1", "QuantityUnit1", "ResultCaption1", "ResultUnit1"};
        const pages::ModeTexts& t = kCaptions[static_cast<std::size_t>(mode)];
        const char* const texts[] = {t.quantityCaption, t.quantityUnit, t.resultCaption, t.resultUnit};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ui->text(names[i]), U(texts[i])) << names[i] << " in mode " << mode;
    };
    expect(0);
    for (int mode : {1, 0, 1, 0}) {
        ui->choose("Mode1", mode);
        expect(mode);
    }
}

// Clear resets the quantity to 1 and empties the result; the list by its text
// only (the row stays chosen and still computes), to item 0, or not at all.
TEST_F(PageModel, ClearResetsTheListAsDeclared) {
    const struct {
        const char* name;
        pages::ListReset reset;
        const char* text;  // the list's text after Clear
        int index;
        const char* then;  // what Calculate writes next
    } cases[] = {
        {"text", pages::TextReset("cleared"), "cleared", 2, "4"},
        {"index", pages::IndexReset, "-", 0, "none"},
        {"none", pages::NoReset, "B", 2, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const pages::OneKeyDecl decl = OneKey(c.reset);
        show<pages::OneKeyPage>(decl);
        ui->pick("List1", U("B"));
        ASSERT_EQ(calculate("3"), "12");
        ui->click("Clear1");
        EXPECT_EQ(ui->text("List1"), U(c.text));
        EXPECT_EQ(ui->itemIndex("List1"), c.index);
        EXPECT_EQ(ui->text("Quantity1"), "1");
        EXPECT_EQ(ui->text("Result1"), "");
        ui->click("Calculate1");
        EXPECT_EQ(ui->text("Result1"), U(c.then));
    }
}

// A mode switch runs Clear: the chosen row stays and computes in the new mode.
TEST_F(PageModel, ModeSwitchClearsAndKeepsTheRow) {
    const pages::OneKeyDecl decl = OneKey(pages::TextReset("cleared"));
    show<pages::OneKeyPage>(decl);
    ui->pick("List1", U("A"));
    calculate("3");
    ui->choose("Mode1", 1);
    EXPECT_EQ(ui->text("List1"), U("cleared"));
    EXPECT_EQ(ui->text("Quantity1"), "1");
    EXPECT_EQ(ui->text("Result1"), "");
    EXPECT_EQ(calculate("3"), "1,5");
}

// A pick of another row resets what the page declares, and nothing else.
TEST_F(PageModel, ListChangeResetsAsDeclared) {
    const struct {
        const char* name;
        pages::ListChange change;
        const char* quantity;
        const char* result;
    } cases[] = {
        {"nothing", pages::ListChange::Nothing, "3", "6"},
        {"inputs", pages::ListChange::ResetInputs, "1", ""},
        {"result", pages::ListChange::ClearResult, "3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const pages::OneKeyDecl decl = OneKey(pages::NoReset, c.change);
        show<pages::OneKeyPage>(decl);
        ui->pick("List1", U("A"));
        ASSERT_EQ(calculate("3"), "6");
        ui->pick("List1", U("B"));
        EXPECT_EQ(ui->text("Quantity1"), U(c.quantity));
        EXPECT_EQ(ui->text("Result1"), U(c.result));
    }
}

// The read-out shows the picked row's figure; typing keeps it, item 0 puts the
// start figure back where the page declares so, and Clear always does.
TEST_F(PageModel, ReadOutShowsTheRowsFigure) {
    constexpr const char* kFigures[] = {"f1", "f2"};
    for (const bool noKeyShowsStart : {true, false}) {
        SCOPED_TRACE(noKeyShowsStart ? "item 0 shows the start" : "item 0 keeps the figure");
        pages::OneKeyDecl decl = OneKey(pages::NoReset);
        decl.page.readOut = {
            .caption = {"ReadOutCaption1", "figure:"},
            .figure = {"ReadOut1", "0"},
            .unit = {"ReadOutUnit1", "mm"},
            .figures = kFigures,
            .noKeyShowsStart = noKeyShowsStart,
        };
        show<pages::OneKeyPage>(decl);
        EXPECT_EQ(ui->text("ReadOutCaption1"), U("figure:"));
        EXPECT_EQ(ui->text("ReadOutUnit1"), U("mm"));
        EXPECT_EQ(ui->text("ReadOut1"), "0");
        ui->pick("List1", U("B"));
        EXPECT_EQ(ui->text("ReadOut1"), "f2");
        ui->type("List1", "A");
        EXPECT_EQ(ui->text("ReadOut1"), "f2");
        ui->pick("List1", U("-"));
        EXPECT_EQ(ui->text("ReadOut1"), noKeyShowsStart ? "0" : "f2");
        ui->pick("List1", U("A"));
        ui->click("Clear1");
        EXPECT_EQ(ui->text("ReadOut1"), "0");
    }
}

// ---- Two keys

// What the rule was asked, and what it answers.
struct RuleProbe {
    int first = -2;
    int second = -2;
    int calls = 0;
    Outcome answer = Outcome::Compute;
};
RuleProbe probe;

Outcome Probe(int first, int second, calc::TMassGrid) {
    probe.first = first;
    probe.second = second;
    ++probe.calls;
    return probe.answer;
}

pages::TwoKeyDecl TwoKey() {
    return {
        .page = kPage,
        .second = {"List2", "start2", "ListLabel2", "second:"},
        .grid = kGrid,
        .rule = Probe,
        .clear = {pages::NoReset, pages::NoReset},
    };
}

class TwoKeyModel : public PageModel {
protected:
    void SetUp() override {
        PageModel::SetUp();
        probe = {};
    }
};

// Calculate asks the rule with the lists' indexes and does what it answers; a
// product needs a pair the grid holds, else the result keeps its text.
TEST_F(TwoKeyModel, CalculateDoesWhatTheRuleAnswers) {
    const pages::TwoKeyDecl decl = TwoKey();
    show<pages::TwoKeyPage>(decl);
    const struct {
        const char* second;  // nullptr: typed, so nothing is selected
        Outcome answer;
        int index;
        const char* result;
    } cases[] = {
        {"a2", Outcome::Compute, 2, "15"},      {"a2", Outcome::NoSelection, 2, "none"},
        {"a2", Outcome::Nothing, 2, "old"},     {"Нет выбора", Outcome::Compute, 0, "old"},
        {nullptr, Outcome::Compute, -1, "old"}, {nullptr, Outcome::NoSelection, -1, "none"},
    };
    ui->pick("List1", U("A"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.second ? c.second : "typed") + " answer " + std::to_string(int(c.answer)));
        if (c.second) ui->pick("List2", U(c.second));
        else ui->type("List2", "x");
        ui->type("Quantity1", "3");
        ui->find<QLineEdit>("Result1")->setText("old");
        probe.answer = c.answer;
        const int calls = probe.calls;
        ui->click("Calculate1");
        EXPECT_EQ(probe.calls, calls + 1);
        EXPECT_EQ(probe.first, 1);
        EXPECT_EQ(probe.second, c.index);
        EXPECT_EQ(ui->text("Result1"), U(c.result));
    }
}

// With the first list at item 0 a page that handles it itself never asks the
// rule: it resets the dependent list and writes the no-selection text.
TEST_F(TwoKeyModel, NoFirstKeyBypassesTheRule) {
    pages::TwoKeyDecl decl = TwoKey();
    decl.noFirst = {.handled = true, .second = pages::TextReset("reset")};
    probe.answer = Outcome::Nothing;
    show<pages::TwoKeyPage>(decl);
    ui->pick("List1", U("-"));
    ui->type("Quantity1", "abc");
    ui->click("Calculate1");
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(ui->text("List2"), U("reset"));
    EXPECT_EQ(ui->text("Result1"), U("none"));
    // A first key chosen, the rule decides again.
    ui->pick("List1", U("B"));
    ui->pick("List2", U("b1"));
    ui->click("Calculate1");
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.first, 2);
    EXPECT_EQ(probe.second, 1);
}

// The refill: the dependent list gets its no-selection item and the first key's
// sizes, nothing selected, its shown text kept.
TEST_F(TwoKeyModel, RefillOffersTheFirstKeysSizes) {
    const pages::TwoKeyDecl decl = TwoKey();
    show<pages::TwoKeyPage>(decl);
    EXPECT_EQ(ui->items("List2"), QStringList{U("Не выбрано")});
    ui->pick("List1", U("A"));
    EXPECT_EQ(ui->items("List2"), (QStringList{U("Нет выбора"), "a1", "a2"}));
    EXPECT_EQ(ui->itemIndex("List2"), -1);
    ui->pick("List2", U("a2"));
    ui->pick("List1", U("B"));
    EXPECT_EQ(ui->items("List2"), (QStringList{U("Нет выбора"), "b1"}));
    EXPECT_EQ(ui->itemIndex("List2"), -1);
    EXPECT_EQ(ui->text("List2"), "a2");
    // Typing selects no first key: the sizes stay.
    ui->type("List1", "A");
    EXPECT_EQ(ui->items("List2"), (QStringList{U("Нет выбора"), "b1"}));
}

// The refill's own reset runs on every change of the first list, typing
// included, or on a pick only.
TEST_F(TwoKeyModel, RefillRunsOnAPickOrOnEveryChange) {
    const struct {
        const char* name;
        pages::Refill::On on;
        bool typingRefills;
    } cases[] = {
        {"change", pages::Refill::On::Change, true},
        {"click", pages::Refill::On::Click, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pages::TwoKeyDecl decl = TwoKey();
        decl.refill.on = c.on;
        decl.refill.reset = pages::TextReset("reset");
        show<pages::TwoKeyPage>(decl);
        ui->pick("List1", U("A"));
        EXPECT_EQ(ui->text("List2"), U("reset"));
        ui->pick("List2", U("a1"));
        ASSERT_EQ(calculate("2"), "6");
        ui->type("List1", "A");
        EXPECT_EQ(ui->text("List2"), U(c.typingRefills ? "reset" : "a1"));
        EXPECT_EQ(ui->text("Result1"), "6");
    }
}

// Which choices of the first list give the dependent list new items: a row,
// also item 0, every change, or none, the list being fixed from the start.
TEST_F(TwoKeyModel, RefillFillsAsDeclared) {
    const QStringList none{U("Нет выбора")};
    const QStringList ofA{U("Нет выбора"), "a1", "a2"};
    const QStringList ofB{U("Нет выбора"), "b1"};
    const QStringList fixed{U("Не выбрано"), "a1", "a2"};
    const struct {
        const char* name;
        pages::Fill fill;
        QStringList start, afterB, afterItem0, afterATyped;  // each after the one before
    } cases[] = {
        {"row", pages::Fill::Row, {U("Не выбрано")}, ofB, ofB, ofA},
        {"row or item 0", pages::Fill::RowOrNoKey, {U("Не выбрано")}, ofB, none, ofA},
        {"always", pages::Fill::Always, {U("Не выбрано")}, ofB, none, none},
        {"fixed", pages::Fill::Fixed, fixed, fixed, fixed, fixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pages::TwoKeyDecl decl = TwoKey();
        decl.refill.fill = c.fill;
        show<pages::TwoKeyPage>(decl);
        EXPECT_EQ(ui->items("List2"), c.start);
        ui->pick("List1", U("B"));
        EXPECT_EQ(ui->items("List2"), c.afterB);
        ui->pick("List1", U("-"));
        EXPECT_EQ(ui->items("List2"), c.afterItem0);
        ui->pick("List1", U("A"));
        ui->type("List1", "x");
        EXPECT_EQ(ui->items("List2"), c.afterATyped);
    }
}

// Every change of either list, typed or picked, resets what the page declares
// for that list; pressing Clear runs the page's Clear.
TEST_F(TwoKeyModel, ListChangesResetAsDeclared) {
    const struct {
        const char* name;
        pages::ListChange change;
        const char* quantity;
        const char* result;
        const char* first;  // the first list's text afterwards
    } cases[] = {
        {"nothing", pages::ListChange::Nothing, "3", "old", nullptr},
        {"inputs", pages::ListChange::ResetInputs, "1", "", nullptr},
        {"result", pages::ListChange::ClearResult, "3", "", nullptr},
        {"quantity", pages::ListChange::ResetQuantity, "1", "old", nullptr},
        {"clear", pages::ListChange::PressClear, "1", "", "cleared"},
    };
    for (const bool second : {false, true}) {
        for (const auto& c : cases) {
            for (const bool typed : {false, true}) {
                SCOPED_TRACE(std::string(second ? "second " : "first ") + c.name + (typed ? " typed" : " picked"));
                pages::TwoKeyDecl decl = TwoKey();
                (second ? decl.secondChange : decl.listChange) = c.change;
                decl.clear.first = pages::TextReset("cleared");
                show<pages::TwoKeyPage>(decl);
                ui->pick("List1", U("A"));
                ui->pick("List2", U("a1"));
                ui->type("Quantity1", "3");
                ui->find<QLineEdit>("Result1")->setText("old");
                const char* list = second ? "List2" : "List1";
                if (typed) ui->type(list, "x");
                else ui->pick(list, U(second ? "a2" : "B"));
                EXPECT_EQ(ui->text("Quantity1"), U(c.quantity));
                EXPECT_EQ(ui->text("Result1"), U(c.result));
                EXPECT_EQ(ui->text("List1"), U(c.first ? c.first : second ? "A" : typed ? "x" : "B"));
            }
        }
    }
}

// Clear empties a list where the page declares so, showing the given text.
TEST_F(TwoKeyModel, ClearCanEmptyTheDependentList) {
    pages::TwoKeyDecl decl = TwoKey();
    decl.clear.second = pages::EmptyReset("emptied");
    show<pages::TwoKeyPage>(decl);
    ui->pick("List1", U("A"));
    ui->pick("List2", U("a1"));
    ui->click("Clear1");
    EXPECT_EQ(ui->items("List2"), QStringList{});
    EXPECT_EQ(ui->text("List2"), U("emptied"));
    EXPECT_EQ(ui->itemIndex("List2"), -1);
}

// ---- The page's own handlers

// What a page's own handler saw: how often it ran, and the dependent list as
// the model had left it.
struct Seen {
    int first = 0;
    int second = 0;
    QStringList items;
};

class OwnHandlerPage : public pages::TwoKeyPage {
public:
    OwnHandlerPage(const pages::TwoKeyDecl& decl, pages::Shell shell, Seen& seen)
        : TwoKeyPage(decl, shell), seen_(seen) {}

protected:
    void ListHandler() override {
        ++seen_.first;
        seen_.items = second_->items();
    }
    void SecondHandler() override { ++seen_.second; }

private:
    Seen& seen_;
};

// The model calls a page's own handler on the event its declaration names, on
// no other, and after its own part: on a change the refill has already run.
TEST_F(TwoKeyModel, OwnHandlersRunWhenDeclared) {
    const struct {
        const char* name;
        pages::OwnHandler when;
        int afterPick, afterTyping;
    } cases[] = {
        {"none", pages::OwnHandler::None, 0, 0},
        {"change", pages::OwnHandler::OnChange, 1, 2},
        {"click", pages::OwnHandler::OnClick, 1, 1},
    };
    for (const bool second : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(second ? "second " : "first ") + c.name);
            pages::TwoKeyDecl decl = TwoKey();
            (second ? decl.secondHandler : decl.page.listHandler) = c.when;
            Seen seen;
            window = std::make_unique<QWidget>();
            auto* page = new OwnHandlerPage(decl, pages::Shell{.separator = &separator}, seen);
            page->setParent(window.get());
            page->ensureBuilt();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            ui = std::make_unique<test::Driver>(window.get());
            if (second) ui->pick("List1", U("A"));
            const char* list = second ? "List2" : "List1";
            ui->pick(list, second ? U("a1") : U("A"));
            EXPECT_EQ(second ? seen.second : seen.first, c.afterPick);
            ui->type(list, "x");
            EXPECT_EQ(second ? seen.second : seen.first, c.afterTyping);
            EXPECT_EQ(second ? seen.first : seen.second, 0);
            if (!second && c.when == pages::OwnHandler::OnChange) {
                EXPECT_EQ(seen.items, (QStringList{U("Нет выбора"), "a1", "a2"})) << "the refill runs first";
            }
        }
    }
}

// A page that declares a handler of its own it does not have fails at the event,
// naming the page and the list.
TEST_F(TwoKeyModel, ADeclaredHandlerThePageLacksIsAnError) {
    pages::TwoKeyDecl decl = TwoKey();
    decl.page.listHandler = pages::OwnHandler::OnClick;
    show<pages::TwoKeyPage>(decl);
    ui->expectBox();
    ui->pick("List1", U("A"));
    const auto seen = ui->boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.contains("TestPage") && seen[0].text.contains("List1")) << seen[0].text.toStdString();
}

// A page that assigns a handler the model wired fails its build, naming the
// page, the control and the event, whichever handler it replaces.
enum class Replaced { ListChange, ListClick, SecondChange, SecondClick, Calculate, Clear, Mode };

template <class Shape>
class ReplacingPage : public Shape {
public:
    template <class Decl>
    ReplacingPage(const Decl& decl, Replaced replaced) : Shape(decl, {}), replaced_(replaced) {}

protected:
    void buildExtras() override {
        const auto own = [] {};
        switch (replaced_) {
        case Replaced::ListChange: this->first_->onChange = own; break;
        case Replaced::ListClick: this->first_->onClick = own; break;
        case Replaced::Calculate: this->calculate_->onClick = own; break;
        case Replaced::Clear: this->clear_->onClick = own; break;
        case Replaced::Mode: this->mode_->onClick = own; break;
        case Replaced::SecondChange:
        case Replaced::SecondClick:
            if constexpr (std::is_same_v<Shape, pages::TwoKeyPage>)
                (replaced_ == Replaced::SecondChange ? this->second_->onChange : this->second_->onClick) = own;
            break;
        }
    }

private:
    Replaced replaced_;
};

template <class Shape, class Decl>
std::string BuildError(const Decl& decl, Replaced replaced) {
    ReplacingPage<Shape> page(decl, replaced);
    try {
        page.ensureBuilt();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

TEST(PageHandlers, AReplacedHandlerFailsTheBuild) {
    const struct {
        Replaced replaced;
        const char* control;
        const char* event;
        bool twoKeysOnly;
    } cases[] = {
        {Replaced::ListChange, "List1", "change", false},    {Replaced::ListClick, "List1", "click", false},
        {Replaced::SecondChange, "List2", "change", true},   {Replaced::SecondClick, "List2", "click", true},
        {Replaced::Calculate, "Calculate1", "click", false}, {Replaced::Clear, "Clear1", "click", false},
        {Replaced::Mode, "Mode1", "click", false},
    };
    const pages::OneKeyDecl one = OneKey(pages::NoReset);
    const pages::TwoKeyDecl two = TwoKey();
    for (const auto& c : cases) {
        for (const bool twoKeys : {false, true}) {
            if (c.twoKeysOnly && !twoKeys) continue;
            SCOPED_TRACE(std::string(c.control) + " " + c.event + (twoKeys ? ", two keys" : ", one key"));
            const std::string error = twoKeys ? BuildError<pages::TwoKeyPage>(two, c.replaced)
                                              : BuildError<pages::OneKeyPage>(one, c.replaced);
            EXPECT_NE(error.find("TestPage"), std::string::npos) << error;
            EXPECT_NE(error.find(c.control), std::string::npos) << error;
            EXPECT_NE(error.find(std::string(" ") + c.event + " "), std::string::npos) << error;
        }
    }
}

}  // namespace
