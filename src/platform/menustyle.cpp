#include "platform/menustyle.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace platform {

namespace {

class DisabledHighlightStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Styles draw no highlight under a disabled item: draw it as a highlighted
    // enabled one whose text keeps the disabled colour.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && (item->state & State_Selected) && !(item->state & State_Enabled)) {
            QStyleOptionMenuItem highlighted(*item);
            highlighted.state |= State_Enabled;
            const QColor grey = item->palette.color(QPalette::Disabled, QPalette::Text);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                highlighted.palette.setColor(group, QPalette::HighlightedText, grey.lighter(125));
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Fusion highlights a bar's title only while its menu is open (selected and
// sunken); the bar marks the title under the mouse or taken by the keys as
// selected only. Both are drawn here as the open one.
class ActiveTitleStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && (item->state & State_Enabled)) {
            QStyleOptionMenuItem active(*item);
            active.state |= State_Sunken;
            QProxyStyle::drawControl(element, &active, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Makes the bar's style when a title can first become active: the mouse comes
// over the bar or presses on it, or the bar takes the keyboard.
class ActiveTitleStyleMaker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
            if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
                auto* style = new ActiveTitleStyle;
                style->setParent(bar);
                bar->setStyle(style);
                bar->removeEventFilter(this);
                deleteLater();
            }
            break;
        default: break;
        }
        return false;
    }
};

}  // namespace

// The style is made when the menu first opens: making one looks up the style
// plugins, which start-up need not wait for.
void LetDisabledItemsHighlight(QMenu* menu) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        if (dynamic_cast<DisabledHighlightStyle*>(menu->style())) return;
        auto* style = new DisabledHighlightStyle;
        style->setParent(menu);
        menu->setStyle(style);
    });
}

// Made lazily for the same reason.
void HighlightActiveTitle(QMenuBar* bar) { bar->installEventFilter(new ActiveTitleStyleMaker(bar)); }

// The bar watches its window for Alt: the shortcut check of a press of Alt
// alone, then its release. A key event is made with the modifiers held before
// it: none for the press, Alt for the release.
void ToggleMenuBarKeyboard(QMenuBar* bar) {
    QWidget* window = bar->window();
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(window, &release);
}

}  // namespace platform
