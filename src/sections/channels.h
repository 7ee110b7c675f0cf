/*
 * Declares the factories for four channel pages, each taking the shell and returning its page as a
 * platform::TabcPage pointer.
 */
#pragma once

#include "pages/calcpage.h"

namespace sections {

platform::TabcPage* MakeSlopedChannelPage(pages::Shell shell);      // abcPage13
platform::TabcPage* MakeParallelChannelPage(pages::Shell shell);    // abcPage15
platform::TabcPage* MakeAutomobileChannelPage(pages::Shell shell);  // abcPage16
platform::TabcPage* MakeWagonChannelPage(pages::Shell shell);       // abcPage17

}  // namespace sections
