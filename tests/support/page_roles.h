#pragma once
// The names and texts of a page's controls, read from the page's own
// declaration, so that a test names a control only where the page gives it no
// role. What the page shows with these texts is in its snapshot.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "pages/calcpage.h"

class TForm5;

namespace test {

struct PageRoles {
    QString page;
    QString statusTitle;
    // The first list, the text it shows at start, its caption and its unit label
    // (a name left empty where the page has none).
    QString list;
    QString listText;
    QString listLabel;
    QString listLabelText;
    QString listUnit;
    QString listUnitText;
    // The dependent list, the same way; all empty on a page with one list.
    QString second;
    QString secondText;
    QString secondLabel;
    QString secondLabelText;
    QString secondUnit;
    QString secondUnitText;
    QString mode;  // empty on a page without a mode group
    QString modeCaption;
    QStringList modeItems;
    QString quantity;
    QString quantityCaption;
    QString quantityUnit;  // empty: the caption names the unit
    QString result;
    QString resultCaption;
    QString resultUnit;  // empty: the caption names the unit
    QString resultFrame;
    QString resultFrameCaption;
    bool resultReadOnly = false;
    QString resultStartCaption;  // the result caption at start
    QString calculate;
    QString calculateCaption;
    QString clear;
    QString clearCaption;
    QString noSelectionText;
    QString noSelectionItem;

    struct Label {
        QString name;
        QString caption;
        pages::Ink ink = pages::Ink::Plain;
    };
    std::vector<Label> labels;  // the page's own labels, in declared order, its read-out's last
    // The read-out's labels; empty on a page without one.
    QString readOutCaption;
    QString readOutFigure;
    QString readOutUnit;
    QStringList places;    // the place table's names, in order
    QStringList tabOrder;  // empty: creation order

    // What the four caption labels read in each mode: quantity caption and unit,
    // result caption and unit.
    std::array<std::array<QString, 4>, 2> captions;
    // The four caption labels' names, in the order of `captions`.
    std::array<QString, 4> captionLabels() const { return {quantityCaption, quantityUnit, resultCaption, resultUnit}; }
    // The page's own label of that caption, or of that ink; fails the test when
    // there is not exactly one.
    QString labelWith(const QString& caption) const;
    QString labelOf(pages::Ink ink) const;
};

// Read from the description alone: the page need not be made.
PageRoles RolesOf(const pages::PageDescription& page);
PageRoles RolesOf(const pages::TCalcPage& page);
// The calculator page of that name; fails the test when there is none.
const pages::TCalcPage* CalcPage(TForm5* form, const QString& page);
// The roles of the page of that name; all empty when there is no such page.
PageRoles RolesOf(TForm5* form, const QString& page);

}  // namespace test
