// Kept by hand, guarded by ChannelTables.CountsDesignationsAndInverses and
// ChannelTables.ParallelChannelsShareTheSlopedConstantsRowForRow.
#include "sections/channel_tables.h"

namespace sections {

// Channels with sloping flange faces: designation, kg per metre, metres per kg
constexpr calc::TMassRow kChannelsSloped[22] = {
    {"5", 4.84L, 0.20661L},
    {"6,5", 5.9L, 0.16949L},
    {"8", 7.05L, 0.14184L},
    {"10", 8.59L, 0.11641L},
    {"12", 10.4L, 0.09615L},
    {"14", 12.3L, 0.0813L},
    {"14а", 13.3L, 0.07519L},
    {"16", 14.2L, 0.07042L},
    {"16а", 15.3L, 0.06536L},
    {"18", 16.3L, 0.06135L},
    {"18а", 17.4L, 0.05747L},
    {"20", 18.4L, 0.05435L},
    {"20а", 19.8L, 0.05051L},
    {"22", 21.0L, 0.04762L},
    {"22а", 22.6L, 0.04425L},
    {"24", 24.0L, 0.04167L},
    {"24а", 25.8L, 0.03876L},
    {"27", 27.7L, 0.0361L},
    {"30", 31.8L, 0.03145L},
    {"33", 36.5L, 0.0274L},
    {"36", 41.9L, 0.02387L},
    {"40", 48.3L, 0.0207L},
};

// Channels with parallel flange faces, on the constants of the sloped ones: designation, kg per metre, metres per kg
constexpr calc::TMassRow kChannelsParallel[22] = {
    {"5П", 4.84L, 0.20661L},
    {"6,5П", 5.9L, 0.16949L},
    {"8П", 7.05L, 0.14184L},
    {"10П", 8.59L, 0.11641L},
    {"12П", 10.4L, 0.09615L},
    {"14П", 12.3L, 0.0813L},
    {"14аП", 13.3L, 0.07519L},
    {"16П", 14.2L, 0.07042L},
    {"16аП", 15.3L, 0.06536L},
    {"18П", 16.3L, 0.06135L},
    {"18аП", 17.4L, 0.05747L},
    {"20П", 18.4L, 0.05435L},
    {"20аП", 19.8L, 0.05051L},
    {"22П", 21.0L, 0.04762L},
    {"22аП", 22.6L, 0.04425L},
    {"24П", 24.0L, 0.04167L},
    {"24аП", 25.8L, 0.03876L},
    {"27П", 27.7L, 0.0361L},
    {"30П", 31.8L, 0.03145L},
    {"33П", 36.5L, 0.0274L},
    {"36П", 41.9L, 0.02387L},
    {"40П", 48.3L, 0.0207L},
};

// Special channels for automobile building: designation, kg per metre, metres per kg
constexpr calc::TMassRow kChannelsAutomobile[4] = {
    {"18С", 20.2L, 0.0495L},
    {"18Са", 23.0L, 0.04348L},
    {"20С", 28.8L, 0.03472L},
    {"30С", 39.1L, 0.02558L},
};

// Special channels for wagon building: designation, kg per metre, metres per kg
constexpr calc::TMassRow kChannelsWagon[10] = {
    {"8В", 9.26L, 0.10799L},
    {"14В", 16.72L, 0.05981L},
    {"18В", 34.04L, 0.02938L},
    {"20В", 22.63L, 0.04419L},
    {"20В-1", 32.83L, 0.03046L},
    {"20В-2", 36.58L, 0.02734L},
    {"26В", 50.6L, 0.01976L},
    {"30В", 43.88L, 0.02279L},
    {"30В-1", 49.88L, 0.02005L},
    {"30В-2", 55.88L, 0.0179L},
};

}  // namespace sections
