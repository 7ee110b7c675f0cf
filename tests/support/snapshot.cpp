/*
 * Opens pages through the category bar as a user would and writes what they show as text that can
 * be compared line by line. TakeSnapshots drives the run: Open clicks a link, then PageSnapshot
 * renders the page through Tree, which gathers the controls with Collect, numbers them with
 * TabPositions and describes them with Shows. Sorting by name and leaving out default colours and
 * moving text keep incidental differences out of the result. DiffExcerpt compares two such texts.
 * WriteSnapshots builds the windows itself and touches the folder after the whole run has
 * succeeded.
 */
#include "support/snapshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "app/startup.h"
#include "pages/calcpage.h"
#include "platform/buttonbar.h"
#include "platform/controls.h"
#include "platform/locale.h"
#include "platform/pageframe.h"
#include "platform/scrollinglabel.h"
#include "support/driver.h"
#include "support/events.h"
#include "support/modal_guard.h"

#ifndef FERROVES_SNAPSHOT_DIR
#error "FERROVES_SNAPSHOT_DIR names the committed snapshots' folder"
#endif

namespace test {

namespace {

// Keeps a text with newlines on one snapshot line: a"b becomes "a\"b", and a newline becomes a
// backslash and an n. DiffExcerpt splits at newlines, so a raw one would break a control's entry
// in two.
QString Quote(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') out += u'\\';
        if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\t') out += QStringLiteral("\\t");
        else out += c;
    }
    return out + u'"';
}

QString Name(const QWidget* w) { return w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName(); }

// The controls whose children are parts of their own, not controls of the page.
bool HoldsControls(const QWidget* w) {
    // The last two tests compare the exact class, because a cast to QWidget or QFrame would also
    // match controls such as QLabel, itself a QFrame, and their inner parts would then be listed.
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const platform::TabcPage*>(w) ||
           w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject;
}

// Names in the order a reader expects: "Label9" before "Label10".
bool NameBefore(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            // Where both names have digits, the whole runs are compared as numbers: for "Label9"
            // and "Label10" that is 9 < 10, while comparing characters would put '1' before '9'.
            // Equal runs are stepped over, even if their lengths differ through leading zeros.
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit()) ++ei;
            while (ej < b.size() && b[ej].isDigit()) ++ej;
            const qulonglong x = a.mid(i, ei - i).toULongLong(), y = b.mid(j, ej - j).toULongLong();
            if (x != y) return x < y;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name is used up here, and the one with less left comes first: "Label" before "Label1".
    // Names with nothing left on either side count as equal, which a sort's comparison needs.
    return a.size() - i < b.size() - j;
}

// The page's controls, depth-first, each parent's children by name (so that
// the order in which a page makes them does not show), with their depth.
void Collect(QWidget* w, int depth, std::vector<std::pair<QWidget*, int>>& out) {
    // The parent goes in before its children, so the list can be printed from top to bottom as an
    // indented tree.
    out.emplace_back(w, depth);
    if (!HoldsControls(w)) return;
    std::vector<QWidget*> children;
    for (QObject* child : w->children())
        if (auto* c = qobject_cast<QWidget*>(child); c && !c->isWindow()) children.push_back(c);
    // The sort is stable, so controls without a name, which compare as equal, keep the order they
    // have among the parent's children.
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return NameBefore(a->objectName(), b->objectName()); });
    for (QWidget* c : children) Collect(c, depth + 1, out);
}

// Each control's place in the tab chain from the page on, counting a control once
// however many of its parts take the focus.
QHash<const QWidget*, int> TabPositions(QWidget* page, const QSet<const QWidget*>& listed) {
    // The focus chain is a ring, so the walk ends when it comes back to the page; the guard bounds
    // it should it never do so. The policy alone is tested, so hidden and disabled controls get a
    // number too.
    QHash<const QWidget*, int> positions;
    int next = 0;
    QWidget* w = page->nextInFocusChain();
    for (int guard = 0; w != page && guard < 100000; ++guard, w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        // The focus may belong to an inner part, such as the text box of a list. Climbing to the
        // nearest listed ancestor credits the control itself; a part whose nearest listed ancestor
        // is the page gets no number.
        const QWidget* control = w;
        while (control != page && !listed.contains(control)) control = control->parentWidget();
        // The counter moves on just when a control is first met, so the numbers run from 1 without
        // gaps.
        if (control != page && !positions.contains(control)) positions.insert(control, ++next);
    }
    return positions;
}

