// A font taken from its outlines on a line of whole pixels: its bitmap tables
// out of sight, its flag to use the typographic metrics cleared, its Windows
// ascent and descent whole pixels at the size asked for, every other byte as it was.
#include <QtEndian>
#include <gtest/gtest.h>

#include "platform/fontfile.h"

namespace {

constexpr int kOs2Size = 96;
constexpr int kHeadSize = 54;

// A table directory naming these tables; an OS/2 table whose fsSelection has
// every bit set, with Tahoma's Windows ascent and descent; a head table of
// 2048 units to the em. Every record points at one of the two.
QByteArray FontWith(const std::vector<const char*>& tags) {
    const int directory = 12 + 16 * int(tags.size());
    QByteArray font(directory + kOs2Size + kHeadSize, '\0');
    auto* bytes = reinterpret_cast<uchar*>(font.data());
    qToBigEndian<quint32>(0x00010000, bytes);
    qToBigEndian<quint16>(quint16(tags.size()), bytes + 4);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        uchar* record = bytes + 12 + 16 * i;
        std::copy_n(tags[i], 4, record);
        const bool head = std::string_view(tags[i]) == "head";
        qToBigEndian<quint32>(quint32(head ? directory + kOs2Size : directory), record + 8);
        qToBigEndian<quint32>(head ? kHeadSize : kOs2Size, record + 12);
    }
    uchar* os2 = bytes + directory;
    qToBigEndian<quint16>(0xFFFF, os2 + 62);
    qToBigEndian<quint16>(2049, os2 + 74);
    qToBigEndian<quint16>(423, os2 + 76);
    qToBigEndian<quint16>(2048, bytes + directory + kOs2Size + 18);
    return font;
}

QByteArray TagAt(const QByteArray& font, int i) { return font.mid(12 + 16 * i, 4); }
quint16 Os2Field(const QByteArray& font, int tables, int at) {
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(font.constData()) + 12 + 16 * tables + at);
}

TEST(OutlinesOnly, HidesTheStrikesAndMeasuresAWholePixelLine) {
    const QByteArray font = FontWith({"EBDT", "EBLC", "EBSC", "OS/2", "glyf", "head"});
    const struct {
        int pixels;
        quint16 ascent, descent;  // the least units that make the rounded pixels whole
    } sizes[] = {
        {11, 2048, 373},  // 11.005 and 2.27 px: 11 + 2
        {19, 2048, 432},  // 19.01 and 3.92 px: 19 + 4
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.pixels);
        const QByteArray out = platform::OutlinesOnly(font, size.pixels);
        ASSERT_EQ(out.size(), font.size());
        const char* tags[] = {"ebdt", "eblc", "ebsc", "OS/2", "glyf", "head"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(TagAt(out, i), tags[i]);
        EXPECT_EQ(Os2Field(out, 6, 62), 0xFF7F) << "only the typographic flag is cleared";
        EXPECT_EQ(Os2Field(out, 6, 74), size.ascent);
        EXPECT_EQ(Os2Field(out, 6, 76), size.descent);
        // Nothing else changes: 3 tags, the flag's byte, and the two metrics.
        int changed = 0;
        for (qsizetype i = 0; i < font.size(); ++i) changed += font[i] != out[i];
        EXPECT_LE(changed, 3 * 4 + 1 + 4);
        EXPECT_EQ(out.mid(out.size() - kHeadSize), font.mid(font.size() - kHeadSize));
    }
}

TEST(OutlinesOnly, BytesThatAreNoWholeFontComeBackAsTheyAreWhereCut) {
    const QByteArray whole = FontWith({"EBDT", "OS/2", "head"});
    const int directory = 12 + 3 * 16;
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a font"), whole.left(12 + 16)})
        EXPECT_EQ(platform::OutlinesOnly(bytes, 11), bytes) << bytes.size() << " bytes";
    // The OS/2 table cut before its metrics: only the strikes are hidden.
    const QByteArray cut = whole.left(directory + 70);
    const QByteArray out = platform::OutlinesOnly(cut, 11);
    EXPECT_EQ(TagAt(out, 0), "ebdt");
    EXPECT_EQ(out.mid(16 + 12), cut.mid(16 + 12));
}

}  // namespace
