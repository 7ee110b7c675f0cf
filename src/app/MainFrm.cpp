/*
 * Builds the main window and turns clicks on its category bar into product pages. buildCategories
 * gives each link a tag, its index in app::kPageLinks plus one. A click goes through
 * abcButtonListClickItem to pageAt, which makes the page on first use, stores it in pages_ and
 * adds it to the frame; ShowPage then activates it. The constructor's order matters: status bar,
 * message box and separator come before any product page, since pageAt hands them on, and
 * FormCreate comes last because it needs the menu.
 */
#include "app/MainFrm.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/AboutFrm.h"
#include "app/pagelist.h"
#include "app/shortcuts.h"
#include "app/startup.h"
#include "pipes/seamless/Error.h"
#include "platform/buttonbar.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/hotlink.h"
#include "platform/locale.h"
#include "platform/menustyle.h"
#include "platform/pageframe.h"
#include "platform/picture.h"
#include "platform/placement.h"
#include "platform/statusbar.h"
#include "platform/text.h"

// Still null while the constructor runs, because app::CreateWindows assigns it only afterwards;
// code called from the constructor must work through this.
TForm5* Form5 = nullptr;

namespace {

using platform::U;

// The start page: one still picture, and the hot link that holds the maker's address.
class StartPage : public platform::TabcPage {
public:
    // Hands the new link back through the reference, so that TForm5 keeps it in BUHotLink2. The
    // link stays hidden; a click on the banner triggers it by code.
    explicit StartPage(platform::TBUHotLink*& hotLink) : TabcPage(U(app::kStartPage)) {
        auto* picture = new platform::TRxGIFAnimator(this);
        picture->setObjectName(QStringLiteral("RxGIFAnimator1"));
        picture->setGeometry(1, 0, 351, 377);
        picture->setPicture(QStringLiteral(":/src/app/pictures/startpage.png"));
        hotLink = new platform::TBUHotLink(this);
        hotLink->setObjectName(QStringLiteral("BUHotLink2"));
        hotLink->setUrl(QUrl(U(kMakerPageUrl)));
        hotLink->hide();
    }
};

}  // namespace

TForm5::TForm5(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(U("Ферровес "));
    setWindowIcon(platform::LoadIcon(QStringLiteral(":/src/app/pictures/icon.png")));
    platform::SetDialogOwner(this);
    platform::TextOnlyMessageButtons(this);
    separator = new platform::Separator(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);

    abcButtonBar1 = new platform::TabcButtonBar(client);
    abcButtonBar1->setObjectName(QStringLiteral("abcButtonBar1"));
    abcButtonBar1->setGeometry(8, 8, 160, 425);

    abcAnimationFrame1 =
        new platform::TabcAnimationFrame(QStringLiteral("abcAnimationFrame1"), client, {176, 8, 353, 377});
    abcButtonBar1->shownPage = [this]() -> QWidget* { return abcAnimationFrame1->activePage(); };

    RxGIFAnimator2 = new platform::TRxGIFAnimator(client);
    RxGIFAnimator2->setObjectName(QStringLiteral("RxGIFAnimator2"));
    RxGIFAnimator2->setGeometry(176, 392, 353, 41);
    RxGIFAnimator2->setPicture(QStringLiteral(":/src/app/pictures/banner.png"));
    RxGIFAnimator2->setCursor(Qt::PointingHandCursor);
    RxGIFAnimator2->setToolTip(U("ТКФ ВЕЛТА в интернете"));
    RxGIFAnimator2->setStatusTip(U("ТКФ ВЕЛТА в интернете"));
    RxGIFAnimator2->onClick = [this] { RxGIFAnimator2Click(); };

    StatusBar1 = new platform::TStatusBar(QStringLiteral("StatusBar1"), this);
    StatusBar1->setFixedHeight(19);
    setStatusBar(StatusBar1);

    BUMessageBox1 = new platform::TBUMessageBox(QStringLiteral("BUMessageBox1"), U("Нет данных для расчета."),
                                                U("Зарнев К.Л., 2004 год"), this);

    auto* start = new StartPage(BUHotLink2);
    abcAnimationFrame1->addPage(start);
    // The start page has no description, so pageAt could not make it; it must be entered in pages_
    // here, under its link's index. The string_view makes the comparison go by text, not by
    // pointer.
    for (std::size_t i = 0; i < app::kPageLinks.size(); ++i)
        if (app::kPageLinks[i].page == std::string_view(app::kStartPage)) pages_[i] = start;
    abcAnimationFrame1->setInitialPage(start);

    buildMenu();
    buildCategories();

    // kClientHeight counts the status bar but not the menu bar: 458 - 19 leaves 439 px for this
    // widget.
    client->setFixedSize(kClientWidth, kClientHeight - StatusBar1->height());
    FormCreate();
}

