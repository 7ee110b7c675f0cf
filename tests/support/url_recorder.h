#pragma once
// Stands in for the browser: records what the desktop was asked to open.

#include <QList>
#include <QObject>
#include <QUrl>

namespace test {

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

}  // namespace test
