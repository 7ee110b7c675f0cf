// Every page shows all of its texts: in both modes no text is cut, no two
// controls draw over each other and nothing crosses a frame's top line.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <QApplication>
#include "app/MainFrm.h"
#include "app/pagelist.h"
#include "platform/buttonbar.h"
#include "platform/controls.h"
#include "platform/pageframe.h"
#include "platform/text.h"
#include "support/fixture.h"

namespace {

using platform::U;

// The room a widget's text needs, beyond which it would be cut.
int NeededWidth(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->fontMetrics().horizontalAdvance(label->text());
    if (auto* push = qobject_cast<QPushButton*>(w))
        return push->fontMetrics().horizontalAdvance(QString(push->text()).remove(u'&')) + 8;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->sizeHint().width() - 4;
    return 0;
}

// A control may stand inside a group's frame, clear of the group's own controls.
bool StandsInFrame(QWidget* w, QWidget* frame) {
    auto* group = qobject_cast<QGroupBox*>(frame);
    if (!group || !group->contentsRect().translated(group->pos()).contains(w->geometry())) return false;
    for (QWidget* inner : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (inner->isVisible() && inner->geometry().translated(group->pos()).intersects(w->geometry())) return false;
    return true;
}

// Whether the widget draws anything but its background in that part of it
// (its own pixels).
bool Inks(QWidget* w, const QRect& part) {
    const QImage image = w->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = w->palette().color(w->backgroundRole()).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) return true;
    return false;
}

// Two siblings overlap when both draw in the part they share; a row of
// background one leaves at its edge is not drawn over.
bool DrawOverEachOther(QWidget* a, QWidget* b) {
    const QRect shared = a->geometry() & b->geometry();
    if (shared.isEmpty()) return false;
    return Inks(a, shared.translated(-a->pos())) && Inks(b, shared.translated(-b->pos()));
}

// Rows 5 and 6 of a frame are its top line: what stands in it starts below.
constexpr int kFrameLine = 5;
constexpr int kBelowFrameLine = kFrameLine + 2;

void CheckNothingCutOrOverlapping(QWidget* page, const std::string& where) {
    const auto children = page->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (!w->isVisibleTo(page) || w->isWindow()) continue;
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QLineEdit*>(w->parentWidget())) continue;
        SCOPED_TRACE(where + " " + w->objectName().toStdString());
        EXPECT_TRUE(parent->rect().contains(w->geometry()))
            << "outside its parent: " << w->geometry().x() << "," << w->geometry().y() << " " << w->geometry().width()
            << "x" << w->geometry().height();
        EXPECT_GE(w->width(), NeededWidth(w)) << "text cut";
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            EXPECT_GE(group->width(), group->fontMetrics().horizontalAdvance(group->title()) + 16) << "title cut";
        }
        if (qobject_cast<QGroupBox*>(parent)) {
            EXPECT_GE(w->y(), kBelowFrameLine) << "crosses the frame's top line";
        }
    }
    // Siblings that are controls must not overlap (a group box holds its own items).
    for (QWidget* parent : children + QList<QWidget*>{page}) {
        QList<QWidget*> siblings;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisibleTo(page) && !w->isWindow()) siblings << w;
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QLineEdit*>(parent)) continue;
        for (int i = 0; i < siblings.size(); ++i)
            for (int j = i + 1; j < siblings.size(); ++j) {
                QWidget* a = siblings[i];
                QWidget* b = siblings[j];
                for (auto [w, frame] : {std::pair{a, b}, std::pair{b, a}})
                    if (qobject_cast<QGroupBox*>(frame)) {
                        const QRect line =
                            QRect(frame->x(), frame->y() + kFrameLine, frame->width(), 2) & w->geometry();
                        EXPECT_FALSE(!line.isEmpty() && Inks(w, line.translated(-w->pos())))
                            << where << ": " << w->objectName().toStdString() << " crosses the top line of "
                            << frame->objectName().toStdString();
                    }
                EXPECT_FALSE(DrawOverEachOther(a, b) && !StandsInFrame(a, b) && !StandsInFrame(b, a))
                    << where << ": " << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
            }
    }
}

