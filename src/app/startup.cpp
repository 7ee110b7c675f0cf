#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QStandardPaths>
#include <clocale>

#include "app/AboutFrm.h"
#include "app/MainFrm.h"
#include "pipes/seamless/Error.h"
#include "platform/fontfile.h"
#include "platform/locale.h"
#include "platform/text.h"

TAboutBox* AboutBox = nullptr;
TForm1* Form1 = nullptr;

namespace app {

namespace {
constexpr int kProgramPixels = 11;  // Tahoma 8 pt
}  // namespace

void InitApplication() {
    // Qt switched LC_NUMERIC to the user's locale; numbers are ours to read and write.
    std::setlocale(LC_NUMERIC, "C");
    platform::TranslateQt();
    QApplication::setFont(ProgramFont());
}

namespace {

// The program's font in that family.
QFont ProgramFontIn(const QString& family) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kProgramPixels);
    return font;
}

}  // namespace

QString LoadFontFamily(const QString& file, const QString& fallback) {
    // Its 11 px bitmaps and its typographic ascent would give a line of 9 + 2 px;
    // drawn from the outlines and measured by its Windows metrics it is 11 + 2.
    const QString family = platform::RegisterFontFile(file, platform::FontForm::Outlines,
                                                      QStringLiteral("Действия Ферровес"), ProgramFontIn(fallback));
    return family.isEmpty() ? fallback : family;
}

QFont ProgramFont() {
    // Wine's Tahoma has Tahoma's metrics and Cyrillic; fontconfig does not list
    // it, so it is loaded from its file once, the first time a window needs it.
    static const QString family = LoadFontFamily(
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/tahoma.ttf")),
        platform::kFallbackFamily);
    return ProgramFontIn(family);
}

void CreateWindows() {
    Form5 = new TForm5;
    AboutBox = new TAboutBox(Form5);
    Form1 = new TForm1(Form5);
}

void DestroyWindows() {
    delete Form1;
    Form1 = nullptr;
    AboutBox = nullptr;  // owned by the main window
    delete Form5;
    Form5 = nullptr;
}

}  // namespace app
