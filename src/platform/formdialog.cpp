#include "platform/formdialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace platform {

namespace {

// Whether the user's last press was of a key or of a mouse button. Only the
// press counts: a click opens a window on its release, a key on its press or
// release.
class LastPress : public QObject {
public:
    using QObject::QObject;
    bool key = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: key = true; break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: key = false; break;
        default: break;
        }
        return false;
    }
};

QPointer<LastPress> gLastPress;

}  // namespace

TFormDialog::TFormDialog(QWidget* owner, const QString& name, const QString& caption, QSize client, CentredAt centred)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(client);
    // Centred on the screen, not on the owner as a dialog would be.
    KeepCentred(this, centred);
}

void TFormDialog::markFocusWhenAKeyOpens() {
    markFocusOnKey_ = true;
    // Watched from now on: the press that opens the window comes before it.
    if (!gLastPress && qApp) {
        gLastPress = new LastPress(qApp);
        qApp->installEventFilter(gLastPress);
    }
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
    // Styles draw a focus frame once the window has seen the keyboard move the
    // focus; showing a window forgets that it has.
    if (visible && markFocusOnKey_ && gLastPress && gLastPress->key) setAttribute(Qt::WA_KeyboardFocusChange);
}

void TFormDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace platform
