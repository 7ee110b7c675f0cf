#pragma once

#include <QObject>

class QLocale;
class QTranslator;

namespace platform {

// The decimal separator that quantities are read and results written with:
// the system locale's, read when it is made and again on every locale change
// the application is told of. The application holds one and hands it to what
// parses and formats; tests may set it.
class Separator : public QObject {
public:
    explicit Separator(QObject* parent = nullptr);
    char32_t value() const { return value_; }
    void set(char32_t separator) { value_ = separator; }  // until the next locale change

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void read();

    char32_t value_ = U'.';
};

// Installs Qt's own translations for the language of the locale (the system's
// unless given): the texts of Qt's context menus and standard dialogs. English
// needs none and costs nothing. Returns the translator installed, or nullptr.
QTranslator* TranslateQt();
QTranslator* TranslateQt(const QLocale& locale);

}  // namespace platform