// Names the colour only where it differs from the application's own for this kind of widget, so a
// label with the default ink adds nothing and does not depend on the desktop's palette.
QString Ink(const QLabel* label) {
    QString out;
    const QColor ink = label->palette().color(QPalette::WindowText);
    if (ink != QApplication::palette(label).color(QPalette::WindowText)) out += QStringLiteral(" ink ") + ink.name();
    if (label->font().underline()) out += QStringLiteral(" underlined");
    return out;
}

// The first matching cast returns, so the order matters: a scrolling banner is also a QLabel and
// must be caught before the label case, or its moving text would be written. A banner at rest
// falls through and is described as a label. A control of no listed kind yields an empty string.
QString Shows(const QWidget* w) {
    if (const auto* list = qobject_cast<const platform::TComboBox*>(w)) {
        QString out = QStringLiteral(" text %1 index %2 items").arg(Quote(list->text())).arg(list->itemIndex());
        for (const QString& item : list->items()) out += u' ' + Quote(item);
        return out;
    }
    if (const auto* list = qobject_cast<const QComboBox*>(w)) {
        QString out =
            QStringLiteral(" text %1 index %2 items").arg(Quote(list->currentText())).arg(list->currentIndex());
        for (int i = 0; i < list->count(); ++i) out += u' ' + Quote(list->itemText(i));
        return out;
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(w))
        return QStringLiteral(" text ") + Quote(field->text()) +
               (field->isReadOnly() ? QStringLiteral(" read-only") : QString());
    if (const auto* banner = qobject_cast<const platform::TBUScrollingLabel*>(w); banner && banner->scrolling())
        return QStringLiteral(" scrolling") + Ink(banner);  // its text moves on with time
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return QStringLiteral(" text ") + Quote(label->text()) + Ink(label);
    if (const auto* group = qobject_cast<const platform::TRadioGroup*>(w))
        return QStringLiteral(" title %1 index %2").arg(Quote(group->title())).arg(group->itemIndex());
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) return QStringLiteral(" title ") + Quote(group->title());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QString out = QStringLiteral(" text ") + Quote(button->text());
        if (button->isCheckable())
            out += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
        return out;
    }
    return {};
}

QString Tree(QWidget* page) {
    std::vector<std::pair<QWidget*, int>> controls;
    Collect(page, 0, controls);
    QSet<const QWidget*> listed;
    for (const auto& [w, depth] : controls) listed.insert(w);
    // Needs the complete set of listed controls, hence the separate loop before it; with a partial
    // set, parts would be credited to the wrong ancestor.
    const QHash<const QWidget*, int> tabs = TabPositions(page, listed);
    QString out;
    for (const auto& [w, depth] : controls) {
        // The position is relative to the parent widget, so moving a group box changes its own
        // line and not those of the controls in it. Being shown or enabled does depend on the
        // parents: hiding a group marks its contents hidden as well.
        const QRect g = w->geometry();
        out += QString(2 * depth, u' ') + Name(w) + u' ' + QString::fromLatin1(w->metaObject()->className()) +
               QStringLiteral(" %1,%2 %3x%4 ").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()) +
               (w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        if (!w->isEnabled()) out += QStringLiteral(" disabled");
        if (tabs.contains(w)) out += QStringLiteral(" tab %1").arg(tabs.value(w));
        out += Shows(w) + u'\n';
    }
    return out;
}

