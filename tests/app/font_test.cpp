// The program's font: Tahoma from its file where it is installed, Liberation Sans
// without a word where it is not.
#include <QFile>
#include <QFontInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/startup.h"

namespace {

QStringList messages;
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; }

TEST(ProgramFont, AMissingOrBrokenFileGivesTheFallbackSilently) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notAFont = dir.filePath(QStringLiteral("tahoma.ttf"));
    {
        QFile f(notAFont);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a font");
    }
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    const QString files[] = {QString(), dir.filePath(QStringLiteral("missing.ttf")), notAFont};
    for (const QString& file : files)
        EXPECT_EQ(app::LoadFontFamily(file, QStringLiteral("Liberation Sans")), QStringLiteral("Liberation Sans"))
            << file.toStdString();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST(ProgramFont, IsTahomaElevenPixelsWhereInstalled) {
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/tahoma.ttf")).isEmpty())
        GTEST_SKIP() << "fonts-wine is not installed";
    const QFont font = app::ProgramFont();
    EXPECT_EQ(font.pixelSize(), 11);
    // The face really drawn, not a family name that fontconfig maps onto another.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
}

}  // namespace
