#pragma once

class QLocale;
class QObject;
class QTranslator;

namespace platform {

// The decimal separator that quantities are read and results written with:
// the system locale's, taken at start and again on every locale change the
// application is told of (FollowSystemDecimalSeparator). Tests may set it.
char32_t DecimalSeparator();
void SetDecimalSeparator(char32_t separator);
void FollowSystemDecimalSeparator();

// Installs Qt's own translations for the language of the locale (the system's
// unless given): the texts of Qt's context menus and standard dialogs. English
// needs none and costs nothing. Returns the translator installed, or nullptr.
QTranslator* TranslateQt();
QTranslator* TranslateQt(const QLocale& locale);

}  // namespace platform
