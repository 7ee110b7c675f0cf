#pragma once
// What the pipe pages share beyond the two-key page: reading the diameter row.

#include "pages/calcpage.h"

namespace pipes {

class PipePage : public pages::TwoKeyPage {
    Q_OBJECT
public:
    using TwoKeyPage::TwoKeyPage;

protected:
    int firstIndex() const { return first_->itemIndex(); }
    const calc::TGridRow* firstRow() const { return calc::RowAt(grid(), first_->itemIndex()); }
};

}  // namespace pipes
