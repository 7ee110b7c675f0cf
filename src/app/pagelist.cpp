/*
 * Ties each link under a category to the name of its page and to the function that builds that
 * page. A row holds only numbers, pointers to literals and function addresses, so the table is
 * ready before main runs and builds no widget by itself. A page comes into being when other code
 * calls the row's make with a Shell. To add a page, include the header that declares its factory,
 * add a row and raise the array size here and in the header.
 */
#include "app/pagelist.h"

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

// Categories count from 1 while kCategories counts from 0, so a row with 4 belongs to
// kCategories[3], "Рельсы". Rows of one category stand together, in ascending order, and page
// names are unique but follow no order. The size must match the rows: a surplus row does not
// compile, but a missing one leaves a last entry with category 0 and null pointers. The start page
// shares category 17 with "Шары" and is the only row with a null make, so test make before calling
// it.
const std::array<PageLink, 36> kPageLinks = {{
    {1, "Двутавры стальные горячекатанные", "abcPage4", sections::MakeHotRolledBeamPage},
    {1, "Двутавры стальные горячекатанные с паралельными гранями полок", "abcPage5", sections::MakeParallelFlangeBeamPage},
    {1, "Двутавры дополнительной серии (Д)", "abcPage1", sections::MakeAdditionalBeamPage},
    {1, "Балки двутавровые стальные специальные", "abcPage2", sections::MakeSpecialBeamPage},
    {1, "СТО АСЧМ 20-93", "abcPage3", sections::MakeBeamSeriesPage},
    {2, "Ромбочное рифление", "abcPage9", stock::MakeRhombicSheetPage},
    {2, "Чечевичное рифление", "abcPage29", stock::MakeLentilSheetPage},
    {3, "Квадратный", "abcPage30", stock::MakeSquareBarStockPage},
    {3, "Круглый", "abcPage31", stock::MakeRoundBarStockPage},
    {4, "Железнодорожный", "abcPage32", sections::MakeRailwayRailPage},
    {4, "Крановые", "abcPage33", sections::MakeCraneRailPage},
    {5, "Водогазопроводные", "abcPage34", pipes::MakeWaterGasPipePage},
    {5, "Стальные бесшовные", "abcPage35", pipes::seamless::MakeSeamlessPipePage},
    {5, "Электросварные со спиральным швом", "abcPage36", pipes::MakeSpiralSeamPipePage},
    {5, "Электросварные прямошовные", "abcPage37", pipes::MakeStraightSeamPipePage},
    {5, "Чугунные", "abcPage38", pipes::MakeCastIronPipePage},
    {6, "Равнополочные", "abcPage18", sections::MakeEqualAnglePage},
    {6, "Неравнополочные", "abcPage22", sections::MakeUnequalAnglePage},
    {6, "Гнутый равнополочный", "abcPage23", sections::MakeBentAnglePage},
    {7, "С уклоном внутренних граней полок", "abcPage13", sections::MakeSlopedChannelPage},
    {7, "С паралельными гранями полок", "abcPage15", sections::MakeParallelChannelPage},
    {7, "Специальные для автомобилестроения", "abcPage16", sections::MakeAutomobileChannelPage},
    {7, "Специальные для вогоностроения", "abcPage17", sections::MakeWagonChannelPage},
    {8, "Арматура", "abcPage11", sections::MakeReinforcingBarPage},
    {9, "Полоса", "abcPage8", stock::MakeStripPage},
    {10, "Квадратные", "abcPage40", pipes::MakeSquareProfilePipePage},
    {10, "Прямоугольные", "abcPage41", pipes::MakeRectangularProfilePipePage},
    {11, "Шестигранник", "abcPage7", stock::MakeHexagonBarPage},
    {12, "Квадрат обыкновенный", "abcPage25", stock::MakeOrdinarySquarePage},
    {12, "Квадрат калиброванный", "abcPage26", stock::MakeCalibratedSquarePage},
    {13, "Круг (ГОСТ 2590-88)", "abcPage24", stock::MakeRoundBarPage},
    {14, "Гвозди строительные", "abcPage28", stock::MakeNailsPage},
    {15, "Жесть (ГОСТ 13345-85)", "abcPage27", stock::MakeTinPlatePage},
    {16, "Горячекатанная ", "abcPage39", stock::MakeTapePage},
    {17, "Шары", "abcPage6", stock::MakeBallPage},
    {17, "О программе", kStartPage, nullptr},
}};

}  // namespace app
