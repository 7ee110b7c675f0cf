#pragma once
// The main window: category bar, page frame, banner, status line and main menu.

#include <QMainWindow>
#include <array>

#include "app/pagelist.h"
#include "pages/calcpage.h"

class QAction;
class QMenu;

namespace platform {
class TabcAnimationFrame;
class TabcButtonBar;
class Separator;
class TabcPage;
class TBUHotLink;
class TBUMessageBox;
class TRxGIFAnimator;
class TStatusBar;
struct TabcButtonListItem;
}  // namespace platform

// The maker's page, opened by the banner.
inline constexpr const char* kMakerPageUrl = "https://velta.example.org/";

class TForm5 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 535;
    static constexpr int kClientHeight = 458;

    platform::TabcButtonBar* abcButtonBar1 = nullptr;
    platform::TabcAnimationFrame* abcAnimationFrame1 = nullptr;
    platform::TRxGIFAnimator* RxGIFAnimator2 = nullptr;
    platform::TStatusBar* StatusBar1 = nullptr;
    platform::TBUMessageBox* BUMessageBox1 = nullptr;
    platform::TBUHotLink* BUHotLink2 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N15 = nullptr;
    QAction* N16 = nullptr;
    // The decimal separator the pages read and write numbers with, the system's.
    platform::Separator* separator = nullptr;

    // The page of that name, or nullptr. A product page is made when it is first
    // asked for, here or by its link, and built when it is first shown: building
    // all 35 at start would cost 25 ms where the window takes 1.9 ms (warm, on
    // this machine), and making the empty pages 0.15 ms, with page code that
    // would run before its page is ever shown.
    platform::TabcPage* page(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void buildMenu();
    void buildCategories();
    void ShowPage(platform::TabcPage* page);
    void abcButtonListClickItem(platform::TabcButtonListItem& item);
    void N1Click();
    void N4Click();
    void N5Click();
    void N7Click();
    void N2Click();
    void BUButton1Click();
    void RxGIFAnimator2Click();
    void setStayOnTop(bool on);

    // The page of link number `link`, made on first use; nullptr for no page.
    platform::TabcPage* pageAt(std::size_t link);

    // By link number: the start page from the start, a product page once made.
    std::array<platform::TabcPage*, app::kPageLinks.size()> pages_{};
};

extern TForm5* Form5;
