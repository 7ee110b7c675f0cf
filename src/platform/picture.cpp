/*
 * Loads pictures and icons, and shows a picture in a clickable widget. LoadPicture tries a
 * pre-decoded file beside the PNG and falls back to the PNG itself; icons and the widget both load
 * through it. The widget loads lazily, keeping one image for normal and one for high-density
 * screens until setPicture clears both.
 */
#include "platform/picture.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <cstring>

namespace platform {

namespace {

QString WithSuffix(const QString& path, const QString& suffix, const QString& extension) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString stem = dot > path.lastIndexOf(u'/') ? path.left(dot) : path;
    return stem + suffix + extension;
}

// The pre-decoded file: magic (the pixel format), width, height, then the rows.
QImage ReadPixels(const QString& path) {
    QByteArray bytes;
    const uchar* data = nullptr;
    qint64 size = 0;
    QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        data = resource.data();
        size = resource.size();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        bytes = file.readAll();
        data = reinterpret_cast<const uchar*>(bytes.constData());
        size = bytes.size();
    }
    constexpr qint64 kHeader = 16;
    if (!data || size < kHeader) return {};
    QImage::Format format;
    if (std::memcmp(data, "FRVPIX0\n", 8) == 0) format = QImage::Format_RGB32;  // opaque: a plain blit
    else if (std::memcmp(data, "FRVPIX1\n", 8) == 0) format = QImage::Format_ARGB32_Premultiplied;
    else return {};
    const quint32 w = qFromLittleEndian<quint32>(data + 8);
    const quint32 h = qFromLittleEndian<quint32>(data + 12);
    // The exact size check guarantees that every row read below lies inside the data: 2 by 3
    // pixels need 16 + 2 * 3 * 4 = 40 bytes. The bounds on the sides also keep the conversions to
    // int in range.
    if (w == 0 || h == 0 || w > 16384 || h > 16384 || size != kHeader + qint64(w) * h * 4) return {};
    const uchar* pixels = data + kHeader;
    // Uncompressed resource data lives as long as the program: use it in place
    // when it is aligned as QImage needs, else copy it.
    if (bytes.isEmpty() && reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
        return QImage(pixels, int(w), int(h), qsizetype(w) * 4, format);
    QImage image(int(w), int(h), format);
    for (quint32 y = 0; y < h; ++y) std::memcpy(image.scanLine(int(y)), pixels + qint64(y) * w * 4, std::size_t(w) * 4);
    return image;
}

}  // namespace

QImage LoadPicture(const QString& pngPath) {
    QImage image = ReadPixels(WithSuffix(pngPath, QString(), QStringLiteral(".argb")));
    if (image.isNull()) image = QImage(pngPath);
    return image;
}

QIcon LoadIcon(const QString& pngPath) {
    QIcon icon;
    const QImage image = LoadPicture(pngPath);
    // Without the normal picture the icon stays empty, even if an "@2x" one exists.
    if (image.isNull()) return icon;
    icon.addPixmap(QPixmap::fromImage(image));
    if (qApp->devicePixelRatio() > 1.0) {
        QImage big = LoadPicture(WithSuffix(pngPath, QStringLiteral("@2x"), QStringLiteral(".png")));
        if (!big.isNull()) {
            big.setDevicePixelRatio(2);
            icon.addPixmap(QPixmap::fromImage(big));
        }
    }
    return icon;
}

TRxGIFAnimator::TRxGIFAnimator(QWidget* parent) : QWidget(parent) {}

void TRxGIFAnimator::setPicture(const QString& path) {
    path_ = path;
    // Both must go, as imageFor loads only into an empty slot and would go on showing the old
    // picture.
    images_[0] = images_[1] = QImage();
    update();
}

// Loads the normal picture if it is not yet held; an "@2x" file alone does not count.
bool TRxGIFAnimator::hasPicture() const { return !imageFor(1).isNull(); }

QImage TRxGIFAnimator::imageFor(qreal devicePixelRatio) const {
    if (path_.isEmpty()) return {};
    const int which = devicePixelRatio > 1.0 ? 1 : 0;
    if (images_[which].isNull()) {
        images_[which] =
            which ? LoadPicture(WithSuffix(path_, QStringLiteral("@2x"), QStringLiteral(".png"))) : LoadPicture(path_);
        // Falls back to the normal picture when there is no "@2x" one. The ratio of 1 selects slot
        // 0, so this recurses only once.
        if (which && images_[which].isNull()) return imageFor(1);
        // A 40 px wide image now measures 20 in widget units, which the size comparison in
        // paintEvent relies on.
        if (which) images_[which].setDevicePixelRatio(2);
    }
    return images_[which];
}

void TRxGIFAnimator::paintEvent(QPaintEvent*) {
    const QImage image = imageFor(devicePixelRatioF());
    if (image.isNull()) return;
    QPainter p(this);
    if (image.deviceIndependentSize().toSize() == size()) {
        p.drawImage(QPoint(0, 0), image);  // the usual case: no scaling at all
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), image);
}

void TRxGIFAnimator::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
    event->accept();
}

void TRxGIFAnimator::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.release(event, this)) Dispatch(onClick);
}

}  // namespace platform
