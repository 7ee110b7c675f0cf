#include "platform/buttonbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWheelEvent>
#include <algorithm>

#include "platform/bevel.h"

namespace platform {

namespace {
// Together with the caption height these let every category show all of its
// links at once: "Балка" has five, one of three lines.
constexpr int kSideMargin = 3;   // text to the list's left and right edge
constexpr int kTopMargin = 3;    // before the first and after the last link
constexpr int kItemPadding = 1;  // above and below a link's text, inside its rect
constexpr int kItemGap = 3;      // between two links
constexpr int kScrollBarWidth = 12;
// Shared by measuring in relayout and drawing in paintEvent; if the two differed, a caption could
// wrap to more lines than its rect has room for.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

const QColor kGradientTop(0x4a, 0x23, 0x6e);     // purple
const QColor kGradientBottom(0x72, 0x1b, 0x2e);  // maroon
const QColor kLinkText(0xff, 0xff, 0xff);
const QColor kHotText(0xff, 0xe4, 0x8a);
}  // namespace

// ---- TabcButtonList ----

TabcButtonList::TabcButtonList(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves arrive only while a button is held, and links would not light up
    // under the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background first, so paintEvent has to cover the whole widget; its
    // gradient fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only a list whose links do not fit needs a scroll bar; the others never make one.
QScrollBar* TabcButtonList::verticalScrollBar() {
    if (!scrollBar_) {
        TabcButtonList* self = this;
        scrollBar_ = new QScrollBar(Qt::Vertical, self);
        scrollBar_->setCursor(Qt::ArrowCursor);
        scrollBar_->setFocusPolicy(Qt::NoFocus);
        scrollBar_->hide();
        connect(scrollBar_, &QScrollBar::valueChanged, self, [self] {
            self->update();
            self->setHot(self->itemAt(self->mapFromGlobal(QCursor::pos())));
        });
    }
    return scrollBar_;
}

int TabcButtonList::scrollOffset() const { return scrollBar_ ? scrollBar_->value() : 0; }

// isVisibleTo rather than isVisible: the answer must also hold while the list itself is still
// hidden.
bool TabcButtonList::scrolling() const { return scrollBar_ && scrollBar_->isVisibleTo(this); }

// The list only stores link and tag for the click handler; it draws and measures the caption
// alone.
void TabcButtonList::addItem(const QString& caption, QWidget* link, int tag) {
    items_.push_back({caption, link, tag});
    relayoutLater();
}

// Wrapping the captions costs text layout; the closed categories never need it
// at start, so it waits until the list is shown or asked about its geometry.
void TabcButtonList::relayoutLater() {
    dirty_ = true;
    if (isVisible()) relayout();
}

void TabcButtonList::ensureLayout() {
    if (dirty_) relayout();
}

void TabcButtonList::showEvent(QShowEvent* event) {
    ensureLayout();
    QWidget::showEvent(event);
}

QRect TabcButtonList::itemRect(int index) {
    ensureLayout();
    if (index < 0 || index >= int(rects_.size())) return {};
    return rects_[index].translated(0, -scrollOffset());
}

QRect TabcButtonList::textRect(int index) {
    const QRect r = itemRect(index);
    return r.isNull() ? r : r.adjusted(kSideMargin, kItemPadding, -kSideMargin, -kItemPadding);
}

// The handler gets a reference into items_, so it is valid only as long as no link is added to
// this list.
void TabcButtonList::clickItem(int index) {
    if (index >= 0 && index < int(items_.size()) && onClickItem) onClickItem(items_[index]);
}

void TabcButtonList::setFocusItem(int index) {
    if (index == focus_) return;
    focus_ = index;
    if (focus_ >= 0) scrollToItem(focus_);
    update();
}

// Moves no further than needed. In a list 100 high, a link from y 90 to 119 sets the offset to 20
// and ends on the last row. For a link taller than the list, std::min picks its top, so its
// beginning is what shows.
void TabcButtonList::scrollToItem(int index) {
    ensureLayout();
    if (index < 0 || index >= int(rects_.size())) return;
    const QRect r = rects_[index];
    const int top = scrollOffset();
    if (r.top() < top) verticalScrollBar()->setValue(r.top());
    else if (r.bottom() >= top + height()) verticalScrollBar()->setValue(std::min(r.top(), r.bottom() + 1 - height()));
}

void TabcButtonList::relayout() {
    // Cleared before the work: changing the bar's range below can emit valueChanged, whose handler
    // reaches ensureLayout through itemAt and would otherwise start a second layout inside this
    // one.
    dirty_ = false;
    const QFontMetrics fm(font());
    auto layoutFor = [&](int textW) {
        rects_.clear();
        int y = kTopMargin;
        for (const auto& item : items_) {
            // The rectangle sets only the wrapping width; its height is just ample room for the
            // text.
            const QRect text = fm.boundingRect(QRect(0, 0, textW, 10000), kTextFlags, item.caption);
            const int h = text.height() + 2 * kItemPadding;
            rects_.push_back(QRect(0, y, textW + 2 * kSideMargin, h));
            y += h + kItemGap;
        }
        // The gap after the last link is swapped for the bottom margin. Two links with text 14
        // high take 16 each, so y ends at 41 and the content is 3 + 16 + 3 + 16 + 3 = 41.
        contentHeight_ = items_.empty() ? 0 : y - kItemGap + kTopMargin;
    };
    // The need for a bar is judged at full width, whether or not one is showing now; only then are
    // the captions wrapped again in the narrower room, which can make them taller.
    layoutFor(std::max(1, width() - 2 * kSideMargin));
    const bool needsBar = contentHeight_ > height() && height() > 0;
    if (needsBar) layoutFor(std::max(1, width() - kScrollBarWidth - 2 * kSideMargin));
    // A bar made earlier is updated even when the links fit again: its range of 0 to 0 brings the
    // scroll offset back to 0.
    if (needsBar || scrollBar_) {
        QScrollBar* bar = verticalScrollBar();
        bar->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
        bar->setRange(0, needsBar ? contentHeight_ - height() : 0);
        bar->setPageStep(std::max(1, height()));
        bar->setSingleStep(std::max(1, fm.height()));
        bar->setVisible(needsBar);
    }
    update();
}

int TabcButtonList::itemAt(const QPoint& pos) {
    ensureLayout();
    if (!rect().contains(pos)) return -1;
    if (scrolling() && pos.x() >= width() - kScrollBarWidth) return -1;
    for (int i = 0; i < int(rects_.size()); ++i)
        if (itemRect(i).contains(pos)) return i;
    return -1;
}

// Takes the link under the mouse or -1; cursor and repaint follow only a real change, so mouse
// moves within one link cost nothing.
void TabcButtonList::setHot(int index) {
    if (index == hot_) return;
    hot_ = index;
    if (hot_ >= 0) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
    update();
}

void TabcButtonList::paintEvent(QPaintEvent*) {
    ensureLayout();
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, kGradientTop);
    gradient.setColorAt(1, kGradientBottom);
    p.fillRect(rect(), gradient);

    const int dy = -scrollOffset();
    for (int i = 0; i < int(items_.size()); ++i) {
        const QRect r = rects_[i].translated(0, dy);
        // Links wholly above or below the view are skipped before any text is drawn.
        if (r.bottom() < 0 || r.top() >= height()) continue;
        QFont f = font();
        if (i == hot_) f.setUnderline(true);
        p.setFont(f);
        p.setPen(i == hot_ ? kHotText : kLinkText);
        const QRect text = r.adjusted(kSideMargin, kItemPadding, -kSideMargin, -kItemPadding);
        p.drawText(text, kTextFlags, items_[i].caption);
        if (i == focus_) {
            // The keyboard's mark: a dotted frame in the links' colour.
            p.setPen(QPen(kLinkText, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            // drawRect with a one-pixel pen covers one pixel more than the rect's width and
            // height, so this frame stays one pixel inside the link's left and right edges and
            // exactly meets its top and bottom.
            p.drawRect(r.adjusted(1, 0, -2, -1));
        }
    }
}

// A hidden list is only marked dirty here and wraps its captions when it is next shown or asked
// for a rect.
void TabcButtonList::resizeEvent(QResizeEvent*) { relayoutLater(); }

void TabcButtonList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) relayoutLater();
    QWidget::changeEvent(event);
}

void TabcButtonList::mouseMoveEvent(QMouseEvent* event) { setHot(itemAt(event->position().toPoint())); }

void TabcButtonList::leaveEvent(QEvent*) { setHot(-1); }

void TabcButtonList::hideEvent(QHideEvent*) {
    // A press is forgotten when the category closes, so a release after it opens again cannot
    // complete the click.
    pressed_ = -1;
    setHot(-1);
}

void TabcButtonList::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : -1;
}

