#pragma once
// The seamless pipe grid: 85 outer diameters, each with the walls its list offers.

#include <optional>
#include <span>

#include "calc/tables.h"

namespace pipes::seamless {

// A wall that a diameter's list offers. A few offered walls hold no figures:
// Calculate writes nothing for them.
struct TOfferedWall {
    constexpr TOfferedWall(calc::TMassRow row) : item(row.item), values(row) {}
    constexpr explicit TOfferedWall(const char* wall) : item(wall) {}

    const char* item;  // the list text, UTF-8
    std::optional<calc::TMassRow> values;
};

// The two footnotes a diameter shows under the lists.
enum class Footnote { Brackets, Cooperation };

struct TDiameterRow {
    const char* item;  // the list text
    std::span<const TOfferedWall> walls;
    Footnote note;
};

extern const TDiameterRow kSeamlessPipes[85];

// The row of a diameter list index (1 to 85), or nullptr.
constexpr const TDiameterRow* DiameterAt(int k) {
    return k >= 1 && k <= static_cast<int>(std::size(kSeamlessPipes)) ? &kSeamlessPipes[k - 1] : nullptr;
}

// The wall of a wall list index (1 to the row's count), or nullptr.
constexpr const TOfferedWall* WallAt(const TDiameterRow& row, int j) {
    return j >= 1 && static_cast<std::size_t>(j) <= row.walls.size() ? &row.walls[static_cast<std::size_t>(j - 1)]
                                                                     : nullptr;
}

}  // namespace pipes::seamless
