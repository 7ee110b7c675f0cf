#include "platform/formdialog.h"

#include <QKeyEvent>

namespace platform {

TFormDialog::TFormDialog(QWidget* owner, const QString& name, const QString& caption, QSize client,
                         CentredAt centred)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(client);
    // Centred on the screen, not on the owner as a dialog would be.
    KeepCentred(this, centred);
}

void TFormDialog::ensureBuilt() {
    if (built_) return;
    built_ = true;
    build();
}

void TFormDialog::setVisible(bool visible) {
    // Nothing of the controls costs anything until someone opens the window.
    if (visible) ensureBuilt();
    QDialog::setVisible(visible);
}

void TFormDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace platform