void TabcButtonList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = itemAt(event->position().toPoint());
    const bool clicked = index >= 0 && index == pressed_;
    pressed_ = -1;
    if (!clicked) return;
    emit linkClicked(index);
    clickItem(index);
}

void TabcButtonList::wheelEvent(QWheelEvent* event) {
    // The bar turns the wheel into a value change, which repaints the list; with nothing to
    // scroll, the event is left to the parent.
    if (scrolling()) QApplication::sendEvent(scrollBar_, event);
    else event->ignore();
}

// ---- TabcCaptionButton ----

TabcCaptionButton::TabcCaptionButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QSize TabcCaptionButton::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + 2 * kMargin, TabcButtonBar::kCaptionHeight};
}

void TabcCaptionButton::setFocusMark(bool on) {
    if (on == focusMark_) return;
    focusMark_ = on;
    update();
}

void TabcCaptionButton::changeEvent(QEvent* event) {
    // The room is at least 1, so -1 never matches it and the next prepareCaption measures again
    // with the new font.
    if (event->type() == QEvent::FontChange) captionWidth_ = -1;
    QAbstractButton::changeEvent(event);
}

// A caption too wide for its room is drawn narrowed, so that a slightly wider
// font still leaves the margins; only beyond that is it cut. It is narrowed by
// the painter, not by a condensed font: loading another font would cost start-up.
void TabcCaptionButton::prepareCaption() const {
    const int room = std::max(1, width() - 2 * kMargin);
    // The cache holds for one room and one text; a new font is reported through captionWidth_ by
    // changeEvent.
    if (captionWidth_ == room && captionFor_ == text()) return;
    captionWidth_ = room;
    captionFor_ = text();
    shown_ = text();
    narrowed_ = 1.0;
    caption_.setTextFormat(Qt::PlainText);
    caption_.setText(shown_);
    caption_.prepare(QTransform(), font());
    const qreal natural = caption_.size().width();
    if (natural <= room) return;
    constexpr qreal kNarrowest = 0.75;
    // In a room of 100, a caption 120 wide is scaled by 99.5 / 120, about 0.83, and ends half a
    // pixel short of the room. One 140 wide would need about 0.71, below the limit, so it is
    // elided at full width instead.
    narrowed_ = (room - 0.5) / natural;
    if (narrowed_ < kNarrowest) {
        narrowed_ = 1.0;
        shown_ = fontMetrics().elidedText(text(), Qt::ElideRight, room);
        caption_.setText(shown_);
    }
    caption_.prepare(QTransform::fromScale(narrowed_, 1.0), font());
}

