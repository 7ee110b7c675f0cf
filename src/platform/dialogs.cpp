#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/dispatch.h"
#include "platform/placement.h"

namespace platform {

namespace {

// QMessageBox lays its label out several times over as it sizes itself, each
// time shaping the whole text: a longer text goes to a text view laid out once.
constexpr qsizetype kLongestLabelText = 2000;

// The width QMessageBox gives a box whose text it wraps, at most.
constexpr int kWidestWrappedBox = 500;

// In a longer run, breaking a line at a word costs too much; see showInView.
constexpr qsizetype kLongestWordWrappedRun = 2000;

void StripButtonIcons(QMessageBox& box) {
    // Reaches only the buttons the box already has, so it must run after they are added.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

// A message box is polished just before it shows, with its buttons made.
class ButtonIconStripper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished)
            if (auto* box = qobject_cast<QMessageBox*>(static_cast<QChildEvent*>(event)->child()))
                StripButtonIcons(*box);
        return false;
    }
};

// The platform's own captions, whatever translation Qt has loaded.
void SetEnglishCaptions(QMessageBox& box) {
    static const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, "&Yes"},
        {QMessageBox::No, "&No"},
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Cancel"},
        {QMessageBox::Abort, "&Abort"},
        {QMessageBox::Retry, "&Retry"},
        {QMessageBox::Ignore, "&Ignore"},
        {QMessageBox::YesToAll, "Yes to &All"},
        {QMessageBox::NoToAll, "N&o to All"},
        {QMessageBox::Help, "&Help"},
    };
    for (const auto& [which, caption] : captions)
        if (QAbstractButton* b = box.button(which)) b->setText(QString::fromLatin1(caption));
}

// Whether no run of the text that cannot be broken is wider than `width` in
// those metrics.
bool WrapsWithin(const QString& text, const QFontMetrics& metrics, int width) {
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end != -1; end = lines.toNextBoundary()) {
        qsizetype visible = end;  // blanks at a line's end take no room
        while (visible > start && text.at(visible - 1).isSpace()) --visible;
        if (metrics.horizontalAdvance(text.mid(start, visible - start)) > width) return false;
        start = end;
    }
    return true;
}

// The longest run of the text that cannot be broken, in characters.
qsizetype LongestRun(const QString& text) {
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end != -1; end = lines.toNextBoundary()) {
        longest = std::max(longest, end - start);
        start = end;
    }
    return longest;
}

// The height of the text in lines `width` wide, laid out as a plain text view
// lays it out: its paragraphs one below the other, each line below the last,
// closer by a negative leading.
qreal HeightOf(const QString& text, const QFont& font, const QTextOption& option, int width) {
    QTextDocument paragraphs;  // without a layout of its own: split, not laid out
    paragraphs.setPlainText(text);
    qreal height = 0;
    for (QTextBlock block = paragraphs.begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), font);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        qreal bottom = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            bottom = y + line.height();
            y = bottom + std::min<qreal>(std::ceil(line.leading()), 0);
        }
        layout.endLayout();
        height += bottom;
    }
    return height;
}

}  // namespace

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* owner)
    : QMessageBox(icon, title, QString(), buttons, owner) {
    setTextFormat(Qt::PlainText);  // messages quote typed texts and folder names
    setText(text);
    SetEnglishCaptions(*this);
    StripButtonIcons(*this);
    KeepCentred(this, CentredAt::EveryOpening, CentredOn::Owner);
    // Before the box first lays itself out.
    if (text.size() > kLongestLabelText) showInView();
}

int MessageBox::WidthForTitle(const QString& title) {
    // Openbox's title bar, for one, holds an icon and three buttons, about 110 px.
    return static_cast<int>(std::ceil(1.3 * QFontMetricsF(QApplication::font()).horizontalAdvance(title))) + 120;
}

bool MessageBox::event(QEvent* event) {
    // The view has its size; QMessageBox would size the box anew.
    if (view_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
    // QMessageBox sizes itself as it shows and on every layout request.
    const bool done = QMessageBox::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::LayoutRequest:
        if (isVisible()) fit();
        // Given its text only now, at the width it shows at, the view lays it out once.
        if (view_ && view_->document()->isEmpty()) view_->setPlainText(text());
        break;
    case QEvent::LanguageChange: SetEnglishCaptions(*this); break;
    default: break;
    }
    return done;
}

