// The page list and the pages read the same descriptions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/pagelist.h"
#include "pages/calcpage.h"

namespace {

// The link, its declaration and the page object have to carry the same name, and the set catches
// two links whose declarations share one. A failed ASSERT leaves the whole test, so the links
// after it go unchecked.
TEST(PageDescriptions, EveryLinkedPageIsMadeFromItsDescriptionAndMadeEmpty) {
    std::set<std::string_view> names;
    for (const app::PageLink& link : app::kPageLinks) {
        SCOPED_TRACE(link.page);
        // With a string_view on one side, == compares characters and not addresses.
        if (link.page == std::string_view(app::kStartPage)) {
            EXPECT_EQ(link.description, nullptr);
            continue;
        }
        ASSERT_NE(link.description, nullptr);
        const pages::PageDescription& d = *link.description;
        ASSERT_NE(d.decl, nullptr);
        EXPECT_EQ(std::string_view(d.decl->name), link.page);
        EXPECT_TRUE(names.insert(d.decl->name).second) << "described twice";

        std::unique_ptr<platform::TabcPage> made(d.make({}));
        auto* page = dynamic_cast<pages::TCalcPage*>(made.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(made->objectName().toStdString(), link.page);
        // Addresses are compared here and on the next line: an equal copy of the declaration would
        // fail, and a null second has to come back as null.
        EXPECT_EQ(&page->decl(), d.decl);
        EXPECT_EQ(page->secondDecl(), d.second);
        // Nothing of a page runs before it is first shown.
        EXPECT_FALSE(made->built());
        // findChildren searches at every depth, so a nested widget would be found too.
        EXPECT_TRUE(made->findChildren<QWidget*>().isEmpty());
    }
}

// Every page builds: each control it places and each tab stop is its own, and it
// replaces no handler the model wired.
TEST(PageDescriptions, EveryPageBuildsWithTheModelsHandlers) {
    for (const app::PageLink& link : app::kPageLinks) {
        if (!link.description) continue;
        SCOPED_TRACE(link.page);
        std::unique_ptr<platform::TabcPage> page(link.description->make({}));
        // A page that replaced a wired handler throws std::logic_error here; the macro catches it
        // and the loop goes on to the next page.
        EXPECT_NO_THROW(page->ensureBuilt());
    }
}

}  // namespace

namespace {

template <class W>
W* Named(QWidget* page, const char* name) {
    // A null name has to stop here: findChild takes a null QString as no filter and would return
    // the first W it meets. Callers can therefore pass the name of a control the page does not
    // declare and get null back.
    return name ? page->findChild<W*>(QString::fromUtf8(name)) : nullptr;
}

// Every control a description names is on its page, of its kind, with its text.
TEST(PageDescriptions, EveryDescribedControlIsBuiltOfItsKindWithItsText) {
    for (const app::PageLink& link : app::kPageLinks) {
        if (!link.description) continue;
        SCOPED_TRACE(link.page);
        const pages::PageDecl& d = *link.description->decl;
        std::unique_ptr<platform::TabcPage> page(link.description->make({}));
        page->ensureBuilt();
        QWidget* p = page.get();
        const auto text = [](const char* s) { return QString::fromUtf8(s); };

        std::vector<const pages::ListDecl*> lists{&d.list};
        if (link.description->second) lists.push_back(link.description->second);
        for (const pages::ListDecl* list : lists) {
            auto* combo = Named<QComboBox>(p, list->name);
            ASSERT_NE(combo, nullptr) << list->name;
            EXPECT_EQ(combo->currentText(), text(list->text)) << list->name;
            auto* label = Named<QLabel>(p, list->label);
            ASSERT_NE(label, nullptr) << list->label;
            EXPECT_EQ(label->text(), text(list->labelText)) << list->label;
        }
        if (d.mode.name) {
            auto* group = Named<QGroupBox>(p, d.mode.name);
            ASSERT_NE(group, nullptr) << d.mode.name;
            EXPECT_EQ(group->title(), text(d.mode.caption));
            const auto items = group->findChildren<QRadioButton*>();
            // The loop below indexes items 0 and 1, so the count must hold first. It also relies
            // on the buttons being found in the order their captions are declared.
            ASSERT_EQ(items.size(), 2);
            for (int i = 0; i < 2; ++i) EXPECT_EQ(items[i]->text(), text(d.mode.items[static_cast<std::size_t>(i)]));
        }
        // A page starts in mode 0, so its first captions come from entry 0.
        const pages::ModeTexts& start = (*d.captions)[0];
        auto* quantity = Named<QLineEdit>(p, d.quantity.field);
        ASSERT_NE(quantity, nullptr) << d.quantity.field;
        EXPECT_EQ(quantity->text(), "1");
        ASSERT_NE(Named<QLabel>(p, d.quantity.caption), nullptr) << d.quantity.caption;
        EXPECT_EQ(Named<QLabel>(p, d.quantity.caption)->text(), text(start.quantityCaption));
        // Presence has to match both ways: a declared unit that is missing gives false against
        // true, while an undeclared one gives false on both sides.
        EXPECT_EQ(Named<QLabel>(p, d.quantity.unit) != nullptr, d.quantity.unit != nullptr);

        auto* frame = Named<QGroupBox>(p, d.result.frame);
        ASSERT_NE(frame, nullptr) << d.result.frame;
        EXPECT_EQ(frame->title(), text(d.result.frameCaption));
        // Searching from the frame, not the page, also proves that the result field lies inside
        // it.
        auto* result = Named<QLineEdit>(frame, d.result.field);
        ASSERT_NE(result, nullptr) << d.result.field;
        EXPECT_TRUE(result->text().isEmpty());
        auto* resultCaption = Named<QLabel>(frame, d.result.caption);
        ASSERT_NE(resultCaption, nullptr) << d.result.caption;
        // A start caption of the page's own takes precedence; when it is null, mode 0's caption is
        // expected.
        EXPECT_EQ(resultCaption->text(), text(d.resultStartCaption ? d.resultStartCaption : start.resultCaption));
        EXPECT_EQ(Named<QLabel>(frame, d.result.unit) != nullptr, d.result.unit != nullptr);

        for (const pages::ButtonDecl& b : {d.calculate, d.clear}) {
            auto* button = Named<QAbstractButton>(p, b.name);
            ASSERT_NE(button, nullptr) << b.name;
            EXPECT_EQ(button->text(), text(b.caption));
        }
        // The labels are copied so that the read-out's three can join them and pass through the
        // same checks; a null caption name means the page has no read-out.
        std::vector<pages::LabelDecl> labels(d.labels.begin(), d.labels.end());
        if (d.readOut.caption.name) labels.insert(labels.end(), {d.readOut.caption, d.readOut.figure, d.readOut.unit});
        for (const pages::LabelDecl& l : labels) {
            auto* label = Named<QLabel>(p, l.name);
            ASSERT_NE(label, nullptr) << l.name;
            EXPECT_EQ(label->text(), text(l.caption));
            // parentWidget is the immediate parent, so a label without a declared parent must sit
            // directly on the page. If a declared parent is not found, the null from Named fails
            // the comparison.
            EXPECT_EQ(label->parentWidget(), l.parent ? Named<QGroupBox>(p, l.parent) : p) << l.name;
        }
    }
}

}  // namespace
