/*
 * Holds two compile-time tables from which TForm5 builds the category bar and finds its pages. The
 * position in kPageLinks is the link's number: TForm5 uses it as the index into pages_ and, plus
 * one, as the tag of the bar's item. The category field ties an entry to kCategories, and the
 * description lets TForm5::pageAt make the page. Both arrays take their length from their
 * initializers, and the sizes of TForm5's arrays follow. Links of one category are added in list
 * order.
 */
#pragma once
// The one registration list of the product pages: category, link caption, page.

#include <array>

#include "pages/calcpage.h"
#include "pipes/pipes.h"
#include "pipes/seamless/seamless.h"
#include "sections/angles.h"
#include "sections/beam_series.h"
#include "sections/beams.h"
#include "sections/channels.h"
#include "sections/rails.h"
#include "sections/rebar.h"
#include "stock/balls.h"
#include "stock/bar_stock.h"
#include "stock/checkered.h"
#include "stock/hexagon.h"
#include "stock/nails.h"
#include "stock/round_bar.h"
#include "stock/squares.h"
#include "stock/strip.h"
#include "stock/tape.h"
#include "stock/tinplate.h"

namespace app {

// The position gives the category's number, counted from 1: "Труба" at index 4 is category 5.
// Moving or inserting a name shifts the numbers after it, so the entries of kPageLinks must
// follow.
inline constexpr auto kCategories = std::to_array<const char*>(
    {"Балка", "Лист", "Пруток", "Рельсы", "Труба", "Уголок", "Швеллер", "Арматура", "Полоса",
     "Трубы стальные профильные", "Шестигранник", "Квадрат", "Круг", "Гвозди", "Жесть", "Лента стальная ", "Шары"});

// One link of the bar. Texts and description are held as bare pointers, so what they point to must
// last as long as the program, as string literals and namespace-scope objects do.
struct PageLink {
    // TForm5::buildCategories uses category - 1 as an array index, so the value must stay in this
    // range.
    int category;                               // 1 to 17
    // Only displayed, never used to look up a page, so it need not be unique.
    const char* caption;                        // the link's text
    // Must be unique, because TForm5::page returns the first match, and plain Latin, because it is
    // compared as Latin-1.
    const char* page;                           // the page's name
    const pages::PageDescription* description;  // nullptr for the start page, which is no calculator
};

// The start page's name; its link is in the list like any other.
inline constexpr const char* kStartPage = "abcPage10";

// The category bar's links, in their order; adding a page adds its line here.
inline constexpr auto kPageLinks = std::to_array<PageLink>({
    {1, "Двутавры стальные горячекатанные", "abcPage4", &sections::kHotRolledBeamPage},
    {1, "Двутавры стальные горячекатанные с паралельными гранями полок", "abcPage5",
     &sections::kParallelFlangeBeamPage},
    {1, "Двутавры дополнительной серии (Д)", "abcPage1", &sections::kAdditionalBeamPage},
    {1, "Балки двутавровые стальные специальные", "abcPage2", &sections::kSpecialBeamPage},
    {1, "СТО АСЧМ 20-93", "abcPage3", &sections::kBeamSeriesPage},
    {2, "Ромбочное рифление", "abcPage9", &stock::kRhombicSheetPage},
    {2, "Чечевичное рифление", "abcPage29", &stock::kLentilSheetPage},
    {3, "Квадратный", "abcPage30", &stock::kSquareBarStockPage},
    {3, "Круглый", "abcPage31", &stock::kRoundBarStockPage},
    {4, "Железнодорожный", "abcPage32", &sections::kRailwayRailPage},
    {4, "Крановые", "abcPage33", &sections::kCraneRailPage},
    {5, "Водогазопроводные", "abcPage34", &pipes::kWaterGasPipePage},
    {5, "Стальные бесшовные", "abcPage35", &pipes::seamless::kSeamlessPipePage},
    {5, "Электросварные со спиральным швом", "abcPage36", &pipes::kSpiralSeamPipePage},
    {5, "Электросварные прямошовные", "abcPage37", &pipes::kStraightSeamPipePage},
    {5, "Чугунные", "abcPage38", &pipes::kCastIronPipePage},
    {6, "Равнополочные", "abcPage18", &sections::kEqualAnglePage},
    {6, "Неравнополочные", "abcPage22", &sections::kUnequalAnglePage},
    {6, "Гнутый равнополочный", "abcPage23", &sections::kBentAnglePage},
    {7, "С уклоном внутренних граней полок", "abcPage13", &sections::kSlopedChannelPage},
    {7, "С паралельными гранями полок", "abcPage15", &sections::kParallelChannelPage},
    {7, "Специальные для автомобилестроения", "abcPage16", &sections::kAutomobileChannelPage},
    {7, "Специальные для вогоностроения", "abcPage17", &sections::kWagonChannelPage},
    {8, "Арматура", "abcPage11", &sections::kReinforcingBarPage},
    {9, "Полоса", "abcPage8", &stock::kStripPage},
    {10, "Квадратные", "abcPage40", &pipes::kSquareProfilePipePage},
    {10, "Прямоугольные", "abcPage41", &pipes::kRectangularProfilePipePage},
    {11, "Шестигранник", "abcPage7", &stock::kHexagonBarPage},
    {12, "Квадрат обыкновенный", "abcPage25", &stock::kOrdinarySquarePage},
    {12, "Квадрат калиброванный", "abcPage26", &stock::kCalibratedSquarePage},
    {13, "Круг (ГОСТ 2590-88)", "abcPage24", &stock::kRoundBarPage},
    {14, "Гвозди строительные", "abcPage28", &stock::kNailsPage},
    {15, "Жесть (ГОСТ 13345-85)", "abcPage27", &stock::kTinPlatePage},
    {16, "Горячекатанная ", "abcPage39", &stock::kTapePage},
    {17, "Шары", "abcPage6", &stock::kBallPage},
    {17, "О программе", kStartPage, nullptr},
});

}  // namespace app
