#pragma once
// The outer-diameter read-out of the pipe pages that show one: one declaration,
// its texts shared.

#include "pages/calcpage.h"

namespace pipes {

// What a page names of its outer-diameter read-out; the texts are the same on every page.
struct OuterDiameterNames {
    const char* caption;
    const char* figure;
    const char* unit;
    const char* start;  // the figure at start and after Clear
    std::span<const char* const> figures;
    bool noKeyShowsStart = false;
};

constexpr pages::ReadOutDecl OuterDiameter(const OuterDiameterNames& n) {
    return {
        .caption = {n.caption, "Наружний диаметр", pages::Ink::Red},
        .figure = {n.figure, n.start},
        .unit = {n.unit, "мм.", pages::Ink::Red},
        .figures = n.figures,
        .noKeyShowsStart = n.noKeyShowsStart,
    };
}

}  // namespace pipes