// Removes the maximize box (the window can be neither maximized nor resized) and
// disables "Снять приоритет".
void TForm5::FormCreate() {
    // Set while the window is still hidden, since changing the flags of a visible widget hides it.
    // CustomizeWindowHint drops the default title bar buttons, so the wanted ones are listed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The menu bar lies inside the window, so its height is added: a 21 px menu bar gives 535 by
    // 479.
    setFixedSize(kClientWidth, MainMenu1->sizeHint().height() + kClientHeight);
    N7->setEnabled(false);
    platform::KeepCentred(this);
}

platform::TabcPage* TForm5::page(const QString& name) {
    // The first exact match wins. A lookup by name can add a page to the frame, because pageAt
    // makes it if needed.
    for (std::size_t i = 0; i < app::kPageLinks.size(); ++i)
        if (name == QLatin1String(app::kPageLinks[i].page)) return pageAt(i);
    return nullptr;
}

platform::TabcPage* TForm5::pageAt(std::size_t link) {
    if (link >= pages_.size()) return nullptr;
    // A stored page is returned as it is, so no product page is made twice. For the start page,
    // which has no description, this step is skipped and the page set in the constructor is
    // returned.
    if (!pages_[link] && app::kPageLinks[link].description) {
        // The showTolerances callback reads Form1 when it runs, not when the page is made; Form1
        // is created after this window.
        pages_[link] = app::kPageLinks[link].description->make({
            .status = StatusBar1,
            .warning = BUMessageBox1,
            .showTolerances = [] { Form1->ShowDialogModal(); },
            .separator = separator,
        });
        abcAnimationFrame1->addPage(pages_[link]);
    }
    return pages_[link];
}

void TForm5::buildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    platform::HighlightActiveTitle(MainMenu1);
    // Makes one menu entry and connects it to a member function. The handler pointer is captured
    // by value, as the lambdas run after buildMenu has returned.
    auto action = [this](QMenu* menu, const char* name, const char* caption, const char* hint,
                         void (TForm5::*handler)()) {
        QAction* a = menu->addAction(U(caption));
        a->setObjectName(U(name));
        a->setStatusTip(U(hint));
        connect(a, &QAction::triggered, this,
                [this, handler] { platform::Dispatch([this, handler] { (this->*handler)(); }); });
        return a;
    };
    QMenu* actions = MainMenu1->addMenu(U("Действия"));
    actions->setObjectName(QStringLiteral("N15Menu"));
    platform::LetDisabledItemsHighlight(actions);  // "Снять приоритет" shows its hint while disabled
    N15 = actions->menuAction();
    N15->setObjectName(QStringLiteral("N15"));
    N1 = action(actions, "N1", "Ярлык на рабочий стол", "Установка иконки программы на рабочий стол", &TForm5::N1Click);
    N4 = action(actions, "N4", "Ярлык в стартовое меню", "Сделать ссылку в стартовом меню...", &TForm5::N4Click);
    N5 = action(actions, "N5", "Установить приоритет", "Установить приоритет программы относительно других окон...",
                &TForm5::N5Click);
    N7 = action(actions, "N7", "Снять приоритет", "Снятие установки приоритета перед другими окнами...",
                &TForm5::N7Click);
    N3 = actions->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    N16 = action(actions, "N16", "Выход", "Выход из программы...", &TForm5::BUButton1Click);
    QMenu* help = MainMenu1->addMenu(U("?"));
    help->setObjectName(QStringLiteral("N2Menu"));
    N2 = help->menuAction();
    N2->setObjectName(QStringLiteral("N2"));
    N6 = action(help, "N6", "О программе", "О программе...", &TForm5::N2Click);
}

