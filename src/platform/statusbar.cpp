/*
 * Keeps a single message in a status bar without a size grip; setting the text already shown does
 * nothing.
 */
#include "platform/statusbar.h"

namespace platform {

TStatusBar::TStatusBar(const QString& name, QWidget* parent) : QStatusBar(parent) {
    setObjectName(name);
    setSizeGripEnabled(false);
}

void TStatusBar::setSimpleText(const QString& text) {
    if (text == currentMessage()) return;
    if (text.isEmpty()) clearMessage();
    else showMessage(text);
}

}  // namespace platform
