#pragma once
// The program's windows, created once at start and kept until the end.

class TAboutBox;
class TForm1;
class QFont;

extern TAboutBox* AboutBox;
// The tolerance dialog, created third; it lives with the seamless pipe page
// (pipes/seamless/Error.cpp).
extern TForm1* Form1;

namespace app {

// Application-wide settings that must follow the QApplication: numbers, font, locale.
void InitApplication();
// The program's 8-point sans font, which every window takes; tests use it too, so
// that they check the texts as they are shown.
QFont ProgramFont();
// Creates the main window, the About box and the tolerance dialog, in that order.
void CreateWindows();
void DestroyWindows();

}  // namespace app
