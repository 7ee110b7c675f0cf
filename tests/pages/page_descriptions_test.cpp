// The page list and the pages read the same descriptions.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "app/pagelist.h"
#include "pages/calcpage.h"

namespace {

TEST(PageDescriptions, EveryLinkedPageIsMadeFromItsDescriptionAndMadeEmpty) {
    std::set<std::string_view> names;
    for (const app::PageLink& link : app::kPageLinks) {
        SCOPED_TRACE(link.page);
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
        EXPECT_EQ(&page->decl(), d.decl);
        EXPECT_EQ(page->secondDecl(), d.second);
        // Nothing of a page runs before it is first shown.
        EXPECT_FALSE(made->built());
        EXPECT_TRUE(made->findChildren<QWidget*>().isEmpty());
    }
}

}  // namespace
