#pragma once
// The one registration list of the product pages: category, link caption, page.

#include <array>

#include "pages/calcpage.h"

namespace app {

inline constexpr std::array<const char*, 17> kCategories = {
    "Балка",  "Лист",    "Пруток",       "Рельсы", "Труба",   "Уголок",
    "Швеллер", "Арматура", "Полоса",       "Трубы стальные профильные",
    "Шестигранник", "Квадрат", "Круг", "Гвозди", "Жесть", "Лента стальная ", "Шары",
};

struct PageLink {
    int category;         // 1 to 17
    const char* caption;  // the link's text
    const char* page;     // the page's name
    const pages::PageDescription* description;  // nullptr for the start page, which is no calculator
};

extern const std::array<PageLink, 36> kPageLinks;

// The start page's name; its link is in the list like any other.
inline constexpr const char* kStartPage = "abcPage10";

}  // namespace app
