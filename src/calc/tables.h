#pragma once
// Stored mass constants. A row accepts only long double constants, so a figure
// written without the L suffix (and so rounded to double first) does not compile.

#include <cstddef>
#include <span>

namespace calc {

enum class TCalcMode { cmMassByQuantity = 0, cmQuantityByMass = 1 };

struct TMassRow {
    const char* item;     // the list text, UTF-8
    long double perUnit;  // kilograms per metre, square metre or piece
    long double perKg;    // the stored inverse: units per kilogram

    constexpr TMassRow(const char* text, long double mass, long double inverse)
        : item(text), perUnit(mass), perKg(inverse) {}
    template <class A, class B>
    TMassRow(const char*, A, B) = delete;

    constexpr long double constant(TCalcMode mode) const {
        return mode == TCalcMode::cmMassByQuantity ? perUnit : perKg;
    }
};

// Row i of a list (i >= 1) is element i - 1; index 0 is the no-selection item.
using TMassTable = std::span<const TMassRow>;

// One first-key item and the second-key rows it offers.
struct TGridRow {
    const char* item;
    TMassTable cells;
};
using TMassGrid = std::span<const TGridRow>;

// The row for a list's item, or nullptr when the item has no entry: item 0 is
// the no-selection item, rows are items 1 to N.
constexpr const TMassRow* RowAt(TMassTable table, std::size_t item) {
    return item >= 1 && item <= table.size() ? &table[item - 1] : nullptr;
}
constexpr const TGridRow* RowAt(TMassGrid grid, std::size_t item) {
    return item >= 1 && item <= grid.size() ? &grid[item - 1] : nullptr;
}

// A list's selected index as an item of RowAt: none selected (-1) is item 0,
// which has no row.
constexpr std::size_t Item(int index) { return index < 0 ? 0 : static_cast<std::size_t>(index); }

}  // namespace calc