QString TabcCaptionButton::shownText() const {
    prepareCaption();
    return shown_;
}

// The static text reports its unscaled size, so the narrowing has to be multiplied in.
qreal TabcCaptionButton::shownWidth() const {
    prepareCaption();
    return caption_.size().width() * narrowed_;
}

// A plain 3D bevel drawn by hand: seventeen of these paint in the first frame,
// and the style's gradient bevels would cost more than the rest of the window.
void TabcCaptionButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect r = rect();
    p.fillRect(r, pal.color(QPalette::Button));
    // Pressing swaps the light and dark edges, and the caption moves one pixel right and down
    // below, so the face looks pushed in.
    const QColor topLeft = isDown() ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    const QColor bottomRight = isDown() ? pal.color(QPalette::Light) : pal.color(QPalette::Shadow);
    DrawBevel(p, r, topLeft, bottomRight);
    prepareCaption();
    p.setPen(pal.color(QPalette::ButtonText));
    const QPointF shift(isDown() ? 1 : 0, isDown() ? 1 : 0);
    const QSizeF size(caption_.size().width() * narrowed_, caption_.size().height());
    p.save();
    p.translate(QPointF((r.width() - size.width()) / 2, (r.height() - size.height()) / 2) + shift);
    p.scale(narrowed_, 1.0);  // as prepared: drawn under another transform it would be laid out again
    p.drawStaticText(QPointF(0, 0), caption_);
    p.restore();
    if (focusMark_) {
        p.setPen(QPen(pal.color(QPalette::ButtonText), 1, Qt::DotLine));
        // Allowing for the pixel drawRect adds, the frame leaves two pixels free on each side,
        // clear of the bevel.
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

// ---- TabcButtonPage ----

TabcButtonPage::TabcButtonPage(const QString& caption, const QString& listName, QWidget* parent)
    : QWidget(parent), button_(new TabcCaptionButton(caption, this)), listName_(listName) {}

TabcButtonList* TabcButtonPage::list() {
    if (!list_) {
        TabcButtonPage* self = this;
        list_ = new TabcButtonList(self);
        list_->setObjectName(listName_);
        // Where the bar puts every list; the bar shows it while its category is open.
        if (auto* bar = qobject_cast<TabcButtonBar*>(parentWidget())) {
            list_->setGeometry(0, TabcButtonBar::kCaptionHeight, bar->width(), bar->openHeight());
            connect(list_, &TabcButtonList::linkClicked, bar,
                    [bar, self](int index) { bar->markClicked(self, index); });
        }
        list_->hide();
        list_->onClickItem = std::move(onClickItem_);
        for (TabcButtonListItem& item : items_) list_->addItem(item.caption, item.link, item.tag);
        items_.clear();
    }
    return list_;
}

void TabcButtonPage::addItem(const QString& caption, QWidget* link, int tag) {
    if (list_) list_->addItem(caption, link, tag);
    else items_.push_back({caption, link, tag});
}

void TabcButtonPage::setOnClickItem(std::function<void(TabcButtonListItem&)> handler) {
    if (list_) list_->onClickItem = std::move(handler);
    else onClickItem_ = std::move(handler);
}

// ---- TabcButtonBar ----

TabcButtonBar::TabcButtonBar(QWidget* parent) : QWidget(parent) {
    // Tab reaches the bar; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    // Ten steps of 15 ms: an opening takes about 150 ms.
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, &TabcButtonBar::animationStep);
}

