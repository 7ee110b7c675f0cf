// Draws the program's pictures: the start page, the maker's banner and the
// window icon, each at 1x and 2x, into src/app/pictures/.
//
// Build and run with scripts/draw-pictures (g++ and pkg-config Qt6Gui):
//   scripts/draw-pictures            # rewrites src/app/pictures/*.png
// or by hand:
//   g++ -std=c++20 -fPIC scripts/draw-pictures.cpp -o /tmp/draw-pictures $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw-pictures src/app/pictures
//
// Everything is drawn in logical pixels and scaled, so the 2x files are real
// redraws, not enlargements.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor kInk(0x24, 0x3b, 0x55);        // navy: title, outlines
const QColor kSteel(0x86, 0x98, 0xac);      // section fill
const QColor kSteelEdge(0x3d, 0x4f, 0x63);  // section outline, captions
const QColor kPaper(0xe9, 0xed, 0xf1);      // start page background
const QColor kCard(0xff, 0xff, 0xff);
const QColor kCardEdge(0xcf, 0xd7, 0xdf);
const QColor kMaroon(0x72, 0x1b, 0x2e);     // as the category bar's gradient ends
const QColor kPurple(0x4a, 0x23, 0x6e);
const QColor kGold(0xf3, 0xd9, 0xa4);

QFont Font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// ---- cross-sections, each fitted in a box centred on (cx, top) ----

