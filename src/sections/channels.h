#pragma once

#include "pages/calcpage.h"

namespace sections {

extern const pages::PageDescription kSlopedChannelPage;      // abcPage13
extern const pages::PageDescription kParallelChannelPage;    // abcPage15
extern const pages::PageDescription kAutomobileChannelPage;  // abcPage16
extern const pages::PageDescription kWagonChannelPage;       // abcPage17

}  // namespace sections
