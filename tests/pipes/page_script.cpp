/*
 * Turns script tables into user actions and expectations on a live page. For each row, run
 * performs the acts in order through ui, then compares what the page shows, and finally settles
 * the modal guard so that no box expectation reaches the next row. Mismatches are reported under a
 * trace that spells out the row's acts.
 */
#include "pipes/page_script.h"

#include <QAbstractButton>
#include <string>

#include "platform/text.h"
#include "support/modal_guard.h"

namespace test {

namespace {

using platform::U;

std::string Describe(const Act& a) {
    // Indexed by Act::Kind, so the names must keep the order of the enumerators.
    static const char* const kinds[] = {"pick", "type", "click", "choose", "box"};
    return std::string(kinds[a.kind]) + " " + a.control + (*a.arg ? std::string(" '") + a.arg + "'" : "");
}

bool Flag(const char* value) { return value[0] == '1'; }

}  // namespace

void PageScript::act(const Act& a) {
    switch (a.kind) {
    case Act::Pick: ui->pick(U(a.control), U(a.arg)); break;
    case Act::Type: ui->type(U(a.control), U(a.arg)); break;
    case Act::Click: ui->click(U(a.control)); break;
    case Act::Choose: ui->choose(U(a.control), std::stoi(a.arg)); break;
    // Only arms the guard, so it must come before the act that raises the box, in the same row.
    case Act::Box: ui->expectBox(); break;
    }
}

void PageScript::check(const Show& s) {
    const QString control = U(s.control);
    const QString value = U(s.value);
    switch (s.prop) {
    case Show::Text: EXPECT_EQ(ui->text(control).toStdString(), s.value) << s.control; break;
    case Show::Index: EXPECT_EQ(ui->itemIndex(control), value.toInt()) << s.control; break;
    case Show::Items: EXPECT_EQ(ui->items(control).join(u'|').toStdString(), s.value) << s.control; break;
    case Show::Count: EXPECT_EQ(ui->items(control).size(), value.toInt()) << s.control; break;
    case Show::Checked: EXPECT_EQ(ui->find<QAbstractButton>(control)->isChecked(), Flag(s.value)) << s.control; break;
    case Show::Enabled: EXPECT_EQ(ui->find(control)->isEnabled(), Flag(s.value)) << s.control; break;
    // Qt reports a widget as visible only when its ancestors are shown too.
    case Show::Visible: EXPECT_EQ(ui->find(control)->isVisible(), Flag(s.value)) << s.control; break;
    case Show::Status: EXPECT_EQ(ui->statusText().toStdString(), s.value); break;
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
    int number = 0;
    for (const ScriptRow& row : rows) {
        std::string done = "row " + std::to_string(number++) + ":";
        for (const Act& a : row.acts) done += " " + Describe(a) + ";";
        SCOPED_TRACE(done);
        for (const Act& a : row.acts) {
            act(a);
            // A fatal assertion leaves only the function it stands in. Later rows build on this
            // one's state, so the script stops here.
            if (::testing::Test::HasFatalFailure()) return;
        }
        for (const Show& s : row.shows) check(s);
        EXPECT_FALSE(ModalGuard::instance().pending()) << "an expected box never showed";
        // Dropped even after a failure, or a stale expectation would carry over into the next row.
        ModalGuard::instance().clearExpected();
        ui->boxes();
    }
}

}  // namespace test
