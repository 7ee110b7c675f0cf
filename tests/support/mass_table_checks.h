#pragma once
// Invariants of the stored mass tables, checked row by row.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/tables.h"

namespace test {

// 1 / mass rounded half up to five decimals, as the five-decimal literal stores it:
// the rounded figure n / 100000 is formed by one correctly rounded division, which
// is the value the compiler gives that literal.
inline long double RoundedReciprocal(long double mass) {
    const long double n = std::floor(100000.0L / mass + 0.5L);
    return n / 100000.0L;
}

// The same to any number of decimals.
inline long double RoundedReciprocal(long double mass, int decimals) {
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i) scale *= 10.0L;
    return std::floor(scale / mass + 0.5L) / scale;
}

// The stored inverse is exactly the rounded reciprocal.
inline void ExpectRoundedReciprocal(const calc::TMassRow& row) {
    EXPECT_EQ(row.perKg, RoundedReciprocal(row.perUnit))
        << "mass " << static_cast<double>(row.perUnit) << ", inverse " << static_cast<double>(row.perKg)
        << ", rounded reciprocal " << static_cast<double>(RoundedReciprocal(row.perUnit));
}

inline void ExpectRoundedReciprocals(calc::TMassTable table) {
    for (const calc::TMassRow& row : table) {
        SCOPED_TRACE(row.item);
        ExpectRoundedReciprocal(row);
    }
}

// No designation is listed twice: a user could not tell the two rows apart.
inline void ExpectEachItemOnce(calc::TMassTable table) {
    std::set<std::string_view> seen;
    for (const calc::TMassRow& row : table) EXPECT_TRUE(seen.insert(row.item).second) << row.item << " listed twice";
}

// The same for a grid's first keys, and for the second keys of each.
inline void ExpectEachItemOnce(calc::TMassGrid grid) {
    std::set<std::string_view> seen;
    for (const calc::TGridRow& row : grid) {
        EXPECT_TRUE(seen.insert(row.item).second) << row.item << " listed twice";
        SCOPED_TRACE(row.item);
        ExpectEachItemOnce(row.cells);
    }
}

// A grid cell named by its first and second item texts.
using CellName = std::pair<const char*, const char*>;

// The cell of that name, or nullptr.
inline const calc::TMassRow* FindCell(calc::TMassGrid grid, const CellName& name) {
    for (const calc::TGridRow& row : grid) {
        if (std::strcmp(row.item, name.first) != 0) continue;
        for (const calc::TMassRow& cell : row.cells)
            if (std::strcmp(cell.item, name.second) == 0) return &cell;
    }
    return nullptr;
}

// Every cell's inverse is the rounded reciprocal, except the named cells, whose
// inverses are kept as stored and must differ from it.
inline void ExpectRoundedReciprocals(calc::TMassGrid grid, const std::vector<CellName>& exempt = {}) {
    for (const CellName& name : exempt)
        EXPECT_NE(FindCell(grid, name), nullptr) << "no cell " << name.first << "x" << name.second;
    for (const calc::TGridRow& row : grid) {
        for (const calc::TMassRow& cell : row.cells) {
            SCOPED_TRACE(std::string(row.item) + "x" + cell.item);
            bool kept = false;
            for (const CellName& name : exempt) kept = kept || FindCell(grid, name) == &cell;
            if (kept)
                EXPECT_NE(cell.perKg, RoundedReciprocal(cell.perUnit)) << "kept as stored, yet the rounded reciprocal";
            else ExpectRoundedReciprocal(cell);
        }
    }
}

}  // namespace test
