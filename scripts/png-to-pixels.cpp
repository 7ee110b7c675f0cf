// Build tool: turns a PNG into the program's pre-decoded picture file, so that
// start-up copies pixels instead of inflating a PNG.
// Usage: png-to-pixels IN.png OUT.argb
// The file: "FRVPIX1\n" for premultiplied ARGB32 or "FRVPIX0\n" for an opaque
// picture in RGB32 (blitted without blending), width and height as little-endian
// uint32, then the rows of pixels, top to bottom.
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png-to-pixels IN.png OUT.argb\n");
        return 2;
    }
    QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "png-to-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "png-to-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    quint32 size[2] = {qToLittleEndian(quint32(image.width())), qToLittleEndian(quint32(image.height()))};
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y)
        for (int x = 0; x < image.width() && opaque; ++x) opaque = qAlpha(image.pixel(x, y)) == 255;
    if (opaque) image = image.convertToFormat(QImage::Format_RGB32);
    out.write(opaque ? "FRVPIX0\n" : "FRVPIX1\n", 8);
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