TabcButtonPage* TabcButtonBar::addPage(const QString& caption, const QString& pageName, const QString& listName) {
    auto* page = new TabcButtonPage(caption, listName, this);
    page->setObjectName(pageName);
    page->captionButton()->setObjectName(pageName + QStringLiteral("Caption"));
    connect(page->captionButton(), &QAbstractButton::clicked, this, [this, page] {
        setActivePage(page, true);
        markClicked(page, -1);
    });
    pages_.append(page);
    if (!active_) active_ = page;
    page->show();
    // Seventeen categories would lay the bar out seventeen times at start.
    if (isVisible()) relayout();
    else dirty_ = true;
    return page;
}

// What the closed and open captions leave over: a bar 400 high with 17 pages has 400 - 17 * 15 =
// 145. A bar too low for its captions gives 0, not a negative height.
int TabcButtonBar::openHeight() const { return std::max(0, height() - int(pages_.size()) * kCaptionHeight); }

void TabcButtonBar::setActivePage(TabcButtonPage* page, bool animate) {
    if (!page || !pages_.contains(page)) return;
    // Comes before the check for the active page, so asking again for the category that is just
    // opening jumps to the end of its animation.
    if (animating()) finishAnimation();
    if (page == active_) return;
    if (animate) {
        closing_ = active_;
        active_ = page;
        step_ = 0;
        // Started before relayout, which asks animating(): at step 0 the old category still has
        // the whole open height and the new one none.
        timer_.start();
    } else {
        active_ = page;
    }
    relayout();
    keepMarkValid();
}

// A mark on a link of a category that closed goes back to its caption.
void TabcButtonBar::keepMarkValid() {
    if (markLink_ >= 0 && (markPage_ < 0 || pages_.value(markPage_) != active_)) markLink_ = -1;
    showMark();
}

// The open category's link of the page shown, or its caption when it has none.
void TabcButtonBar::markShownLink() {
    markPage_ = int(pages_.indexOf(active_));
    markLink_ = -1;
    QWidget* shown = shownPage ? shownPage() : nullptr;
    if (!active_ || !shown) return;
    const auto& items = active_->items();
    for (int i = 0; i < int(items.size()); ++i) {
        const TabcButtonListItem& item = items[std::size_t(i)];
        QWidget* target = item.link ? item.link : (madeLinkPage ? madeLinkPage(item) : nullptr);
        if (target == shown) {
            markLink_ = i;
            return;
        }
    }
}

// The mouse takes the mark along, so that the keys go on from what it clicked.
void TabcButtonBar::markClicked(TabcButtonPage* page, int link) {
    markPage_ = int(pages_.indexOf(page));
    markLink_ = markPage_ < 0 ? -1 : link;
    keepMarkValid();
}

