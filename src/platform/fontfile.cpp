#include "platform/fontfile.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace platform {

namespace {

// A font file is a few hundred KiB; a bigger file at that place is none.
constexpr qint64 kFontFileLimit = 16 * 1024 * 1024;

constexpr int kTableDirectory = 12;
constexpr int kTableRecord = 16;
constexpr int kUnitsPerEm = 18;   // in the head table
constexpr int kFsSelection = 62;  // in the OS/2 table
constexpr int kWinAscent = 74;
constexpr int kWinDescent = 76;
constexpr quint16 kUseTypoMetrics = 1u << 7;

// The least number of font units that measures a whole number of pixels at
// that size: Qt's fixed point truncates, so the value must not fall short.
quint16 WholePixels(quint16 units, int unitsPerEm, int pixelSize) {
    const int pixels = (2 * units * pixelSize + unitsPerEm) / (2 * unitsPerEm);  // rounded
    return static_cast<quint16>(std::min(0xFFFF, (pixels * unitsPerEm + pixelSize - 1) / pixelSize));
}

// Whether the glyph puts any ink down: its coverage map has one byte a pixel.
bool Inks(const QRawFont& font, quint32 glyph) {
    const QImage ink = font.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
    if (ink.depth() != 8) return !ink.isNull();
    for (int y = 0; y < ink.height(); ++y) {
        const uchar* row = ink.constScanLine(y);
        for (int x = 0; x < ink.width(); ++x)
            if (row[x] != 0) return true;
    }
    return false;
}

bool DrawsAll(const QString& family, const QString& sample, QFont font) {
    font.setFamily(family);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return false;
    QString letters = sample;
    letters.remove(u' ');
    QList<quint32> glyphs = raw.glyphIndexesForString(letters);
    std::sort(glyphs.begin(), glyphs.end());
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    for (quint32 glyph : glyphs)
        if (glyph == 0 || !Inks(raw, glyph)) return false;
    return true;
}

}  // namespace

QByteArray OutlinesOnly(QByteArray font, int pixelSize) {
    if (font.size() < kTableDirectory || pixelSize <= 0) return font;
    auto* bytes = reinterpret_cast<uchar*>(font.data());
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    if (kTableDirectory + qsizetype(tables) * kTableRecord > font.size()) return font;
    // Where a table of at least `size` bytes starts, or null.
    auto table = [&](const char* wanted, qsizetype size) -> uchar* {
        for (int i = 0; i < tables; ++i) {
            const uchar* record = bytes + kTableDirectory + i * kTableRecord;
            if (std::memcmp(record, wanted, 4) != 0) continue;
            const quint32 offset = qFromBigEndian<quint32>(record + 8);
            const quint32 length = qFromBigEndian<quint32>(record + 12);
            if (length < size || qsizetype(offset) + size > font.size()) return nullptr;
            return bytes + offset;
        }
        return nullptr;
    };
    for (int i = 0; i < tables; ++i) {
        uchar* tag = bytes + kTableDirectory + i * kTableRecord;
        // A tag nobody asks for: the strikes are not found, and the rest stays in place.
        for (const char* strikes : {"EBLC", "EBDT", "EBSC"})
            if (std::memcmp(tag, strikes, 4) == 0)
                for (int c = 0; c < 4; ++c) tag[c] = static_cast<uchar>(QChar::toLower(tag[c]));
    }
    const uchar* head = table("head", kUnitsPerEm + 2);
    if (uchar* os2 = table("OS/2", kWinDescent + 2)) {
        qToBigEndian<quint16>(qFromBigEndian<quint16>(os2 + kFsSelection) & ~kUseTypoMetrics, os2 + kFsSelection);
        const int unitsPerEm = head ? qFromBigEndian<quint16>(head + kUnitsPerEm) : 0;
        if (unitsPerEm > 0)
            for (const int field : {kWinAscent, kWinDescent})
                qToBigEndian<quint16>(WholePixels(qFromBigEndian<quint16>(os2 + field), unitsPerEm, pixelSize),
                                      os2 + field);
    }
    return font;
}

QString RegisterFontFile(const QString& file, FontForm form, const QString& sample, const QFont& drawnAs) {
    if (file.isEmpty()) return {};
    std::optional<QByteArray> read = ReadRegularFile(QFile::encodeName(file), kFontFileLimit);
    if (!read) return {};
    QByteArray bytes = std::move(*read);
    if (form == FontForm::Outlines) bytes = OutlinesOnly(std::move(bytes), drawnAs.pixelSize());
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty() && DrawsAll(families.front(), sample, drawnAs)) return families.front();
    if (id >= 0) QFontDatabase::removeApplicationFont(id);
    return {};
}

}  // namespace platform
