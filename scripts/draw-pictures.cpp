// Draws the program's pictures: the start page, the maker's banner and the
// window icon, each at 1x and 2x, into src/app/pictures/.
//
// Build and run with scripts/draw-pictures (g++ and pkg-config Qt6Gui):
//   scripts/draw-pictures            # rewrites src/app/pictures/*.png
// or by hand:
//   g++ -std=c++20 -fPIC scripts/draw-pictures.cpp -o /tmp/draw-pictures -I src $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw-pictures src/app/pictures
//
// Everything is drawn in logical pixels and scaled, so the 2x files are real
// redraws, not enlargements.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace {

const QColor kInk(0x24, 0x3b, 0x55);        // navy: title, outlines
const QColor kSteel(0x86, 0x98, 0xac);      // section fill
const QColor kSteelEdge(0x3d, 0x4f, 0x63);  // section outline, captions
const QColor kPaper(0xe9, 0xed, 0xf1);      // start page background
const QColor kMaroon(0x72, 0x1b, 0x2e);     // as the category bar's gradient ends
const QColor kPurple(0x4a, 0x23, 0x6e);
const QColor kGold(0xf3, 0xd9, 0xa4);

QFont Font(int pixels, bool bold = false) {
    QFont f(platform::kFallbackFamily);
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
    return Symmetric(cx, top,
                     {{w / 2, 0},
                      {w / 2, f},
                      {s / 2 + r, f},
                      {s / 2, f + r},
                      {s / 2, h - f - r},
                      {s / 2 + r, h - f},
                      {w / 2, h - f},
                      {w / 2, h}});
}

QPainterPath Channel(qreal cx, qreal top, qreal h, qreal w, qreal f, qreal s, qreal r = 3) {
    const qreal l = cx - w / 2;
    return Outline(QPolygonF{{l, top},
                             {l + w, top},
                             {l + w, top + f},
                             {l + s + r, top + f},
                             {l + s, top + f + r},
                             {l + s, top + h - f - r},
                             {l + s + r, top + h - f},
                             {l + w, top + h - f},
                             {l + w, top + h},
                             {l, top + h}});
}

QPainterPath Angle(qreal cx, qreal top, qreal leg, qreal t, qreal r = 3) {
    const qreal l = cx - leg / 2;
    return Outline(QPolygonF{{l, top},
                             {l + t, top},
                             {l + t, top + leg - t - r},
                             {l + t + r, top + leg - t},
                             {l + leg, top + leg - t},
                             {l + leg, top + leg},
                             {l, top + leg}});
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

// ---- the pictures ----

// A sheet of a technical drawing: the sections stand free on a faint grid,
// hatched as cut metal is drawn, with no frame, tile or caption that could be
// taken for something to click.
void Hatched(QPainter& p, const QPainterPath& path) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel.lighter(118));
    p.drawPath(path);
    p.setClipPath(path);
    p.setPen(QPen(kSteelEdge, 0.8));
    const QRectF box = path.boundingRect();
    for (qreal k = box.left() - box.height(); k < box.right(); k += 5)
        p.drawLine(QPointF(k, box.bottom()), QPointF(k + box.height(), box.top()));
    p.restore();
    p.setPen(QPen(kSteelEdge, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void CentreLine(QPainter& p, QPointF from, QPointF to) {
    QPen pen(kInk, 0.7, Qt::CustomDashLine);
    pen.setDashPattern({10, 3, 2, 3});
    p.setPen(pen);
    p.drawLine(from, to);
}

// A dimension line with arrow heads and its letter beside the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, QPointF letterAt) {
    p.setPen(QPen(kInk, 0.8));
    p.drawLine(a, b);
    const QLineF line(a, b);
    for (const auto& [tip, back] : {std::pair{a, b}, std::pair{b, a}}) {
        QLineF head(tip, back);
        head.setLength(6);
        QLineF side1 = head, side2 = head;
        side1.setAngle(head.angle() + 18);
        side2.setAngle(head.angle() - 18);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF{tip, side1.p2(), side2.p2()});
    }
    p.setFont(Font(11, false));
    p.drawText(QRectF(letterAt - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, letter);
}

void StartPage(QPainter& p) {
    const QRectF page(0, 0, 351, 377);
    p.fillRect(page, kPaper);
    // The drawing sheet's grid, faint enough to stay behind everything.
    for (int x = 5; x < 351; x += 10) p.fillRect(QRectF(x, 0, 1, 377), QColor(0xdf, 0xe5, 0xeb));
    for (int y = 7; y < 377; y += 10) p.fillRect(QRectF(0, y, 351, 1), QColor(0xdf, 0xe5, 0xeb));

    p.setPen(kInk);
    p.setFont(Font(42, true));
    p.drawText(QRectF(0, 18, 351, 52), Qt::AlignCenter, QStringLiteral("Ферровес"));
    p.setPen(kSteelEdge);
    p.setFont(Font(13));
    p.drawText(QRectF(0, 70, 351, 20), Qt::AlignCenter, QStringLiteral("расчёт массы металлопроката"));
    p.fillRect(QRectF(135, 96, 81, 3), kMaroon);

    // The I-beam in the middle, measured as on a drawing.
    const qreal beamTop = 122, beamH = 104, beamW = 76;
    Hatched(p, IBeam(175, beamTop, beamH, beamW, 13, 10, 4));
    CentreLine(p, {175, beamTop - 8}, {175, beamTop + beamH + 8});
    Dimension(p, {175 + beamW / 2 + 12, beamTop}, {175 + beamW / 2 + 12, beamTop + beamH}, QStringLiteral("h"),
              {175 + beamW / 2 + 22, beamTop + beamH / 2});
    Dimension(p, {175 - beamW / 2, beamTop + beamH + 14}, {175 + beamW / 2, beamTop + beamH + 14}, QStringLiteral("b"),
              {175, beamTop + beamH + 25});

    // The other sections around it, free on the sheet.
    Hatched(p, Channel(62, 134, 84, 44, 11, 10));
    Hatched(p, Angle(292, 144, 70, 12));
    Hatched(p, Rail(96, 272, 1.0));
    const QPointF pipe(258, 306);
    Hatched(p, Pipe(pipe.x(), pipe.y(), 33, 24));
    CentreLine(p, pipe + QPointF(-42, 0), pipe + QPointF(42, 0));
    CentreLine(p, pipe + QPointF(0, -42), pipe + QPointF(0, 42));

    p.setPen(kSteelEdge);
    p.setFont(Font(11));
    p.drawText(QRectF(0, 350, 351, 22), Qt::AlignCenter, QStringLiteral("Версия 1.2"));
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
    p.drawText(QRectF(177, 0, 170, 41), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("металлопрокат и трубы"));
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
