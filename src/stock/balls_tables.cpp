// Kept by hand, guarded by BarTables.MassMatchesTheSteelFormulaSaveTheKnownDepartures and
// BarTables.InverseIsTheRoundedReciprocal.
#include "stock/balls.h"

namespace stock {

// Balls by nominal diameter: kg per ball, balls per kg
constexpr calc::TMassRow kBalls[13] = {
    {"15", 0.014L, 71.42857L},
    {"20", 0.033L, 30.30303L},
    {"25", 0.064L, 15.625L},
    {"31,5", 0.128L, 7.8125L},
    {"41,5", 0.294L, 3.40136L},
    {"52", 0.58L, 1.72414L},
    {"62", 0.98L, 1.02041L},
    {"73", 1.6L, 0.625L},
    {"83", 2.35L, 0.42553L},
    {"94", 3.41L, 0.29326L},
    {"104", 4.62L, 0.21645L},
    {"114", 6.09L, 0.1642L},
    {"125", 8.03L, 0.12453L},
};

}  // namespace stock
