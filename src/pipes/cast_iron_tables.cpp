// Kept by hand, guarded by PipeTables.RoundPipeInverseIsTheReciprocalRoundedToFiveDecimals and
// PipeTables.OuterDiameterReadOuts.
#include "pipes/pipe_tables.h"

namespace pipes {

// Each row: wall, kg per metre, metres per kg.
constexpr calc::TMassRow kSocket1[] = {
    {"7.4", 39.7L, 0.02519L},
};
constexpr calc::TMassRow kSocket2[] = {
    {"8.3", 66.7L, 0.01499L},
};
constexpr calc::TMassRow kSocket3[] = {
    {"9.2", 143.3L, 0.00698L},
};
constexpr calc::TMassRow kSocket4[] = {
    {"10.1", 207.6L, 0.00482L},
};
constexpr calc::TMassRow kSocket5[] = {
    {"11.0", 282.7L, 0.00354L},
};
constexpr calc::TMassRow kSocket6[] = {
    {"11.9", 364.4L, 0.00274L},
};
constexpr calc::TMassRow kSocket7[] = {
    {"13.8", 552.6L, 0.00181L},
};
constexpr calc::TGridRow kCastIronSocketPipes[7] = {
    {"65.0", kSocket1},
    {"100.0", kSocket2},
    {"150.0", kSocket3},
    {"200.0", kSocket4},
    {"250.0", kSocket5},
    {"300.0", kSocket6},
    {"400.0", kSocket7},
};

// Each row: wall, kg per metre, metres per kg.
constexpr calc::TMassRow kSewer1[] = {
    {"4.0", 5.5L, 0.18182L},
};
constexpr calc::TMassRow kSewer2[] = {
    {"4.5", 12.5L, 0.08L},
};
constexpr calc::TMassRow kSewer3[] = {
    {"5.0", 20.9L, 0.04785L},
};
constexpr calc::TGridRow kCastIronSewerPipes[3] = {
    {"50.0", kSewer1},
    {"100.0", kSewer2},
    {"150.0", kSewer3},
};

// Each row: wall, kg per metre, metres per kg.
constexpr calc::TMassRow kFlanged1[] = {
    {"8.3", 28.8L, 0.03472L},
};
constexpr calc::TMassRow kFlanged2[] = {
    {"9.2", 38.3L, 0.02611L},
};
constexpr calc::TGridRow kCastIronFlangedPipes[2] = {
    {"100.0", kFlanged1},
    {"150.0", kFlanged2},
};

// The outer diameter of each socket-joint bore, as its read-out shows it.
const char* const kCastIronSocketOuterDiameters[7] = {"81.0", "118.0", "170.0", "222.0", "274.0", "326.0", "429.0"};

}  // namespace pipes
