#include "platform/menustyle.h"

#include <QMenu>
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

}  // namespace platform