// Changes the page it describes: where there is a mode group, the page is left in mode 1. The "at
// start" part therefore holds only for a page nobody has used yet, which is why TakeSnapshots
// calls this on the first opening alone.
QString PageSnapshot(Driver& ui, platform::TabcPage* page, const QString& link) {
    QString out = QStringLiteral("# %1, opened by the link %2\n").arg(page->objectName(), Quote(link));
    // The status line is read after the pointer has been brought to the page's corner, so that it
    // does not still show the text of whatever was under the pointer before.
    ui.hover(page, {2, 2});
    out += QStringLiteral("status ") + Quote(ui.statusText()) + u'\n';
    const auto* calc = qobject_cast<const pages::TCalcPage*>(page);
    // Null both for a page that is no TCalcPage and for one that declares no mode group; either
    // way there is a single tree.
    const char* mode = calc ? calc->decl().mode.name : nullptr;
    out += mode ? QStringLiteral("\n== mode 0, at start\n") : QStringLiteral("\n== at start\n");
    out += Tree(page);
    if (mode) {
        ui.choose(QString::fromUtf8(mode), 1);
        out += QStringLiteral("\n== mode 1, picked by the user\n") + Tree(page);
    }
    return out;
}

// Clicks the link as a user does: opens its category, scrolls it into view, clicks it.
platform::TabcPage* Open(Driver& ui, platform::TabcButtonPage* category, int link) {
    auto* frame = ui.find<platform::TabcAnimationFrame>(QStringLiteral("abcAnimationFrame1"));
    if (!frame) return nullptr;
    ui.openCategory(category->caption());
    platform::TabcButtonList* list = category->list();
    // The item's rectangle is asked for after scrolling, since the click needs the place where the
    // link is now.
    list->scrollToItem(link);
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->itemRect(link).center());
    // Until the frame is idle the active page may not be the one just asked for. A timeout records
    // a failure but does not stop the run, and whatever page is then active is returned.
    EXPECT_TRUE(waitUntil([&] { return !frame->busy(); }));
    return frame->activePage();
}

}  // namespace

std::vector<Snapshot> TakeSnapshots(Driver& ui, TForm5*) {
    std::vector<Snapshot> out;
    auto* bar = ui.find<platform::TabcButtonBar>(QStringLiteral("abcButtonBar1"));
    if (!bar) return out;
    QString links = QStringLiteral(
        "# The category bar: each category with its caption and link list, then its links in order with the page each "
        "opens\n");
    QSet<QString> taken;
    for (platform::TabcButtonPage* category : bar->pages()) {
        links += QStringLiteral("\n%1 %2 list %3\n")
                     .arg(category->objectName(), Quote(category->caption()), category->list()->objectName());
        const int count = static_cast<int>(category->items().size());
        for (int i = 0; i < count; ++i) {
            const QString caption = category->items()[static_cast<std::size_t>(i)].caption;
            platform::TabcPage* page = Open(ui, category, i);
            const QString name = page ? page->objectName() : QStringLiteral("(none)");
            links += QStringLiteral("  %1 -> %2\n").arg(Quote(caption), name);
            // Several links may open the same page: each gets its line in the bar's text, but the
            // page is described once. A link that opens nothing is noted as "(none)".
            if (!page || taken.contains(name)) continue;
            taken.insert(name);
            out.push_back({name + QStringLiteral(".txt"), PageSnapshot(ui, page, caption)});
            // After a fatal failure the pages so far are returned unsorted and without the bar's
            // text, so the caller must look at the test result before using them.
            if (::testing::Test::HasFatalFailure()) return out;
        }
    }
    out.push_back({QStringLiteral("category-bar.txt"), links});
    std::sort(out.begin(), out.end(), [](const Snapshot& a, const Snapshot& b) { return a.file < b.file; });
    return out;
}

