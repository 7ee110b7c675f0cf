#pragma once
// An Outlook-style category bar: stacked caption buttons, one category open at
// a time, its link list filling the room the closed captions leave.

#include <QAbstractButton>
#include <QList>
#include <QStaticText>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class QScrollBar;

namespace platform {

struct TabcButtonListItem {
    QString caption;
    QWidget* link = nullptr;
    int tag = 0;
};

// The links of one category, drawn as wrapped text on a gradient; scrolls
// vertically when they do not fit.
class TabcButtonList : public QWidget {
    Q_OBJECT
public:
    explicit TabcButtonList(QWidget* parent = nullptr);

    void addItem(const QString& caption, QWidget* link, int tag = 0);
    const std::vector<TabcButtonListItem>& items() const { return items_; }
    std::vector<TabcButtonListItem>& items() { return items_; }

    // Where item `index` is drawn, in this widget's coordinates, at the
    // current scroll position (may lie outside the widget when scrolled away).
    // Not const: a list not laid out yet lays itself out first, which can make
    // its scroll bar.
    QRect itemRect(int index);
    // Scrolls so that item `index` is wholly visible (as far as it fits).
    void scrollToItem(int index);
    // Where item `index`'s text is drawn, as itemRect.
    QRect textRect(int index);
    int hotItem() const { return hot_; }
    QScrollBar* verticalScrollBar();

    // Runs onClickItem for the item, as a click on it does.
    void clickItem(int index);
    // The item that carries the keyboard's focus mark, or -1.
    void setFocusItem(int index);
    int focusItem() const { return focus_; }

    std::function<void(TabcButtonListItem&)> onClickItem;

signals:
    // A link clicked with the mouse, just before onClickItem runs for it.
    void linkClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void relayout();
    void relayoutLater();
    void ensureLayout();
    int itemAt(const QPoint& pos);
    void setHot(int index);

    std::vector<TabcButtonListItem> items_;
    std::vector<QRect> rects_;  // content coordinates (unscrolled)
    int contentHeight_ = 0;
    bool dirty_ = true;
    int hot_ = -1;
    int pressed_ = -1;
    int focus_ = -1;
    int scrollOffset() const;
    bool scrolling() const;
    QScrollBar* scrollBar_ = nullptr;
};

// The caption button of a category: a compact push-button face.
class TabcCaptionButton : public QAbstractButton {
    Q_OBJECT
public:
    // Room kept free on either side of the caption, whatever the font's width.
    static constexpr int kMargin = 6;

    explicit TabcCaptionButton(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The caption as painted: its text (shortened only when even narrowed it does
    // not fit) and its width.
    QString shownText() const;
    qreal shownWidth() const;
    void setFocusMark(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void prepareCaption() const;
    // The caption laid out once: shaping the text again on every paint is
    // most of what the bar costs in the first frame.
    mutable QStaticText caption_;
    mutable QString shown_;
    mutable qreal narrowed_ = 1.0;  // horizontal scale of a caption too wide for its room
    mutable int captionWidth_ = -1;
    mutable QString captionFor_;
    bool focusMark_ = false;
};

class TabcButtonPage : public QWidget {
    Q_OBJECT
public:
    TabcButtonPage(const QString& caption, const QString& listName, QWidget* parent = nullptr);

    QString caption() const { return button_->text(); }
    QAbstractButton* captionButton() const { return button_; }
    // The link list, made when it is first asked for or the category first
    // opens: making the sixteen closed ones at start costs 0.09 ms (warm, on
    // a 1.9 ms start of the window; more in a fresh process).
    TabcButtonList* list();
    // The list if it is made yet, else nullptr.
    TabcButtonList* madeList() const { return list_; }

    // The links, also before the list is made; adding one adds it to the list.
    void addItem(const QString& caption, QWidget* link, int tag = 0);
    std::vector<TabcButtonListItem>& items() { return list_ ? list_->items() : items_; }
    const std::vector<TabcButtonListItem>& items() const { return list_ ? list_->items() : items_; }
    // The list's onClickItem, also before the list is made.
    void setOnClickItem(std::function<void(TabcButtonListItem&)> handler);

private:
    friend class TabcButtonBar;
    TabcCaptionButton* button_;
    TabcButtonList* list_ = nullptr;
    QString listName_;
    // Until the list is made:
    std::vector<TabcButtonListItem> items_;
    std::function<void(TabcButtonListItem&)> onClickItem_;
};

// Takes the keyboard focus as one stop of the window's tab chain: the arrow keys
// move a focus mark over the captions and the open category's links, Enter or
// Space opens the caption or clicks the link under it.
class TabcButtonBar : public QWidget {
    Q_OBJECT
public:
    // Low enough that the open category shows even the five links of "Балка" whole.
    static constexpr int kCaptionHeight = 15;
    static constexpr int kAnimationSteps = 10;
    static constexpr int kStepMs = 15;

    explicit TabcButtonBar(QWidget* parent = nullptr);

    TabcButtonPage* addPage(const QString& caption, const QString& pageName, const QString& listName);
    const QList<TabcButtonPage*>& pages() const { return pages_; }

    // Opens `page`; with `animate` the open area moves over in kAnimationSteps
    // timer steps. A request during an animation finishes that one first.
    void setActivePage(TabcButtonPage* page, bool animate);
    TabcButtonPage* activePage() const { return active_; }
    bool animating() const { return timer_.isActive(); }
    // Where the keyboard's mark is: a category, and one of its links or -1 for its caption.
    int markedPage() const { return markPage_; }
    int markedLink() const { return markLink_; }
    // The page shown beside the bar: a Tab into the bar marks its link.
    std::function<QWidget*()> shownPage;
    // The page a link leads to where its item holds none, if it is made yet.
    std::function<QWidget*(const TabcButtonListItem&)> madeLinkPage;

signals:
    // After each animation step, 1 … kAnimationSteps.
    void animationStepped(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TabcButtonPage;
    void moveMark(int steps);
    void activateMark();
    void keepMarkValid();
    void markShownLink();
    void markClicked(TabcButtonPage* page, int link);
    void showMark();
    int openHeight() const;
    void relayout();
    void animationStep();
    void finishAnimation();

    QList<TabcButtonPage*> pages_;
    TabcButtonPage* active_ = nullptr;
    TabcButtonPage* closing_ = nullptr;  // during an animation
    int step_ = 0;
    bool dirty_ = false;
    int markPage_ = -1;
    int markLink_ = -1;
    QTimer timer_;
};

}  // namespace platform