// Sets the mark on every page, so the old place is cleared as the new one is set. Without focus
// nothing is marked, but the indexes stay and the mark returns to its place with the focus.
void TabcButtonBar::showMark() {
    for (int i = 0; i < int(pages_.size()); ++i) {
        const bool here = hasFocus() && i == markPage_;
        pages_[i]->button_->setFocusMark(here && markLink_ < 0);
        // Reads list_ and not list(), which would make a list for each closed category.
        if (pages_[i]->list_) pages_[i]->list_->setFocusItem(here ? markLink_ : -1);
    }
}

void TabcButtonBar::focusInEvent(QFocusEvent* event) {
    // Tabbing in from the page means the keys start from what is shown.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        markShownLink();
    } else if (markPage_ < 0) {
        markPage_ = int(pages_.indexOf(active_));
        markLink_ = -1;
    }
    showMark();
    QWidget::focusInEvent(event);
}

void TabcButtonBar::focusOutEvent(QFocusEvent* event) {
    showMark();
    QWidget::focusOutEvent(event);
}

// Down the bar as it is drawn: each caption, and under the open one its links.
void TabcButtonBar::moveMark(int steps) {
    std::vector<std::pair<int, int>> stops;
    for (int i = 0; i < int(pages_.size()); ++i) {
        stops.emplace_back(i, -1);
        if (pages_[i] == active_)
            for (int j = 0; j < int(active_->items().size()); ++j) stops.emplace_back(i, j);
    }
    // With three categories and two links in the open second one, the stops are (0,-1), (1,-1),
    // (1,0), (1,1), (2,-1), so Down from the last link goes to the third caption. The mark stops
    // at either end, and one not in the list counts as the first stop.
    const auto at = std::find(stops.begin(), stops.end(), std::make_pair(markPage_, markLink_));
    const int from = at == stops.end() ? 0 : int(at - stops.begin());
    const int to = std::clamp(from + steps, 0, int(stops.size()) - 1);
    markPage_ = stops[std::size_t(to)].first;
    markLink_ = stops[std::size_t(to)].second;
    showMark();
}

void TabcButtonBar::activateMark() {
    // value() gives null for an index out of range, so nothing happens before a mark is set.
    TabcButtonPage* page = pages_.value(markPage_);
    if (!page) return;
    if (markLink_ < 0) setActivePage(page, true);
    else page->list()->clickItem(markLink_);
}

void TabcButtonBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: moveMark(-1); break;
    case Qt::Key_Down:
    case Qt::Key_Right: moveMark(1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A page reached by the keys shows its focus at once, as after a Tab.
        if (markLink_ >= 0) window()->setAttribute(Qt::WA_KeyboardFocusChange);
        activateMark();
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void TabcButtonBar::animationStep() {
    ++step_;
    if (step_ >= kAnimationSteps) {
        finishAnimation();
    } else {
        relayout();
    }
    // Sent after the layout, so a receiver sees the geometry of the step it is told about.
    emit animationStepped(std::min(step_, int(kAnimationSteps)));
}

void TabcButtonBar::finishAnimation() {
    // The timer stops before relayout, which then gives active_ the full open height; with
    // closing_ cleared, the old category shrinks to its caption.
    timer_.stop();
    closing_ = nullptr;
    step_ = kAnimationSteps;
    relayout();
}

void TabcButtonBar::showEvent(QShowEvent* event) {
    if (dirty_) relayout();
    QWidget::showEvent(event);
}

void TabcButtonBar::relayout() {
    dirty_ = false;
    const int open = openHeight();
    const int w = width();
    const int opened = animating() ? open * step_ / kAnimationSteps : open;
    int y = 0;
    for (TabcButtonPage* page : std::as_const(pages_)) {
        int extra = 0;
        if (page == active_) extra = opened;
        else if (page == closing_) extra = open - opened;
        page->setGeometry(0, y, w, kCaptionHeight + extra);
        page->button_->setGeometry(0, 0, w, kCaptionHeight);
        if (extra > 0 || page->list_) {
            // The list has its full height from the start and the growing page clips it, so its
            // captions are not wrapped again at each step.
            page->list()->setGeometry(0, kCaptionHeight, w, open);
            page->list_->setVisible(extra > 0);
        }
        y += kCaptionHeight + extra;
    }
}

void TabcButtonBar::resizeEvent(QResizeEvent*) { relayout(); }

}  // namespace platform
