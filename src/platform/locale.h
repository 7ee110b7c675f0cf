#pragma once

class QLocale;
class QObject;
class QTranslator;

namespace platform {

// Takes the decimal separator from the system locale now and again on every
// locale change the application is told of.
void FollowSystemDecimalSeparator();

// Installs Qt's own translations for the language of the locale (the system's
// unless given): the texts of Qt's context menus and standard dialogs. English
// needs none and costs nothing. Returns the translator installed, or nullptr.
QTranslator* TranslateQt();
QTranslator* TranslateQt(const QLocale& locale);

}  // namespace platform
