#pragma once
// The program's two shortcuts, on the desktop and in the start menu, and the
// icon they show.

#include "platform/desktop.h"

namespace app {

// The program's icon: its name and one picture per size it ships.
platform::Icon ProgramIcon();

// The two menu commands. Each writes what it can: an icon that fails does not
// keep the shortcut from being written, and every failure is reported.
void CreateDesktopShortcut(const platform::WriteCalls& calls = platform::SystemWriteCalls());
void CreateStartMenuShortcut(const platform::WriteCalls& calls = platform::SystemWriteCalls());

}  // namespace app
