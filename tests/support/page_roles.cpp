/*
 * Turns a page's declaration into a flat set of control names and texts that tests can address by
 * role. Each RolesOf overload ends in Roles, which takes the declaration and, where there is one,
 * the second list; the overload taking a form first looks the page up through CalcPage. Parts a
 * page lacks come out as empty strings, so callers test for emptiness. The label lookups work on
 * the finished struct and fail the test unless exactly one label matches.
 */
#include "support/page_roles.h"

#include <gtest/gtest.h>

#include <string>

#include "app/MainFrm.h"
#include "platform/text.h"

namespace test {

namespace {

QString Name(const char* name) { return name ? platform::U(name) : QString(); }

PageRoles Roles(const pages::PageDecl& d, const pages::ListDecl* second) {
    PageRoles r;
    r.page = Name(d.name);
    r.statusTitle = Name(d.statusTitle);
    r.list = Name(d.list.name);
    r.listText = Name(d.list.text);
    r.listLabel = Name(d.list.label);
    r.listLabelText = Name(d.list.labelText);
    r.listUnit = Name(d.list.unit);
    // Unit text is taken only together with a unit label that can show it.
    if (d.list.unit) r.listUnitText = Name(d.list.unitText);
    if (second) {
        r.second = Name(second->name);
        r.secondText = Name(second->text);
        r.secondLabel = Name(second->label);
        r.secondLabelText = Name(second->labelText);
        r.secondUnit = Name(second->unit);
        if (second->unit) r.secondUnitText = Name(second->unitText);
    }
    r.mode = Name(d.mode.name);
    if (d.mode.name) {
        r.modeCaption = Name(d.mode.caption);
        for (const char* item : d.mode.items) r.modeItems << Name(item);
    }
    r.quantity = Name(d.quantity.field);
    r.quantityCaption = Name(d.quantity.caption);
    r.quantityUnit = Name(d.quantity.unit);
    r.result = Name(d.result.field);
    r.resultCaption = Name(d.result.caption);
    r.resultUnit = Name(d.result.unit);
    r.resultFrame = Name(d.result.frame);
    r.resultFrameCaption = Name(d.result.frameCaption);
    r.resultReadOnly = d.result.readOnly;
    r.calculate = Name(d.calculate.name);
    r.calculateCaption = Name(d.calculate.caption);
    r.clear = Name(d.clear.name);
    r.clearCaption = Name(d.clear.caption);
    r.noSelectionText = Name(d.noSelectionText);
    r.noSelectionItem = Name(d.noSelectionItem);
    for (const pages::LabelDecl& l : d.labels) r.labels.push_back({Name(l.name), Name(l.caption), l.ink});
    // The read-out's three labels follow the page's own, and those without a name are left out.
    for (const pages::LabelDecl& l : {d.readOut.caption, d.readOut.figure, d.readOut.unit})
        if (l.name) r.labels.push_back({Name(l.name), Name(l.caption), l.ink});
    r.readOutCaption = Name(d.readOut.caption.name);
    r.readOutFigure = Name(d.readOut.figure.name);
    r.readOutUnit = Name(d.readOut.unit.name);
    for (const pages::Place& p : d.places) r.places << Name(p.name);
    for (const char* name : d.tabOrder) r.tabOrder << Name(name);
    // Both modes are read even where the page has no mode group, so a declaration must supply
    // captions in either case.
    for (std::size_t m = 0; m < 2; ++m) {
        const pages::ModeTexts& t = (*d.captions)[m];
        r.captions[m] = {Name(t.quantityCaption), Name(t.quantityUnit), Name(t.resultCaption), Name(t.resultUnit)};
    }
    // Without a start caption of its own, the page is taken to begin with mode 0's result caption,
    // index 2 of the four.
    r.resultStartCaption = d.resultStartCaption ? Name(d.resultStartCaption) : r.captions[0][2];
    return r;
}

// The one label of the page's own that `wanted` picks; fails the test unless exactly one.
template <class Wanted>
QString OneLabel(const PageRoles& roles, Wanted wanted, const std::string& what) {
    // With two matches the count is 2, the test fails and the later name is returned; with none
    // the name stays empty.
    QString found;
    int count = 0;
    for (const PageRoles::Label& l : roles.labels)
        if (wanted(l)) {
            found = l.name;
            ++count;
        }
    EXPECT_EQ(count, 1) << roles.page.toStdString() << " labels " << what;
    return found;
}

}  // namespace

QString PageRoles::labelWith(const QString& caption) const {
    return OneLabel(
        *this, [&](const Label& l) { return l.caption == caption; }, '"' + caption.toStdString() + '"');
}

QString PageRoles::labelOf(pages::Ink ink) const {
    return OneLabel(
        *this, [&](const Label& l) { return l.ink == ink; }, "in ink " + std::to_string(static_cast<int>(ink)));
}

PageRoles RolesOf(const pages::PageDescription& page) { return Roles(*page.decl, page.second); }

PageRoles RolesOf(const pages::TCalcPage& page) { return Roles(page.decl(), page.secondDecl()); }

const pages::TCalcPage* CalcPage(TForm5* form, const QString& page) {
    // A page of another kind casts to null. The check is an EXPECT because ASSERT cannot be used
    // in a function that returns a value, so callers must handle null.
    const auto* calc = qobject_cast<const pages::TCalcPage*>(form->page(page));
    EXPECT_NE(calc, nullptr) << "no calculator page named " << page.toStdString();
    return calc;
}

PageRoles RolesOf(TForm5* form, const QString& page) {
    const pages::TCalcPage* calc = CalcPage(form, page);
    // Empty roles let the caller go on after the failure that CalcPage has already recorded.
    return calc ? RolesOf(*calc) : PageRoles{};
}

}  // namespace test