void TForm5::buildCategories() {
    std::array<platform::TabcButtonPage*, app::kCategories.size()> categories{};
    for (std::size_t i = 0; i < app::kCategories.size(); ++i) {
        const QString n = QString::number(i + 1);
        categories[i] = abcButtonBar1->addPage(U(app::kCategories[i]), QStringLiteral("abcButtonPage") + n,
                                               QStringLiteral("abcButtonList") + n);
        // The same body serves all seventeen lists.
        categories[i]->setOnClickItem([this](platform::TabcButtonListItem& item) {
            // item is captured by reference, so it has to outlive the dispatched call.
            platform::Dispatch([this, &item] { abcButtonListClickItem(item); });
        });
    }
    // A link finds its page by its tag, the link's number in the registration
    // list plus one; it holds none itself.
    for (std::size_t i = 0; i < app::kPageLinks.size(); ++i) {
        const app::PageLink& link = app::kPageLinks[i];
        // Categories in the list count from 1. The link "Шары" has index 34 and category 17, so it
        // goes into categories[16] with tag 35.
        categories[static_cast<std::size_t>(link.category - 1)]->addItem(U(link.caption), nullptr,
                                                                         static_cast<int>(i) + 1);
    }
    abcButtonBar1->madeLinkPage = [this](const platform::TabcButtonListItem& item) -> QWidget* {
        // Only reports a page that already exists and never makes one, unlike pageAt. A tag of 0
        // would wrap to a huge index here; the test of item.tag turns it into nullptr.
        const std::size_t link = static_cast<std::size_t>(item.tag - 1);
        return item.tag > 0 && link < pages_.size() ? pages_[link] : nullptr;
    };
    // The last category holds the start page's link, which matches the page shown first.
    abcButtonBar1->setActivePage(categories.back(), false);
}

// F10 takes the menu bar as Alt does, from wherever the focus is.
void TForm5::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        platform::ToggleMenuBarKeyboard(MainMenu1);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm5::ShowPage(platform::TabcPage* page) { abcAnimationFrame1->setActivePage(page); }

void TForm5::abcButtonListClickItem(platform::TabcButtonListItem& item) {
    // Tag 36 asks for index 35, the start page. An item without a positive tag changes no page,
    // but the status text is cleared in either case.
    if (item.tag > 0)
        if (platform::TabcPage* target = pageAt(static_cast<std::size_t>(item.tag - 1))) ShowPage(target);
    StatusBar1->setSimpleText(QString());
}

void TForm5::N1Click() { app::CreateDesktopShortcut(); }

void TForm5::N4Click() { app::CreateStartMenuShortcut(); }

void TForm5::setStayOnTop(bool on) { platform::SetWindowFlagInPlace(this, Qt::WindowStaysOnTopHint, on); }

void TForm5::N5Click() {
    // N5 and N7 swap their enabled state here and in N7Click, so just one of them can be chosen at
    // a time.
    setStayOnTop(true);
    N5->setEnabled(false);
    N7->setEnabled(true);
}

void TForm5::N7Click() {
    setStayOnTop(false);
    N5->setEnabled(true);
    N7->setEnabled(false);
}

void TForm5::N2Click() {
    // AboutBox is null until app::CreateWindows has made it, which happens after this window.
    if (AboutBox) AboutBox->exec();
}

void TForm5::BUButton1Click() { close(); }

void TForm5::RxGIFAnimator2Click() { BUHotLink2->click(); }
