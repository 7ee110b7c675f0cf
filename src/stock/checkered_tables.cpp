// Kept by hand, guarded by BarTables.InverseIsTheRoundedReciprocal and
// BarTables.MassRisesAndInverseFallsFromRowToRow.
#include "stock/checkered.h"

namespace stock {

// Rhombic checkered sheet by thickness: kg per m², m² per kg
constexpr calc::TMassRow kRhombicSheet[8] = {
    {"2,5", 21.0L, 0.04762L},
    {"3,0", 25.1L, 0.03984L},
    {"4,0", 33.5L, 0.02985L},
    {"5,0", 41.8L, 0.02392L},
    {"6,0", 50.0L, 0.02L},
    {"8,0", 66.0L, 0.01515L},
    {"10,0", 83.0L, 0.01205L},
    {"12,0", 99.3L, 0.01007L},
};

// Lentil checkered sheet by thickness: kg per m², m² per kg
constexpr calc::TMassRow kLentilSheet[8] = {
    {"2,5", 20.1L, 0.04975L},
    {"3,0", 24.5L, 0.04082L},
    {"4,0", 32.2L, 0.03106L},
    {"5,0", 40.5L, 0.02469L},
    {"6,0", 48.5L, 0.02062L},
    {"8,0", 64.9L, 0.01541L},
    {"10,0", 80.9L, 0.01236L},
    {"12,0", 96.8L, 0.01033L},
};

}  // namespace stock
