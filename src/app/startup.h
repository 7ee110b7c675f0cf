#pragma once
// The program's windows, created once at start and kept until the end.

class TAboutBox;
class QWidget;

extern TAboutBox* AboutBox;
// The tolerance dialog, created third; it comes with the seamless pipe page.
extern QWidget* Form1;

namespace app {

// Application-wide settings that must follow the QApplication: numbers, font, locale.
void InitApplication();
// The one font of every window; tests use it too, so that they check the texts as shown.
void UseProgramFont();
// Creates the main window, the About box and the tolerance dialog, in that order.
void CreateWindows();
void DestroyWindows();

}  // namespace app
