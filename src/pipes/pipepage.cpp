#include "pipes/pipepage.h"


#include "platform/text.h"

namespace pipes {

using platform::U;

namespace {

// Where Tab stops in a control: the control itself, or for a frame such as a
// radio group the controls inside it, in the order they were made.
QList<QWidget*> FocusStops(QWidget* control) {
    if (!control) return {};
    if (control->focusPolicy() != Qt::NoFocus) return {control};
    QList<QWidget*> stops;
    for (QWidget* w : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() != Qt::NoFocus) stops << w;
    return stops;
}

}  // namespace

PipePage::PipePage(const PipeDecl& decl, pages::Shell shell) : TwoKeyPage(decl.two, shell), pipe_(decl) {}

void PipePage::build() {
    TwoKeyPage::build();
    for (const LabelDecl& l : pipe_.labels) {
        auto* label = new platform::TLabel(U(l.name), U(l.caption), this);
        if (l.red) label->setColour(Qt::red);
    }
    buildExtras();
    for (const Place& p : pipe_.places) {
        QWidget* w = findChild<QWidget*>(U(p.name));
        if (!w) continue;
        if (qobject_cast<platform::TLabel*>(w)) w->move(p.bounds.topLeft());
        else w->setGeometry(p.bounds);
    }
    QWidget* previous = nullptr;
    for (const char* name : pipe_.tabOrder) {
        for (QWidget* w : FocusStops(findChild<QWidget*>(U(name)))) {
            if (previous) setTabOrder(previous, w);
            previous = w;
        }
    }
}

platform::TLabel* PipePage::label(const char* name) const { return findChild<platform::TLabel*>(U(name)); }

}  // namespace pipes
