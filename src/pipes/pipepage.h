#pragma once
// What the pipe pages add to the two-key page: the places of their controls on
// the page, labels beyond the page roles, and their tab order.

#include <QPoint>
#include <QRect>
#include <span>

#include "pages/calcpage.h"

namespace pipes {

// A control's place within its parent. A label takes only the top-left corner
// and sizes itself to its text.
struct Place {
    const char* name;
    QRect bounds;
};

// A label of the page's own: units beside the lists, read-out captions.
struct LabelDecl {
    const char* name;
    const char* caption;
    bool red = false;
};

struct PipeDecl {
    pages::TwoKeyDecl two;
    std::span<const LabelDecl> labels;
    std::span<const Place> places;         // every control of the page
    std::span<const char* const> tabOrder;  // focusable controls, in order
};

class PipePage : public pages::TwoKeyPage {
    Q_OBJECT
public:
    PipePage(const PipeDecl& decl, pages::Shell shell);

protected:
    void build() override;
    // The page's own controls, built after the page roles and before placing.
    virtual void buildExtras() {}
    platform::TLabel* label(const char* name) const;
    int firstIndex() const { return first_->itemIndex(); }
    const calc::TGridRow* firstRow() const { return calc::RowAt(grid(), first_->itemIndex()); }

    const PipeDecl& pipe_;
};

}  // namespace pipes
