#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

#include "platform/dispatch.h"
#include "platform/placement.h"

namespace platform {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

void StripButtonIcons(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

// A message box is polished just before it shows, with its buttons made.
class ButtonIconStripper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished)
            if (auto* box = qobject_cast<QMessageBox*>(static_cast<QChildEvent*>(event)->child())) StripButtonIcons(*box);
        return false;
    }
};

// The platform's own captions, whatever translation Qt has loaded.
void SetEnglishCaptions(QMessageBox& box) {
    static const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, "&Yes"},         {QMessageBox::No, "&No"},         {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Cancel"},    {QMessageBox::Abort, "&Abort"},   {QMessageBox::Retry, "&Retry"},
        {QMessageBox::Ignore, "&Ignore"},   {QMessageBox::YesToAll, "Yes to &All"},
        {QMessageBox::NoToAll, "N&o to All"}, {QMessageBox::Help, "&Help"},
    };
    for (const auto& [which, caption] : captions)
        if (QAbstractButton* b = box.button(which)) b->setText(QString::fromLatin1(caption));
}

// The text with a zero-width space between the characters of every run that
// cannot be broken and is wider than `width` in those metrics, so that it wraps
// anywhere; a text without such a run comes back as it is.
QString WrappableAnywhere(const QString& text, const QFontMetrics& metrics, int width) {
    QString out;
    bool changed = false;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end != -1; end = lines.toNextBoundary()) {
        const QString run = text.mid(start, end - start);
        qsizetype visible = run.size();  // blanks at a line's end take no room
        while (visible > 0 && run.at(visible - 1).isSpace()) --visible;
        if (metrics.horizontalAdvance(run.left(visible)) <= width) {
            out += run;
        } else {
            changed = true;
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
            qsizetype from = 0;
            for (qsizetype to = characters.toNextBoundary(); to != -1; to = characters.toNextBoundary()) {
                out += QStringView(run).mid(from, to - from);
                if (to < visible) out += kZeroWidthSpace;
                from = to;
            }
        }
        start = end;
    }
    return changed ? out : text;
}

}  // namespace

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* owner)
    : QMessageBox(icon, title, QString(), buttons, owner) {
    setTextFormat(Qt::PlainText);  // messages quote typed texts and folder names
    setText(text);
    SetEnglishCaptions(*this);
    StripButtonIcons(*this);
    KeepCentred(this, CentredAt::EveryOpening, CentredOn::Owner);
}

int MessageBox::WidthForTitle(const QString& title) {
    // Openbox's title bar, for one, holds an icon and three buttons, about 110 px.
    return static_cast<int>(std::ceil(1.3 * QFontMetricsF(QApplication::font()).horizontalAdvance(title))) + 120;
}

bool MessageBox::event(QEvent* event) {
    // A text that scrolls has its size; QMessageBox would size the box anew.
    if (scrolling_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
    // QMessageBox sizes itself as it shows and on every layout request.
    const bool done = QMessageBox::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::LayoutRequest:
        if (isVisible()) fit();
        break;
    case QEvent::LanguageChange: SetEnglishCaptions(*this); break;
    default: break;
    }
    return done;
}

void MessageBox::fit() {
    if (fitting_ || !layout()) return;
    fitting_ = true;
    // A run wider than the label as QMessageBox made it is cut at its edge: it and
    // everything after it could not be read.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && !scrolling_) {
        const QString wrappable = WrappableAnywhere(text(), label->fontMetrics(), label->contentsRect().width());
        if (wrappable != text()) setText(wrappable);  // sizes the box anew
    }
    QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = on ? on->availableGeometry() : QRect();
    const QMargins frame = ExpectedFrame(this);
    const int widest = area.isValid() ? area.width() - frame.left() - frame.right() : QWIDGETSIZE_MAX;
    const int highest = area.isValid() ? area.height() - frame.top() - frame.bottom() : QWIDGETSIZE_MAX;
    auto heightFor = [this](int w) {
        return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w) : layout()->totalMinimumSize().height();
    };
    int w = std::min(std::max(width(), WidthForTitle(windowTitle())), widest);
    int h = heightFor(w);
    if (h > highest) {  // wider is lower
        w = widest;
        h = heightFor(w);
    }
    if (h > highest || scrolling_) {
        scrollText();
        w = widest;
        h = highest;
    }
    if (size() != QSize(w, h)) setFixedSize(w, h);
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    CentreAgain(this);
    fitting_ = false;
}

// The label moves into a scroll area in its place, wrapping at the area's width.
void MessageBox::scrollText() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (scrolling_ || index < 0) return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("TextScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    label->setWordWrap(true);
    area->setWidget(label);
    grid->addWidget(area, row, column, rows, columns);
    area->show();
    scrolling_ = true;
}

void TextOnlyMessageButtons(QWidget* owner) {
    if (owner) owner->installEventFilter(new ButtonIconStripper(owner));
}

TBUMessageBox::TBUMessageBox(const QString& name, const QString& text, const QString& title, QObject* parent)
    : QObject(parent), text_(text), title_(title) {
    setObjectName(name);
}

QMessageBox::StandardButton TBUMessageBox::execute() {
    MessageBox box(QMessageBox::Warning, title_, text_, QMessageBox::Ok, DialogOwner());
    box.setObjectName(objectName());
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace {

// QMessageBox maps Esc and the close box onto its only button; a question must not.
class PromptBox : public MessageBox {
public:
    using MessageBox::MessageBox;
    bool dismissed = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            // Without a button to answer for it, Esc does nothing.
            if (QAbstractButton* answer = button(Cancel) ? button(Cancel) : button(No)) answer->click();
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        dismissed = true;
        done(kNoAnswer);
    }
};

QString CaptionFor(DialogType type) {
    switch (type) {
    case DialogType::Warning: return QStringLiteral("Warning");
    case DialogType::Error: return QStringLiteral("Error");
    case DialogType::Information: return QStringLiteral("Information");
    case DialogType::Confirmation: return QStringLiteral("Confirm");
    }
    return {};
}

QMessageBox::Icon IconFor(DialogType type) {
    switch (type) {
    case DialogType::Warning: return QMessageBox::Warning;
    case DialogType::Error: return QMessageBox::Critical;
    case DialogType::Information: return QMessageBox::Information;
    case DialogType::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox::StandardButton PromptDialog(const QString& text, DialogType type, QMessageBox::StandardButtons buttons) {
    PromptBox box(IconFor(type), CaptionFor(type), text, buttons, DialogOwner());
    box.setObjectName(QStringLiteral("PromptDialog"));
    const int result = box.exec();
    if (box.dismissed) return kNoAnswer;
    return static_cast<QMessageBox::StandardButton>(result);
}

}  // namespace platform
