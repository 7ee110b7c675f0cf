// The program's font: Tahoma from its file where it is installed, drawn from its
// outlines with a 13 px line; the fallback family without a word where it is missing,
// is no font, or is damaged.
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {

using platform::U;

QStringList messages;
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; }

QString TahomaFile() {
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/tahoma.ttf"));
}

TEST(ProgramFont, AMissingBrokenOrDamagedFileGivesTheFallbackSilently) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QStringList files = {QString(), dir.filePath(QStringLiteral("missing.ttf")), write("tahoma.ttf", "not a font"),
                         dir.path()};
    // The start of a real file registers a family, whose glyphs are not there.
    if (!TahomaFile().isEmpty()) {
        QFile whole(TahomaFile());
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        files << write("damaged.ttf", whole.read(20000));
    }
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    for (const QString& file : files)
        EXPECT_EQ(app::LoadFontFamily(file, platform::kFallbackFamily), platform::kFallbackFamily)
            << file.toStdString();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

class Tahoma : public ::testing::Test {
protected:
    void SetUp() override {
        if (TahomaFile().isEmpty()) GTEST_SKIP() << "fonts-wine is not installed";
    }
};

TEST_F(Tahoma, IsElevenPixelsOnAThirteenPixelLine) {
    const QFont font = app::ProgramFont();
    EXPECT_EQ(font.pixelSize(), 11);
    // The face really drawn, not a family name that fontconfig maps onto another.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.ascent(), 11);
    EXPECT_EQ(metrics.descent(), 2);
    EXPECT_EQ(metrics.height(), 13);
    EXPECT_EQ(metrics.lineSpacing(), 13);
    // Its advances are the file's: the same text is as wide as before.
    EXPECT_EQ(metrics.horizontalAdvance(U("Массу по длине")), 79);
}

// The lowest row a letter standing on the baseline inks, in each line of a label.
std::vector<int> InkBottoms(QWidget* label, int lines) {
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = label->palette().color(label->backgroundRole()).rgb();
    std::vector<int> bottoms;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x) inked = image.pixel(x, y) != background;
        if (inked) last = y;
        else if (last >= 0 && (bottoms.empty() || bottoms.back() != last)) bottoms.push_back(last);
    }
    if (last >= 0 && (bottoms.empty() || bottoms.back() != last)) bottoms.push_back(last);
    EXPECT_EQ(int(bottoms.size()), lines);
    return bottoms;
}

// A self-sizing label is one line high and stands its letters on a baseline 11 px
// below its top; the lines of a longer one are 13 px apart.
TEST_F(Tahoma, LabelsSizeToTheLine) {
    QWidget window;
    window.setFont(app::ProgramFont());
    auto* one = new platform::TLabel(QStringLiteral("One"), U("ШШШ"), &window);
    auto* two = new platform::TLabel(QStringLiteral("Two"), U("ШШШ\nШШШ"), &window);
    EXPECT_EQ(one->height(), 13);
    EXPECT_EQ(two->height(), 26);
    EXPECT_EQ(InkBottoms(one, 1), std::vector<int>({10}));
    EXPECT_EQ(InkBottoms(two, 2), std::vector<int>({10, 23}));
}

}  // namespace