QPainterPath Outline(const QPolygonF& poly) {
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

// Mirrors the right half of a profile (points from top to bottom, x relative
// to the axis) into a closed outline.
QPainterPath Symmetric(qreal cx, qreal top, const std::vector<QPointF>& right) {
    QPolygonF poly;
    for (const QPointF& pt : right) poly << QPointF(cx + pt.x(), top + pt.y());
    for (auto it = right.rbegin(); it != right.rend(); ++it) poly << QPointF(cx - it->x(), top + it->y());
    return Outline(poly);
}

// f: flange thickness, s: web thickness, r: the fillet where web meets flange.
QPainterPath IBeam(qreal cx, qreal top, qreal h, qreal w, qreal f, qreal s, qreal r = 3) {
    return Symmetric(cx, top, {{w / 2, 0}, {w / 2, f}, {s / 2 + r, f}, {s / 2, f + r}, {s / 2, h - f - r},
                               {s / 2 + r, h - f}, {w / 2, h - f}, {w / 2, h}});
}

QPainterPath Channel(qreal cx, qreal top, qreal h, qreal w, qreal f, qreal s, qreal r = 3) {
    const qreal l = cx - w / 2;
    return Outline(QPolygonF{{l, top}, {l + w, top}, {l + w, top + f}, {l + s + r, top + f}, {l + s, top + f + r},
                             {l + s, top + h - f - r}, {l + s + r, top + h - f}, {l + w, top + h - f},
                             {l + w, top + h}, {l, top + h}});
}

QPainterPath Angle(qreal cx, qreal top, qreal leg, qreal t, qreal r = 3) {
    const qreal l = cx - leg / 2;
    return Outline(QPolygonF{{l, top}, {l + t, top}, {l + t, top + leg - t - r}, {l + t + r, top + leg - t},
                             {l + leg, top + leg - t}, {l + leg, top + leg}, {l, top + leg}});
}

QPainterPath Rail(qreal cx, qreal top, qreal scale) {
    // Head, neck, web and foot, down the right half of the profile.
    std::vector<QPointF> half = {{13, 0}, {16, 3}, {16, 15}, {5, 22}, {5, 46}, {30, 58}, {31, 61}, {31, 66}};
    for (QPointF& pt : half) pt *= scale;
    return Symmetric(cx, top, half);
}

QPainterPath Pipe(qreal cx, qreal cy, qreal outer, qreal inner) {
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    p.addEllipse(QPointF(cx, cy), outer, outer);
    p.addEllipse(QPointF(cx, cy), inner, inner);
    return p;
}

void Section(QPainter& p, const QPainterPath& path) {
    p.setPen(QPen(kSteelEdge, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kSteel);
    p.drawPath(path);
}

// ---- the pictures ----

void StartPage(QPainter& p) {
    const QRectF page(0, 0, 351, 377);
    p.fillRect(page, kPaper);

    p.setPen(kInk);
    p.setFont(Font(42, true));
    p.drawText(QRectF(0, 18, 351, 52), Qt::AlignCenter, QStringLiteral("Ферровес"));
    p.setPen(kSteelEdge);
    p.setFont(Font(13));
    p.drawText(QRectF(0, 70, 351, 20), Qt::AlignCenter, QStringLiteral("расчёт массы металлопроката"));
    p.fillRect(QRectF(135, 96, 81, 3), kMaroon);

    struct Card {
        QRectF box;
        QString caption;
        std::function<QPainterPath(QPointF)> shape;  // given the centre of the shape area
    };
    const qreal cw = 101, ch = 106, gap = 9;
    const qreal row1 = 112, row2 = row1 + ch + gap;
    const qreal x0 = (351 - 3 * cw - 2 * gap) / 2;
    const qreal x20 = (351 - 2 * cw - gap) / 2;
    const Card cards[] = {
        {{x0, row1, cw, ch}, QStringLiteral("Двутавр"),
         [](QPointF c) { return IBeam(c.x(), c.y() - 32, 64, 48, 10, 8); }},
        {{x0 + cw + gap, row1, cw, ch}, QStringLiteral("Швеллер"),
         [](QPointF c) { return Channel(c.x(), c.y() - 32, 64, 36, 10, 9); }},
        {{x0 + 2 * (cw + gap), row1, cw, ch}, QStringLiteral("Уголок"),
         [](QPointF c) { return Angle(c.x(), c.y() - 29, 58, 11); }},
        {{x20, row2, cw, ch}, QStringLiteral("Рельс"), [](QPointF c) { return Rail(c.x(), c.y() - 32, 0.97); }},
        {{x20 + cw + gap, row2, cw, ch}, QStringLiteral("Труба"),
         [](QPointF c) { return Pipe(c.x(), c.y(), 30, 22); }},
    };
    for (const Card& card : cards) {
        p.setPen(QPen(kCardEdge, 1));
        p.setBrush(kCard);
        p.drawRoundedRect(card.box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        const QPointF centre(card.box.center().x(), card.box.top() + 42);
        Section(p, card.shape(centre));
        p.setPen(kSteelEdge);
        p.setFont(Font(12, true));
        p.drawText(QRectF(card.box.left(), card.box.bottom() - 25, card.box.width(), 18), Qt::AlignCenter,
                   card.caption);
    }

    p.setPen(kSteelEdge);
    p.setFont(Font(11));
    p.drawText(QRectF(0, 337, 351, 34), Qt::AlignCenter, QStringLiteral("Версия 1.2"));
}

void Banner(QPainter& p) {
    QLinearGradient bg(0, 0, 353, 0);
    bg.setColorAt(0, kPurple);
    bg.setColorAt(1, kMaroon);
    p.fillRect(QRectF(0, 0, 353, 41), bg);

    // The maker's mark: a small I-beam.
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(IBeam(24, 8, 25, 24, 5, 5, 1.5));

    p.setPen(Qt::white);
    p.setFont(Font(19, true));
    p.drawText(QRectF(46, 0, 120, 41), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ТКФ ВЕЛТА"));
    p.fillRect(QRectF(166, 9, 1, 23), QColor(255, 255, 255, 110));
    p.setPen(kGold);
    p.setFont(Font(13));
    p.drawText(QRectF(177, 0, 170, 41), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("металлопрокат и трубы"));
}

void Icon(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setBrush(QColor(0xdc, 0xe4, 0xec));
    p.drawPath(IBeam(16, 6, 20, 20, 5, 6, 1));
}

bool Write(const QString& folder, const QString& name, QSize size, const std::function<void(QPainter&)>& draw) {
    for (int scale : {1, 2}) {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(scale, scale);
            draw(p);
        }
        const QString file = folder + "/" + name + (scale == 2 ? "@2x" : "") + ".png";
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("src/app/pictures");
    QDir().mkpath(folder);
    const bool ok = Write(folder, "startpage", {351, 377}, StartPage) && Write(folder, "banner", {353, 41}, Banner) &&
                    Write(folder, "icon", {32, 32}, Icon);
    return ok ? 0 : 1;
}
