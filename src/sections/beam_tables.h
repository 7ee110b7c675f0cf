#pragma once
// I-beam mass tables: kilograms per metre and the stored metres per kilogram.

#include "calc/tables.h"

namespace sections {

extern const calc::TMassRow kHotRolledBeams[23];       // by beam number, "10" to "60"
extern const calc::TMassRow kParallelFlangeBeams[35];  // "10Б1" to "100Б41"
extern const calc::TMassRow kAdditionalBeams[10];      // additional series, "24ДБ1" to "50ДШ1"
extern const calc::TMassRow kSpecialBeams[12];         // "14С" to "36С", "18М" to "45М"

}  // namespace sections
