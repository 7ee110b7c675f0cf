#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <clocale>

#include "app/AboutFrm.h"
#include "app/MainFrm.h"
#include "pipes/seamless/Error.h"
#include "platform/locale.h"

TAboutBox* AboutBox = nullptr;

namespace app {

void InitApplication() {
    // Qt switched LC_NUMERIC to the user's locale; numbers are ours to read and write.
    std::setlocale(LC_NUMERIC, "C");
    platform::FollowSystemDecimalSeparator();
    platform::TranslateQt();
    QApplication::setFont(ProgramFont());
}

QFont ProgramFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void CreateWindows() {
    Form5 = new TForm5;
    AboutBox = new TAboutBox(Form5);
    Form1 = pipes::seamless::CreateToleranceDialog(Form5);
}

void DestroyWindows() {
    delete Form1;
    Form1 = nullptr;
    AboutBox = nullptr;  // owned by the main window
    delete Form5;
    Form5 = nullptr;
}

}  // namespace app
