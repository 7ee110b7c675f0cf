/*
 * Keeps the decimal separator in step with the system locale and installs Qt's translations. The
 * separator is read at construction and again by an event filter on the application object.
 */
#include "platform/locale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

Separator::Separator(QObject* parent) : QObject(parent) {
    read();
    if (qApp) qApp->installEventFilter(this);
}

bool Separator::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees the events of its other objects too, so the watched check
    // keeps this to one read for each change.
    if (event->type() == QEvent::LocaleChange && watched == qApp) read();
    return false;
}

void Separator::read() {
    // Taken as UCS-4 so that a surrogate pair counts as one character; only the first is kept.
    const QList<uint> point = QLocale::system().decimalPoint().toUcs4();
    value_ = point.isEmpty() ? U'.' : static_cast<char32_t>(point.front());
}

QTranslator* TranslateQt() { return TranslateQt(QLocale::system()); }

QTranslator* TranslateQt(const QLocale& locale) {
    if (!qApp || locale.language() == QLocale::English || locale.language() == QLocale::C) return nullptr;
    auto* translator = new QTranslator(qApp);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace platform
