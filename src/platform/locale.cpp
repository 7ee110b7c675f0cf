#include "platform/locale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>


namespace platform {

namespace {

char32_t gSeparator = U',';

void ReadSeparator() {
    const QList<uint> point = QLocale::system().decimalPoint().toUcs4();
    SetDecimalSeparator(point.isEmpty() ? U'.' : static_cast<char32_t>(point.front()));
}

class LocaleWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LocaleChange && watched == qApp) ReadSeparator();
        return false;
    }
};

}  // namespace

char32_t DecimalSeparator() { return gSeparator; }

void SetDecimalSeparator(char32_t separator) { gSeparator = separator; }

void FollowSystemDecimalSeparator() {
    ReadSeparator();
    static LocaleWatcher* watcher = nullptr;
    if (!watcher && qApp) {
        watcher = new LocaleWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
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
