/*
 * Drives pages through a Driver and compares what their controls then show with tables of expected
 * values. Control names written as roles are resolved against the page's PageRoles, so a table
 * need not know how a page names its controls. Perform carries out a single act; PageScript::run
 * strings acts and checks into rows, while Walk and ExpectPairResults cover pages with two lists.
 * Rows run on the page as the row before left it, so their order matters. The last functions
 * compare the keyboard's real path through a page with its declared tab order.
 */
#include "support/page_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <charconv>
#include <cstring>
#include <string>

#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/calc_page.h"
#include "support/modal_guard.h"

namespace test {

namespace {

using platform::U;

std::string Describe(const Act& a) {
    // Indexed by the act's kind, so the words must stay in the order of the enum's values.
    static const char* const kinds[] = {"pick", "type", "click", "choose", "box"};
    return std::string(kinds[a.kind]) + " " + a.control + (*a.arg ? std::string(" '") + a.arg + "'" : "");
}

// Only the first character counts: "1" is true, anything else, the empty string included, is
// false.
bool Flag(const char* value) { return value[0] == '1'; }

const char* LinkOf(const char* page) {
    for (const app::PageLink& link : app::kPageLinks)
        if (std::string_view(link.page) == page) return link.caption;
    return nullptr;
}

const char* PageOf(const char* link) {
    for (const app::PageLink& l : app::kPageLinks)
        if (std::string_view(l.caption) == link) return l.page;
    return nullptr;
}

}  // namespace

QString ControlName(const PageRoles& page, const char* control) {
    const std::string_view c(control);
    // A name without a leading '@' is a literal control name and passes through unchecked.
    if (c.empty() || c.front() != '@') return U(control);
    // Tested as a prefix and before the exact roles, because the caption to look for follows it in
    // the same string.
    if (c.starts_with(role::LabelCaptioned)) return page.labelWith(U(control + std::strlen(role::LabelCaptioned)));
    const QString name = c == role::List        ? page.list
                         : c == role::Second    ? page.second
                         : c == role::Mode      ? page.mode
                         : c == role::Quantity  ? page.quantity
                         : c == role::Result    ? page.result
                         : c == role::Calculate ? page.calculate
                         : c == role::Clear     ? page.clear
                                                : QString();
    EXPECT_FALSE(name.isEmpty()) << "the page has no role " << control;
    return name;
}

void Perform(Driver& ui, const PageRoles& page, const Act& a) {
    const QString control = ControlName(page, a.control);
    switch (a.kind) {
    case Act::Pick: ui.pick(control, U(a.arg)); break;
    case Act::Type: ui.type(control, U(a.arg)); break;
    case Act::Click: ui.click(control); break;
    // The argument must be a decimal index; std::stoi throws on text that does not start with a
    // number.
    case Act::Choose: ui.choose(control, std::stoi(a.arg)); break;
    case Act::Box: ui.expectBox(); break;
    }
}

PageRoles OpenPage(Driver& ui, TForm5* form, const char* page) {
    const char* link = LinkOf(page);
    EXPECT_NE(link, nullptr) << "no link to " << page;
    // EXPECT does not leave the function, so a page without a link has to return here, with empty
    // roles.
    if (!link) return {};
    ui.openLink(U(link));
    return RolesOf(form, U(page));
}

PageRoles OpenPage(Driver& ui, TForm5* form, const pages::PageDescription& page) {
    return OpenPage(ui, form, page.decl->name);
}

void ExpectCalculateWithoutAProduct(Driver& ui, const PageRoles& page, const QString& expected, bool warns) {
    // A quantity that is not a number shows that Calculate does not read it on this path, and the
    // marker "old" in the result shows whether anything was written.
    ui.type(page.quantity, QStringLiteral("abc"));
    ui.find<QLineEdit>(page.result)->setText(QStringLiteral("old"));
    QString shownWithBox;
    // The result is read while the box is still open, which proves the text was written before the
    // warning and not after it. The lambda holds references to locals, so the box has to be
    // answered within the click below.
    if (warns) ui.expectBox({ModalAnswer::Button, {}, [&](QWidget*) { shownWithBox = ui.text(page.result); }});
    ui.click(page.calculate);
    const auto seen = ui.boxes();
    ASSERT_EQ(seen.size(), warns ? 1u : 0u);
    if (warns) {
        ExpectWarningBox(seen[0]);
        EXPECT_EQ(shownWithBox.toStdString(), expected.toStdString()) << "the text stands before the box shows";
    }
    EXPECT_EQ(ui.text(page.result).toStdString(), expected.toStdString());
}

void PageScript::check(const Show& s) {
    const QString control = ControlName(page_, s.control);
    const QString value = U(s.value);
    switch (s.prop) {
    case Show::Text: EXPECT_EQ(ui->text(control).toStdString(), s.value) << s.control; break;
    case Show::Index: EXPECT_EQ(ui->itemIndex(control), value.toInt()) << s.control; break;
    // The items are compared as one string joined by '|', so a list of A and B is expected as
    // "A|B".
    case Show::Items: EXPECT_EQ(ui->items(control).join(u'|').toStdString(), s.value) << s.control; break;
    case Show::Count: EXPECT_EQ(ui->items(control).size(), value.toInt()) << s.control; break;
    case Show::Checked: EXPECT_EQ(ui->find<QAbstractButton>(control)->isChecked(), Flag(s.value)) << s.control; break;
    case Show::Enabled: EXPECT_EQ(ui->find(control)->isEnabled(), Flag(s.value)) << s.control; break;
    case Show::Visible: EXPECT_EQ(ui->find(control)->isVisible(), Flag(s.value)) << s.control; break;
    case Show::Status: EXPECT_EQ(ui->statusText().toStdString(), s.value); break;
    case Show::Captions: ExpectQuantityCaptions(*ui, page_, value.toInt()); break;
    case Show::Boxes: {
        QStringList texts;
        for (const ModalSeen& seen : ui->boxes()) texts << seen.text;
        EXPECT_EQ(texts.join(u'|').toStdString(), s.value);
        break;
    }
    }
}

void PageScript::run(const char* link, const std::vector<ScriptRow>& rows) {
    ui->openLink(U(link));
    // A page without a declaration (or no page) leaves the roles empty; names still work.
    if (const char* page = PageOf(link))
        if (const auto* calc = qobject_cast<const pages::TCalcPage*>(form->page(U(page)))) page_ = RolesOf(*calc);
    int number = 0;
    for (const ScriptRow& row : rows) {
        std::string done = "row " + std::to_string(number++) + ":";
        for (const Act& a : row.acts) done += " " + Describe(a) + ";";
        SCOPED_TRACE(done);
        for (const Act& a : row.acts) {
            Perform(*ui, page_, a);
            // ASSERT inside a helper leaves just that helper, so a fatal failure is looked for
            // here to stop the script before later acts build on it.
            if (::testing::Test::HasFatalFailure()) return;
        }
        for (const Show& s : row.shows) check(s);
        // A box has to show within the row that expects it; a leftover answer is then dropped so
        // that it cannot answer a box of the next row.
        EXPECT_FALSE(ModalGuard::instance().pending()) << "an expected box never showed";
        ModalGuard::instance().clearExpected();
        ui->boxes();
    }
}

void PageScript::run(const pages::PageDescription& page, const std::vector<ScriptRow>& rows) {
    const char* link = LinkOf(page.decl->name);
    ASSERT_NE(link, nullptr) << "no link to " << page.decl->name;
    run(link, rows);
}

void Walk(Driver& ui, TForm5* form, const char* page, const std::vector<WalkRow>& rows) {
    const PageRoles p = OpenPage(ui, form, page);
    // Pages with one list have no pairs to walk, and the checks below would look up an empty name.
    ASSERT_FALSE(p.second.isEmpty()) << page << " has no second list";
    for (const WalkRow& row : rows) {
        std::string trace;
        // The steps start from the selections the row before left, so a row can check a change of
        // one list alone.
        for (const Act& s : row.steps) {
            trace += " " + Describe(s);
            Perform(ui, p, s);
        }
        SCOPED_TRACE(trace.empty() ? std::string("start") : trace);
        ASSERT_EQ(ui.itemIndex(p.list), row.first);
        ASSERT_EQ(ui.itemIndex(p.second), row.second);
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE("mode " + std::to_string(mode));
            ui.choose(p.mode, mode);  // a switch clears the texts; the selections stay
            // The first character tells the two cases apart: "12,5" or "-3" is a product and keeps
            // the quantity as it is, while the marker "old" or a message makes the quantity "abc".
            const QString expected = U(row.results[static_cast<std::size_t>(mode)]);
            // A path that writes no product must not read the quantity: a bad one raises nothing there.
            if (!expected.front().isDigit() && !expected.startsWith('-')) ui.type(p.quantity, "abc");
            ui.find<QLineEdit>(p.result)->setText(U(kUnchanged));
            if (row.warning) ui.expectBox();
            ui.click(p.calculate);
            EXPECT_EQ(ui.boxes().size(), row.warning ? 1u : 0u);
            EXPECT_EQ(ui.text(p.result), expected);
        }
    }
}

