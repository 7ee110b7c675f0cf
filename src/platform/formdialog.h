#pragma once
// The program's own modal windows: fixed in size, their controls built at the
// first showing, centred on the screen by their frame, and with no cancel
// button, so that Esc does not close them.

#include <QDialog>

#include "platform/placement.h"

namespace platform {

class TFormDialog : public QDialog {
    Q_OBJECT
public:
    TFormDialog(QWidget* owner, const QString& name, const QString& caption, QSize client, CentredAt centred);

    // Builds the controls now, as the first showing does.
    void ensureBuilt();
    void setVisible(bool visible) override;

protected:
    // Makes the controls; runs once.
    virtual void build() = 0;
    void keyPressEvent(QKeyEvent* event) override;
    // From then on, an opening by a key shows the focused control's focus mark
    // at once, as after a Tab; an opening by a click shows none until a Tab.
    void markFocusWhenAKeyOpens();

private:
    bool built_ = false;
    bool markFocusOnKey_ = false;
};

}  // namespace platform
