#pragma once
// The program's windows, created once at start and kept until the end.

class TAboutBox;
class TForm1;
class QFont;
class QString;

extern TAboutBox* AboutBox;
// The tolerance dialog (pipes/seamless/Error.h), created third, hidden; the
// seamless pipe page reaches it through its shell.
extern TForm1* Form1;

namespace app {

// Application-wide settings that must follow the QApplication: numbers, font, locale.
void InitApplication();
// The program's font, Tahoma 8 pt (11 px), which every window takes; tests use it
// too, so that they check the texts as they are shown. The fallback family
// (platform::kFallbackFamily) where Tahoma is not installed.
QFont ProgramFont();
// Registers the Tahoma in the file with the application, measured to a 13 px
// line, and gives its family; the fallback family where the file is missing, is
// no font or cannot draw the captions' Cyrillic.
QString LoadFontFamily(const QString& file, const QString& fallback);
// Creates the main window, the About box and the tolerance dialog, in that order.
void CreateWindows();
void DestroyWindows();

}  // namespace app
