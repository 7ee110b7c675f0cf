// Saves a PNG of the main window on the start page, on every page of the
// program in either mode (PAGE.png, PAGE-mode1.png) and with each category
// opened, of the About box and of the tolerance dialog:
// scripts/screenshots [folder].
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/AboutFrm.h"
#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "app/startup.h"
#include "pages/calcpage.h"
#include "pipes/seamless/Error.h"
#include "platform/buttonbar.h"
#include "platform/controls.h"
#include "platform/pageframe.h"
#include "platform/scrolltext.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::InitApplication();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    app::CreateWindows();
    Form5->show();
    QApplication::processEvents();

    int saved = 0;
    auto save = [&](QWidget* w, const QString& name) {
        QApplication::processEvents();
        if (w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) ++saved;
    };
    save(Form5, QStringLiteral("abcPage10"));
    for (const app::PageLink& link : app::kPageLinks) {
        platform::TabcPage* page = Form5->page(QString::fromUtf8(link.page));
        if (!page || link.page == std::string_view(app::kStartPage)) continue;
        Form5->abcButtonBar1->setActivePage(Form5->abcButtonBar1->pages().at(link.category - 1), false);
        Form5->abcAnimationFrame1->setActivePage(page);
        save(Form5, page->objectName());
        // The other mode, as a click on its item leaves the page; then back.
        const auto* calcPage = qobject_cast<pages::TCalcPage*>(page);
        const char* mode = calcPage ? calcPage->decl().mode.name : nullptr;
        if (auto* group = mode ? page->findChild<platform::TRadioGroup*>(QString::fromUtf8(mode)) : nullptr) {
            group->item(1)->click();
            save(Form5, page->objectName() + QStringLiteral("-mode1"));
            group->item(0)->click();
        }
    }
    // Every category opened, to check that each shows all of its links.
    Form5->abcAnimationFrame1->setActivePage(Form5->page(QString::fromUtf8(app::kStartPage)));
    for (platform::TabcButtonPage* category : Form5->abcButtonBar1->pages()) {
        Form5->abcButtonBar1->setActivePage(category, false);
        save(Form5, category->objectName());
    }
    AboutBox->show();
    // Bring the scrolling text into view, as a user sees it a few seconds after opening.
    if (auto* text = AboutBox->findChild<platform::TBUScrollText*>())
        for (int i = 0; i < 100; ++i) text->step();
    save(AboutBox, QStringLiteral("AboutBox"));
    AboutBox->hide();
    // The tolerance dialog as first opened, then showing its widest deviations.
    Form1->show();
    save(Form1, QStringLiteral("Form1"));
    emit Form1->ComboBox1->activated(3);
    save(Form1, QStringLiteral("Form1-range"));
    Form1->hide();
    std::printf("%d screenshots in %s\n", saved, qPrintable(folder));
    app::DestroyWindows();
    return saved > 0 ? 0 : 1;
}
