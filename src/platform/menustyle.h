#pragma once
// Menus whose disabled items highlight under the mouse and show their hint, as on
// the platform the program comes from. A disabled item still cannot be chosen.

class QMenu;

namespace platform {

void LetDisabledItemsHighlight(QMenu* menu);

}  // namespace platform
