#include "platform/framestyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace platform {

namespace {

constexpr int kCaptionIndent = 8;
constexpr int kLineGap = 2;  // between the top line's ends and the caption

class CaptionedFrameStyle : public QProxyStyle {
public:
    // Over a style of its own, as the application's is not ours to own.
    CaptionedFrameStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect all = box->rect;
        const int line = box->fontMetrics.height();
        switch (part) {
        case SC_GroupBoxLabel: {
            const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
            return {all.left() + kCaptionIndent, all.top(), width, line};
        }
        case SC_GroupBoxFrame: return all.adjusted(0, line / 2 - 1, 0, 0);
        case SC_GroupBoxContents: return all.adjusted(2, line + 2, -2, -2);
        default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(control, box, SC_GroupBoxLabel, widget);
        const QRect frame = subControlRect(control, box, SC_GroupBoxFrame, widget);
        painter->save();
        QRegion line(frame);
        if (!box->text.isEmpty()) line -= caption.adjusted(-kLineGap, 0, kLineGap, 0);
        painter->setClipRegion(line);
        // An etched line: a light ring 1 px below and right of a dark one. A
        // stroked QRect covers one pixel more than its size each way.
        painter->setPen(box->palette.color(QPalette::Light));
        painter->drawRect(frame.adjusted(1, 1, -1, -1));
        painter->setPen(box->palette.color(QPalette::Dark));
        painter->drawRect(frame.adjusted(0, 0, -2, -2));
        painter->restore();
        if (!box->text.isEmpty())
            drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, box->palette,
                         box->state & State_Enabled, box->text, QPalette::WindowText);
    }
};

}  // namespace

void DrawAsCaptionedFrame(QGroupBox* box) {
    // Made with the first frame, which is made with the first page shown.
    static auto* style = [] {
        auto* s = new CaptionedFrameStyle;
        s->setParent(qApp);
        return s;
    }();
    box->setStyle(style);
}

}  // namespace platform
