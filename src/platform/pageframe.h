#pragma once
// The page frame: shows one page at a time and slides a new one in from above.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform {

// One page of the frame. Its widgets are built the first time it is shown, so
// start-up costs only the empty pages.
class TabcPage : public QWidget {
    Q_OBJECT
public:
    TabcPage(const QString& name, QWidget* parent = nullptr);
    void ensureBuilt();
    bool built() const { return built_; }
    // The frame shows the page again after another: each list with a selected
    // item shows that item's text again. Only a page change does this, never a
    // show of the window (a minimize, a change of its flags).
    void returning();
    std::function<void()> onMouseMove;  // the page's own surface, any position and buttons

protected:
    virtual void build() {}
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool built_ = false;
};

class TabcAnimationFrame : public QWidget {
    Q_OBJECT
public:
    TabcAnimationFrame(const QString& name, QWidget* parent, QRect bounds);
    void addPage(TabcPage* page);
    const std::vector<TabcPage*>& pages() const { return pages_; }
    TabcPage* activePage() const { return active_; }
    // Shows the page at once, without the slide (the start state).
    void setInitialPage(TabcPage* page);
    // Slides the page in. Ignored while a slide runs, for a foreign page and for
    // the page already shown. Waits in a nested event loop, so the window stays live.
    void setActivePage(TabcPage* page);
    bool busy() const { return busy_; }

    static constexpr int kAnimationTime = 300;  // milliseconds
    static constexpr int kSteps = 5;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<TabcPage*> pages_;
    TabcPage* active_ = nullptr;
    bool busy_ = false;
};

}  // namespace platform
