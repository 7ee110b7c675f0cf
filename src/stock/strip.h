#pragma once

#include "pages/calcpage.h"

namespace stock {

extern const pages::PageDescription kStripPage;  // abcPage8

// What Calculate writes for a width index, a thickness index and the mode, once
// the no-choice question (both lists at item 0) has been answered Yes.
pages::Outcome StripOutcome(int width, int thickness, calc::TCalcMode mode);

}  // namespace stock
