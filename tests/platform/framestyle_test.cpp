// Frames and radio groups: the top line through the caption's middle, stopping
// short of the caption 8 px in, and radio items sharing the room below it.
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/text.h"

namespace {

using platform::U;

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setFont(QApplication::font());
        window.resize(400, 300);
    }
    // The frame as drawn on the window's face.
    static QImage Drawn(QGroupBox* box) { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QWidget window;
};

// The columns of a row that hold the colour, as first and last, or (-1, -1).
std::pair<int, int> Span(const QImage& image, int row, QRgb colour, int from = 0, int to = -1) {
    if (to < 0) to = image.width();
    int first = -1, last = -1;
    for (int x = from; x < to; ++x)
        if (image.pixel(x, row) == colour) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

TEST_F(FrameTest, TheTopLineRunsThroughTheCaptionAndStopsShortOfIt) {
    const QString caption = U("Итоги ШШ");  // no letter below the baseline
    auto* frame = new platform::TGroupBox(QStringLiteral("GroupBox1"), caption, &window, {10, 10, 200, 60});
    auto* radio =
        new platform::TRadioGroup(QStringLiteral("RadioGroup1"), caption, {U("А"), U("Б")}, &window, {10, 80, 200, 81});
    for (QGroupBox* box : {static_cast<QGroupBox*>(frame), static_cast<QGroupBox*>(radio)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QImage image = Drawn(box);
        const QRgb dark = box->palette().color(QPalette::Dark).rgb();
        const QRgb light = box->palette().color(QPalette::Light).rgb();
        const QRgb face = box->palette().color(QPalette::Window).rgb();
        const int text = box->fontMetrics().size(Qt::TextSingleLine, caption).width();
        // Dark on row 5, light on row 6, each up to 2 px before the caption's cell
        // and again from 2 px after it.
        EXPECT_EQ(Span(image, 5, dark, 0, 8), std::make_pair(0, 5));
        EXPECT_EQ(Span(image, 6, light, 1, 8), std::make_pair(1, 5));
        EXPECT_EQ(Span(image, 5, dark, 8 + text, image.width()).first, 8 + text + 2);
        EXPECT_EQ(Span(image, 5, dark, 8 + text, image.width()).second, image.width() - 2);
        for (int y : {5, 6})
            for (int x = 6; x < 8 + text + 2; ++x)
                EXPECT_NE(image.pixel(x, y), y == 5 ? dark : light) << "the line runs on under the caption at " << x;
        // The sides and the foot: dark outside light at the left, light outside dark at the right and foot.
        const int h = image.height(), w = image.width();
        EXPECT_EQ(image.pixel(0, h / 2), dark);
        EXPECT_EQ(image.pixel(1, h / 2), light);
        EXPECT_EQ(image.pixel(w - 2, h / 2), dark);
        EXPECT_EQ(image.pixel(w - 1, h / 2), light);
        EXPECT_EQ(image.pixel(w / 2, h - 2), dark);
        EXPECT_EQ(image.pixel(w / 2, h - 1), light);
        // The caption: from 8 px in, its letters standing on the baseline of a line from row 0.
        int left = image.width(), bottom = -1;
        for (int y = 0; y < 20; ++y)
            for (int x = 6; x < 8 + text + 2; ++x)
                if (image.pixel(x, y) != face && image.pixel(x, y) != light) {
                    left = std::min(left, x);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GE(left, 8);
        EXPECT_LE(left, 9);
        EXPECT_EQ(bottom, box->fontMetrics().ascent() - 1);
    }
}

TEST_F(FrameTest, TheInsideStartsBelowTheCaptionLine) {
    auto* frame = new platform::TGroupBox(QStringLiteral("GroupBox1"), U("Итоги"), &window, {10, 10, 200, 60});
    const int line = frame->fontMetrics().height();
    EXPECT_EQ(frame->contentsRect(), QRect(2, line + 2, 196, 60 - line - 4));
}

// Items 8 px in, as wide as the group less 10 px, sharing its height below the
// 13 px caption line, less 5 px, in equal rows; what is left over is split
// above and below.
TEST_F(FrameTest, RadioItemsShareTheRoomBelowTheCaption) {
    if (QFontMetrics(window.font()).height() != 13) GTEST_SKIP() << "the program's font is not installed";
    const struct {
        int height;
        std::vector<int> tops;
        int row;
    } groups[] = {
        {81, {14, 45}, 31},
        {89, {14, 49}, 35},
        {97, {14, 53}, 39},
        {105, {14, 43, 72}, 29},
        {161, {15, 43, 71, 99, 127}, 28},  // 143 px in five rows leave 3: 1 above
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(std::to_string(g.height) + " px, " + std::to_string(g.tops.size()) + " items");
        QStringList items;
        for (std::size_t i = 0; i < g.tops.size(); ++i) items << QString::number(i);
        platform::TRadioGroup group(QStringLiteral("RadioGroup1"), U("Расчитать"), items, &window,
                                    {16, 16, 321, g.height});
        for (int i = 0; i < group.count(); ++i)
            EXPECT_EQ(group.item(i)->geometry(), QRect(8, g.tops[std::size_t(i)], 311, g.row)) << "item " << i;
    }
}

}  // namespace