void MessageBox::setVisible(bool visible) {
    // Sized while it is hidden, the view lays its text out only once it shows.
    if (visible && view_ && !viewSized_) {
        ensurePolished();
        sizeView(room());
    }
    QMessageBox::setVisible(visible);
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    // The whole message, as a desktop's message boxes copy theirs.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(text());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

MessageBox::Room MessageBox::room() const {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    QScreen* on = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = on ? on->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins frame = ExpectedFrame(this);
    Room room;
    room.width = area.width() - frame.left() - frame.right();
    room.longTextWidth = std::min({kWidestWrappedBox, area.width() / 2, room.width});
    room.longTextHeight = area.height() * 2 / 3 - frame.top() - frame.bottom();
    return room;
}

int MessageBox::heightFor(int width) const {
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalMinimumSize().height();
}

void MessageBox::fit() {
    if (fitting_ || !layout()) return;
    fitting_ = true;
    const Room room = this->room();
    // A run wider than the room for a long text would widen the box or be cut at
    // its edge; a text taller than it would push the buttons off the screen.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && !view_) {
        const int column = room.longTextWidth - (width() - label->width());
        if (!WrapsWithin(text(), label->fontMetrics(), column) || height() > room.longTextHeight) {
            showInView();
            sizeView(room);
        }
    }
    const int natural = view_ ? layout()->totalMinimumSize().width() : width();
    const int w = std::min(std::max(natural, WidthForTitle(windowTitle())), room.width);
    const int h = heightFor(w);
    if (size() != QSize(w, h)) setFixedSize(w, h);
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    CentreAgain(this);
    fitting_ = false;
}

// The text moves from the label into a read-only view in its place. The label
// keeps the text, which the box's text() reads.
void MessageBox::showInView() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (view_ || !label || !grid || grid->indexOf(label) < 0) return;
    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("MessageText"));
    view_->setFrameShape(QFrame::NoFrame);
    view_->setReadOnly(true);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Breaking at words costs, in a run that has none, the rest of the run at
    // every line: a very long one breaks anywhere.
    view_->setWordWrapMode(LongestRun(text()) > kLongestWordWrappedRun ? QTextOption::WrapAnywhere
                                                                       : QTextOption::WrapAtWordBoundaryOrAnywhere);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->document()->setDocumentMargin(0);
    view_->setMinimumSize(1, 1);  // takes the label's place, whatever its size
    delete grid->replaceWidget(label, view_);
    grid->setAlignment(view_, Qt::AlignLeft | Qt::AlignTop);
    label->hide();
    if (isVisible()) view_->show();
}

// The view's lines are as wide as the room for a long text leaves, laid out
// once at that width; it is as tall as its text, or as its room and scrolls.
void MessageBox::sizeView(const Room& room) {
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {  // as the label looks, polished
        view_->setFont(label->font());
        QPalette colours = label->palette();
        colours.setBrush(QPalette::Base, colours.brush(QPalette::Window));
        colours.setBrush(QPalette::Text, colours.brush(QPalette::WindowText));
        view_->setPalette(colours);
    }
    // What the box holds around its text, from a view of a size it cannot have.
    constexpr int probe = 100000;
    view_->setFixedSize(probe, probe);
    layout()->invalidate();
    const QSize around = layout()->totalMinimumSize() - QSize(probe, probe);
    const int bar = view_->verticalScrollBar()->sizeHint().width();
    // The lines are as wide with a scroll bar beside them as without one.
    const int lines = std::max(room.longTextWidth - around.width() - bar, 1);
    const qreal tall = HeightOf(text(), view_->font(), view_->document()->defaultTextOption(), lines);
    const int highest = std::max(room.longTextHeight - around.height(), 1);
    // A plain text view takes a text whose last line reaches its last pixel row
    // for one that scrolls.
    const int whole = static_cast<int>(std::ceil(tall)) + 1;
    const bool scrolls = whole > highest;
    view_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view_->setFixedSize(scrolls ? lines + bar : lines, scrolls ? highest : whole);
    layout()->invalidate();
    viewSized_ = true;
}

void TextOnlyMessageButtons(QWidget* owner) {
    // The filter is the owner's child and is destroyed with it.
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
        MessageBox::keyPressEvent(event);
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
    // Reached only by a value outside the enum, which gets an empty caption.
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