void Walk(Driver& ui, TForm5* form, const pages::PageDescription& page, const std::vector<WalkRow>& rows) {
    Walk(ui, form, page.decl->name, rows);
}

void ExpectPairResults(Driver& ui, const PageRoles& p, const std::vector<PairCase>& cases) {
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " x " + c.second + " mode " + std::to_string(c.mode) + " quantity " +
                     c.quantity);
        // The mode comes first because switching it clears the texts, which would wipe a quantity
        // typed earlier. The second list depends on the first, so it is picked after it.
        ui.choose(p.mode, c.mode);
        ui.pick(p.list, U(c.first));
        ui.pick(p.second, U(c.second));
        ui.type(p.quantity, U(c.quantity));
        ui.click(p.calculate);
        EXPECT_EQ(ui.text(p.result), U(c.expected));
    }
}

long double Decimal(std::string_view text) {
    long double value = 0;
    // std::from_chars ignores the locale and takes a point as decimal separator. The end check
    // rejects trailing text: "1,5" stops at the comma and fails the test, though 1 is still
    // returned.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

QString FocusedControl() {
    // The widget with the focus may be an inner part without a name or with one of Qt's own "qt_"
    // names, so the search climbs to the nearest parent with a name of its own.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w->objectName();
    return {};
}

namespace {

// The named control a focused widget belongs to: a list for its text box, a
// radio group for its items.
QString ControlOf(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        // An item's name is cut back to its group's, so "Mode_Item1" gives "Mode". A name that
        // begins with "_Item" is kept whole, as cutting it would leave nothing.
        if (const auto item = name.indexOf(QLatin1String("_Item")); item > 0) name.truncate(item);
        return name;
    }
    return {};
}

}  // namespace

