#pragma once
// Menus whose disabled items highlight under the mouse and show their hint; a
// disabled item still cannot be chosen. A menu bar that draws its active title
// and that F10 hands the keyboard to, as Alt does.

class QMenu;
class QMenuBar;

namespace platform {

void LetDisabledItemsHighlight(QMenu* menu);

// The title the bar holds as active, under the mouse or after Alt or F10, is
// drawn highlighted, as the title of an open menu is.
void HighlightActiveTitle(QMenuBar* bar);

// Gives the bar the keyboard with its first title active, or gives the keyboard
// back to the window, as a press of Alt does.
void ToggleMenuBarKeyboard(QMenuBar* bar);

}  // namespace platform
