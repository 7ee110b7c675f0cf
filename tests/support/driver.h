#pragma once
// Drives the program as a user would, through real Qt events.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/modal_guard.h"

class TForm5;

namespace test {

class Driver {
public:
    explicit Driver(QWidget* window) : window_(window) {}

    // The control of that name; fails the test when there is none.
    template <class T = QWidget>
    T* find(const QString& name) const {
        T* w = window_->findChild<T*>(name);
        if (!w && window_->objectName() == name) w = qobject_cast<T*>(window_);
        EXPECT_NE(w, nullptr) << "no control named " << name.toStdString();
        return w;
    }

    // Opens the link's category in the bar if needed, clicks the link and waits for the slide.
    void openLink(const QString& caption);
    // Opens the category by clicking its caption and waits for the animation.
    void openCategory(const QString& caption);
    // Picks the item from the list's popup with the mouse.
    void pick(const QString& list, const QString& item);
    void pick(const QString& list, int index);
    // Picks with the keyboard: focus the list, then arrow keys.
    void pressKey(const QString& control, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // Turns the mouse wheel over the control's middle, wherever the focus is.
    void wheel(const QString& control, int notches);
    // A key as the keyboard sends it: to whatever has the focus now.
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // Replaces the field's (or list's) text by typing it.
    void type(const QString& control, const QString& text);
    // Replaces the field's (or list's) text by pasting it from the clipboard, as Ctrl+A, Ctrl+V do.
    void paste(const QString& field, const QString& text);
    void click(const QString& button);
    void choose(const QString& radioGroup, int item);
    void hover(QWidget* widget, QPoint at = {-1, -1});
    // Opens the menu bar menu holding the action and clicks the action.
    void trigger(const QString& action);
    // Opens the menu and moves the mouse onto the action, leaving the menu open.
    void highlight(const QString& action);
    void closeMenus();

    QString text(const QString& control) const;
    int itemIndex(const QString& list) const;
    QStringList items(const QString& list) const;
    QString statusText() const;

    // Expects the next modal box, answers it with the default button and returns what it showed.
    void expectBox(ModalAnswer answer = {});
    std::vector<ModalSeen> boxes() { return ModalGuard::instance().take(); }

    static void wait(int ms);
    QWidget* window() const { return window_; }

private:
    QWidget* window_;
};

}  // namespace test
