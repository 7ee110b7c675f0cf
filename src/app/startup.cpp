#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>
#include <clocale>

#include "app/AboutFrm.h"
#include "app/MainFrm.h"
#include "pipes/seamless/Error.h"
#include "platform/locale.h"

TAboutBox* AboutBox = nullptr;
TForm1* Form1 = nullptr;

namespace app {

void InitApplication() {
    // Qt switched LC_NUMERIC to the user's locale; numbers are ours to read and write.
    std::setlocale(LC_NUMERIC, "C");
    platform::FollowSystemDecimalSeparator();
    platform::TranslateQt();
    QApplication::setFont(ProgramFont());
}

QString LoadFontFamily(const QString& file, const QString& fallback) {
    if (file.isEmpty()) return fallback;
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? fallback : families.front();
}

QFont ProgramFont() {
    // Wine's Tahoma has Tahoma's metrics and Cyrillic; fontconfig does not list
    // it, so it is loaded from its file once, the first time a window needs it.
    static const QString family = LoadFontFamily(
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/tahoma.ttf")),
        QStringLiteral("Liberation Sans"));
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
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