QString DiffExcerpt(const QString& committed, const QString& taken, int limit) {
    const QStringList a = committed.split(u'\n'), b = taken.split(u'\n');
    const qsizetype n = a.size(), m = b.size();
    // The longest common subsequence, from the end, then one walk from the start.
    std::vector<std::vector<int>> common(static_cast<std::size_t>(n + 1),
                                         std::vector<int>(static_cast<std::size_t>(m + 1)));
    // Cell (i, j) holds how many lines the tails a[i…] and b[j…] have in common. It depends on the
    // cells below and to the right, so the loops run backwards; the extra last row and column stay
    // 0 for an empty tail. Time and memory grow with n times m.
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j) {
            auto& c = common[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            c = a[i] == b[j] ? common[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j + 1)] + 1
                             : std::max(common[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j)],
                                        common[static_cast<std::size_t>(i)][static_cast<std::size_t>(j + 1)]);
        }
    struct Line {
        QChar mark;
        QString text;
        qsizetype line;  // in the committed file, from 1
    };
    std::vector<Line> lines;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        const auto at = [&](qsizetype x, qsizetype y) {
            return common[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        };
        if (i < n && j < m && a[i] == b[j]) {
            lines.push_back({u' ', a[i], i + 1});
            ++i;
            // On a tie the committed line goes first, so a changed line reads as "-" then "+".
            // With x, old, y against x, new, y, both ways on from "old" keep one common line, so
            // "-old" is written, then "+new".
            ++j;
        } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
            lines.push_back({u'-', a[i], i + 1});
            ++i;
        } else {
            // An added line has no number in the committed file, so it carries that of the
            // committed line it stands before, or n + 1 at the end.
            lines.push_back({u'+', b[j], i + 1});
            ++j;
        }
    }
    constexpr int kContext = 2;
    QString out;
    int shown = 0;
    qsizetype last = -1;  // the last line written
    for (std::size_t k = 0; k < lines.size(); ++k) {
        bool near = false;
        // A line is kept when a change lies within two lines of it: a change at 5 keeps 3 to 7.
        // The test on k keeps the unsigned subtraction from wrapping at the start.
        for (std::size_t d = k >= kContext ? k - kContext : 0; d < lines.size() && d <= k + kContext; ++d)
            near = near || lines[d].mark != u' ';
        if (!near) continue;
        // A heading marks each gap. As last starts at -1, an excerpt that begins with the very
        // first line has none. Headings do not count towards the limit.
        if (static_cast<qsizetype>(k) != last + 1) out += QStringLiteral("@@ line %1\n").arg(lines[k].line);
        if (++shown > limit) return out + QStringLiteral("…\n");
        out += lines[k].mark + lines[k].text + u'\n';
        last = static_cast<qsizetype>(k);
    }
    return out;
}

QString SnapshotFolder() { return QStringLiteral(FERROVES_SNAPSHOT_DIR); }

// Returns 0 on success, 1 when taking or writing the snapshots failed and 2 when the main window
// never appeared.
int WriteSnapshots(QString folder) {
    if (folder.isEmpty()) folder = SnapshotFolder();
    app::CreateWindows();
    Form5->separator->set(U',');  // as the tests' main window has it
    Form5->show();
    if (!QTest::qWaitForWindowExposed(Form5)) return 2;
    std::vector<Snapshot> snapshots;
    {
        // The block ends the driver's life before the windows it works on are destroyed.
        Driver ui(Form5);
        snapshots = TakeSnapshots(ui, Form5);
    }
    app::DestroyWindows();
    // Runs outside any test, so failed expectations, such as the one in Open, land in the ad hoc
    // result. Checking it before the folder is touched leaves the committed files as they were
    // after a failed run.
    if (::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() || ModalGuard::instance().pending()) {
        std::fprintf(stderr, "the snapshots could not be taken\n");
        return 1;
    }
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    QDir dir(folder);
    QSet<QString> written;
    for (const Snapshot& s : snapshots) {
        // QSaveFile replaces the target only on commit, so a failed write leaves the old file
        // whole. Files already committed in this loop stay replaced.
        QSaveFile file(dir.filePath(s.file));
        if (!file.open(QIODevice::WriteOnly) || file.write(s.text.toUtf8()) < 0 || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        written.insert(s.file);
    }
    // Reached only when every file was written, so a broken run deletes nothing. Any other .txt
    // file directly in the folder is removed, so nothing else of that kind can be kept there.
    for (const QString& old : dir.entryList({QStringLiteral("*.txt")}, QDir::Files))
        if (!written.contains(old)) dir.remove(old);
    std::printf("wrote %zu snapshots into %s\n", snapshots.size(), qPrintable(dir.absolutePath()));
    return 0;
}

}  // namespace test
