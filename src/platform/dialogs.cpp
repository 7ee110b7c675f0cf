/*
 * Builds modal message boxes on the stack, parented to DialogOwner(), and returns the button that
 * ended exec(). The warning box and the question strip their own button icons, while boxes created
 * elsewhere under an owner are caught by an event filter as they are polished. The question also
 * records a dismissal in its own flag, which decides the answer before the result code is looked
 * at.
 */
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/dispatch.h"

namespace platform {

namespace {

void StripButtonIcons(QMessageBox& box) {
    // Reaches only the buttons the box already has, so it must run after they are added.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

// A message box is polished just before it shows, with its buttons made.
class ButtonIconStripper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // By ChildPolished the child's constructors have finished, so the cast sees its real
        // class; at ChildAdded it may not.
        if (event->type() == QEvent::ChildPolished)
            if (auto* box = qobject_cast<QMessageBox*>(static_cast<QChildEvent*>(event)->child())) StripButtonIcons(*box);
        // The event is only observed; returning true would keep it from the owner.
        return false;
    }
};

}  // namespace

void TextOnlyMessageButtons(QWidget* owner) {
    // The filter is the owner's child and is destroyed with it.
    if (owner) owner->installEventFilter(new ButtonIconStripper(owner));
}

TBUMessageBox::TBUMessageBox(const QString& name, const QString& text, const QString& title, QObject* parent)
    : QObject(parent), text_(text), title_(title) {
    setObjectName(name);
}

QMessageBox::StandardButton TBUMessageBox::execute() {
    QMessageBox box(QMessageBox::Warning, title_, text_, QMessageBox::Ok, DialogOwner());
    box.setObjectName(objectName());
    box.setTextFormat(Qt::PlainText);
    // Set before exec(), because changing a window flag hides a widget that is already shown.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    StripButtonIcons(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace {

// QMessageBox maps Esc and the close box onto its only button; a question must not.
class PromptBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool dismissed = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            dismiss();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // The base handler ignores a close when it finds no escape button, as with Yes and No, so
        // it is bypassed here.
        event->accept();
        dismiss();
    }

private:
    void dismiss() {
        dismissed = true;
        done(kNoAnswer);
    }
};

QString CaptionFor(DialogType type) {
    switch (type) {
    case DialogType::Warning: return QStringLiteral("Warning");
    case DialogType::Error: return QStringLiteral("Error");
    case DialogType::Information: return QStringLiteral("Information");
    case DialogType::Confirmation: return QStringLiteral("Confirm");
    }
    // Reached only by a value outside the enum, which gets an empty caption.
    return {};
}

QMessageBox::Icon IconFor(DialogType type) {
    switch (type) {
    case DialogType::Warning: return QMessageBox::Warning;
    case DialogType::Error: return QMessageBox::Critical;
    case DialogType::Information: return QMessageBox::Information;
    case DialogType::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The platform's own captions, whatever translation Qt has loaded.
void SetEnglishCaptions(QMessageBox& box) {
    // The & marks the mnemonic: "N&o to All" takes O, as N belongs to No. A button outside this
    // table keeps Qt's caption.
    static const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, "&Yes"},         {QMessageBox::No, "&No"},         {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Cancel"},    {QMessageBox::Abort, "&Abort"},   {QMessageBox::Retry, "&Retry"},
        {QMessageBox::Ignore, "&Ignore"},   {QMessageBox::YesToAll, "Yes to &All"},
        {QMessageBox::NoToAll, "N&o to All"}, {QMessageBox::Help, "&Help"},
    };
    for (const auto& [which, caption] : captions)
        if (QAbstractButton* b = box.button(which)) b->setText(QString::fromLatin1(caption));
}

}  // namespace

QMessageBox::StandardButton PromptDialog(const QString& text, DialogType type, QMessageBox::StandardButtons buttons) {
    PromptBox box(IconFor(type), CaptionFor(type), text, buttons, DialogOwner());
    box.setObjectName(QStringLiteral("PromptDialog"));
    box.setTextFormat(Qt::PlainText);
    SetEnglishCaptions(box);
    StripButtonIcons(box);
    const int result = box.exec();
    // Esc on a box with only Yes gives Cancel here. If the box has a Cancel button, the caller
    // cannot tell pressing it from a dismissal.
    if (box.dismissed) return kNoAnswer;
    return static_cast<QMessageBox::StandardButton>(result);
}

}  // namespace platform