QStringList TabStops(const Driver& ui, const PageRoles& page) {
    QStringList stops;
    for (const QString& name : page.tabOrder) {
        auto* frame = ui.window()->findChild<QGroupBox*>(name);
        // Anything but a plain group box is a stop by itself; a radio group counts as one stop,
        // not as a frame to look into.
        if (!frame || qobject_cast<platform::TRadioGroup*>(frame)) {
            stops << name;
            continue;
        }
        // A frame stands for the controls in it that take the focus, in the chain's order.
        for (QWidget* w = frame->nextInFocusChain(); w != frame; w = w->nextInFocusChain()) {
            if (!frame->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
            // A control made of several focusable widgets, such as a list with its text box, is
            // listed once.
            if (const QString control = ControlOf(w); !stops.contains(control)) stops << control;
        }
    }
    return stops;
}

void ExpectTabFollowsTheDeclaredOrder(Driver& ui, const PageRoles& page) {
    const QStringList stops = TabStops(ui, page);
    ASSERT_GE(stops.size(), 2) << page.page.toStdString() << " declares no tab order";
    QWidget* first = ui.find(stops.front());
    // This relies on the group having a selected item, since its index picks the widget to focus.
    ASSERT_NE(first, nullptr);
    // A radio group takes the focus on its selected item.
    if (auto* group = qobject_cast<platform::TRadioGroup*>(first)) first = group->item(group->itemIndex());
    first->setFocus(Qt::TabFocusReason);
    QStringList seen{ControlOf(QApplication::focusWidget())};
    // One control may take more than one press to leave, hence the allowance of four for each
    // stop: with 3 stops the loop gives up after 12 presses instead of running on when the focus
    // is stuck.
    for (int presses = 0; seen.size() < stops.size() && presses < 4 * stops.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString now = ControlOf(QApplication::focusWidget());
        // Presses that stay inside the same control add nothing, so the list holds just the
        // changes.
        if (now != seen.back()) seen << now;
        // Coming back to the first control early ends the loop: with stops A B C, a path A B A is
        // complete and fails the comparison below, which prints both orders.
        if (seen.size() > 1 && seen.back() == seen.front()) break;
    }
    EXPECT_EQ(seen.join(u' ').toStdString(), stops.join(u' ').toStdString());
}

}  // namespace test
