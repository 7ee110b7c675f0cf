/*
 * Brings the two lists of a page to chosen pairs and checks what Calculate leaves in the result
 * field. Walk carries state along: the steps of a row start from the lists as the previous row
 * left them, so the order of rows matters. ExpectPairResults sets every input anew for each case.
 */
#include "support/index_walk.h"

#include <QApplication>
#include <QLineEdit>
#include <charconv>
#include <string>

#include "platform/text.h"

namespace test {

using platform::U;

namespace {

// Each piece starts with a space, so the pieces of a row join into one readable trace.
std::string Describe(const Step& s) {
    switch (s.act) {
        case Act::PickFirst:
            return std::string(" pick first ") + s.arg;
        case Act::PickSecond:
            return std::string(" pick second ") + s.arg;
        case Act::TypeFirst:
            return std::string(" type first ") + s.arg;
    }
    return {};
}

}  // namespace

void Walk(Driver& ui, const TwoKeyControls& p, const std::vector<WalkRow>& rows) {
    ui.openLink(U(p.link));
    for (const WalkRow& row : rows) {
        std::string trace;
        for (const Step& s : row.steps) {
            trace += Describe(s);
            if (s.act == Act::TypeFirst)
                ui.type(U(p.first), U(s.arg));
            else
                ui.pick(U(s.act == Act::PickFirst ? p.first : p.second), U(s.arg));
        }
        SCOPED_TRACE(trace.empty() ? std::string("start") : trace);
        // Asserted because the results below are meaningful only for this pair of indexes.
        ASSERT_EQ(ui.itemIndex(U(p.first)), row.first);
        ASSERT_EQ(ui.itemIndex(U(p.second)), row.second);
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE("mode " + std::to_string(mode));
            ui.choose(U(p.mode), mode);  // a switch clears the texts; the selections stay
            const QString expected = U(row.results[static_cast<std::size_t>(mode)]);
            // A path that writes no product must not read the quantity: a bad one raises nothing there.
            if (!expected.front().isDigit() && !expected.startsWith('-')) ui.type(U(p.quantity), "abc");
            // Set after the mode switch, which would clear the marker.
            ui.find<QLineEdit>(U(p.result))->setText(U(kUnchanged));
            if (row.warning) ui.expectBox();
            ui.click(U(p.calculate));
            // boxes() takes the records away, so the count covers this press alone.
            EXPECT_EQ(ui.boxes().size(), row.warning ? 1u : 0u);
            EXPECT_EQ(ui.text(U(p.result)), expected);
        }
    }
}

void ExpectPairResults(Driver& ui, const TwoKeyControls& p, const std::vector<PairCase>& cases) {
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " x " + c.second + " mode " + std::to_string(c.mode) + " quantity " +
                     c.quantity);
        ui.choose(U(p.mode), c.mode);
        ui.pick(U(p.first), U(c.first));
        ui.pick(U(p.second), U(c.second));
        ui.type(U(p.quantity), U(c.quantity));
        ui.click(U(p.calculate));
        EXPECT_EQ(ui.text(U(p.result)), U(c.expected));
    }
}

long double Decimal(std::string_view text) {
    long double value = 0;
    // from_chars ignores the locale and expects a point. The whole text must be consumed: "1,5"
    // stops at the comma and fails.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

QString FocusedControl() {
    // Climbs from the focused widget past unnamed ones and those with Qt's internal "qt_" names to
    // the nearest named parent; with no focus the result is empty.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w->objectName();
    return {};
}

}  // namespace test