class PageLayout : public test::MainWindowTest {};

TEST_F(PageLayout, NoTextIsCutAndNothingOverlapsInEitherMode) {
    for (const app::PageLink& link : app::kPageLinks) {
        platform::TabcPage* page = form->page(QString::fromUtf8(link.page));
        if (!page || link.page == std::string_view(app::kStartPage)) continue;
        form->abcAnimationFrame1->setInitialPage(page);  // shown, as a user sees it
        const auto groups = page->findChildren<platform::TRadioGroup*>();
        CheckNothingCutOrOverlapping(page, std::string(link.page) + " mode 0");
        // The mode group is the one whose items name the two modes.
        for (platform::TRadioGroup* group : groups) {
            if (group->count() != 2) continue;
            group->item(1)->click();
            CheckNothingCutOrOverlapping(page, std::string(link.page) + " mode 1");
            group->item(0)->click();
        }
    }
}

// Each category, opened as the user opens it, shows every one of its links whole
// and readable: inside the open area, unscrolled, its wrapped text uncut.
TEST_F(PageLayout, EveryCategoryShowsAllOfItsLinksWhenOpened) {
    auto* bar = form->abcButtonBar1;
    ASSERT_EQ(bar->pages().size(), 17);
    for (platform::TabcButtonPage* page : bar->pages()) {
        const std::string where = page->caption().toStdString();
        ui->openCategory(page->caption());
        platform::TabcButtonList* list = page->list();
        ASSERT_TRUE(list->isVisible()) << where;
        ASSERT_FALSE(list->items().empty()) << where;
        EXPECT_FALSE(list->verticalScrollBar()->isVisible()) << where << ": the links need a scroll bar";
        const QFontMetrics fm(list->font());
        for (int i = 0; i < int(list->items().size()); ++i) {
            const QString& caption = list->items()[std::size_t(i)].caption;
            SCOPED_TRACE(where + ": " + caption.toStdString());
            const QRect item = list->itemRect(i);
            EXPECT_TRUE(list->rect().contains(item)) << "below the fold: " << item.bottom() << " of " << list->height();
            const QRect text = list->textRect(i);
            const QRect needs =
                fm.boundingRect(QRect(0, 0, text.width(), 10000), Qt::AlignHCenter | Qt::TextWordWrap, caption);
            EXPECT_GE(text.height(), needs.height()) << "text cut";
            EXPECT_LE(needs.width(), text.width());
            if (i > 0) {
                EXPECT_GT(item.top(), list->itemRect(i - 1).bottom()) << "overlaps the link before";
            }
        }
    }
}

// Every caption keeps a margin on both sides, also in a font wider than the
// program's, and is shown whole.
TEST_F(PageLayout, CategoryCaptionsKeepTheirMargins) {
    auto* bar = form->abcButtonBar1;
    const QFont program = bar->font();
    ASSERT_GT(program.pixelSize(), 0);
    QFont wider(QStringLiteral("DejaVu Sans"));
    wider.setPixelSize(program.pixelSize());
    ASSERT_GT(QFontMetrics(wider).horizontalAdvance(U("Трубы стальные профильные")),
              QFontMetrics(program).horizontalAdvance(U("Трубы стальные профильные")));
    for (const QFont& font : {program, wider}) {
        bar->setFont(font);
        for (platform::TabcButtonPage* page : bar->pages()) {
            auto* caption = static_cast<platform::TabcCaptionButton*>(page->captionButton());
            SCOPED_TRACE(font.family().toStdString() + ": " + page->caption().toStdString());
            EXPECT_EQ(caption->shownText(), page->caption()) << "shortened";
            EXPECT_LE(caption->shownWidth() + 2 * platform::TabcCaptionButton::kMargin, caption->width());
        }
    }
    bar->setFont(program);
}

}  // namespace
