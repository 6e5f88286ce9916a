/*
 * Holds a read-only table that pairs a shape and its input dimensions with four expected results
 * as text. The table is an inline constant, so every source file that includes it shares one
 * definition.
 */
#pragma once

// Hand-worked effective parameters of every shape, shared by the core and
// the window tests.
#include <vector>

#include "shapes/catalogue.hpp"

namespace corecalc::testing {

// An aggregate filled by position: the four texts share one type, so swapping two of them still
// compiles but changes what a row expects.
struct WorkedRow {
    CoreShape shape;
    // Order and count depend on the shape, from 3 values for Ring to 11 for Efd2.
    std::vector<float> fields;
    // With 3.14 for pi where a section is round: Uyf's 50.24 is 3.14 x 16.
    const char* ae;
    const char* le;
    // Not always ae x le: Ring's 176.625 is 7.5 x 23.55, but EeEf has 20800 where 240 x 74 gives
    // 17760.
    const char* ve;
    // le / ae, so 74 / 240 gives 0.308333; trailing zeros are dropped, as in "1.2".
    const char* c1;
};

// Hand-worked values for each shape, to six significant digits.
inline const WorkedRow kWorkedRows[] = {
    {CoreShape::EeEf, {40, 28, 12, 20, 10, 17}, "240", "74", "20800", "0.308333"},
    {CoreShape::UfUu, {40, 20, 10, 15, 25, 35}, "150", "180", "27000", "1.2"},
    {CoreShape::Ring, {10, 5, 3}, "7.5", "23.55", "176.625", "3.14"},
    {CoreShape::Uyf, {30, 5, 8, 8, 20, 28}, "50.24", "132", "7639.04", "2.62739"},
    {CoreShape::EcEtd, {35, 25, 10, 10, 12, 17}, "78.5", "78", "7784", "0.993631"},
    {CoreShape::EiEif, {40, 28, 12, 20, 10, 17, 5}, "240", "51", "14400", "0.2125"},
    {CoreShape::Eed, {40, 28, 12, 20, 10, 17, 8}, "209.04", "74", "20180.8", "0.353999"},
    {CoreShape::Ui, {40, 20, 10, 15, 25, 35, 10}, "150", "130", "19500", "0.866667"},
    {CoreShape::Et, {30, 20, 10, 15}, "150", "65", "10500", "0.433333"},
    {CoreShape::Ft, {40, 20, 8, 15, 10, 30}, "180", "90", "15000", "0.5"},
    {CoreShape::Efd1, {30, 22, 12, 8, 10, 6, 4, 8, 12, 3}, "60", "60", "2240", "1"},
    {CoreShape::Efd2, {30, 22, 12, 8, 10, 6, 4, 1, 8, 12, 3}, "60", "60", "2320", "1"},
    {CoreShape::Efd3, {30, 22, 12, 8, 10, 6, 4, 1, 8, 12, 3}, "60", "60", "2160", "1"},
    {CoreShape::Epc1, {30, 25, 20, 10, 6, 4, 5, 9, 3}, "60", "47.5", "1160.38", "0.791667"},
    {CoreShape::Epc2, {30, 25, 20, 10, 6, 4, 5, 9, 3}, "52.26", "47.5", "1082.97", "0.908917"},
    {CoreShape::Pq, {20, 18, 9, 14, 6, 8, 12}, "63.585", "43.5", "2480.81", "0.684124"},
    {CoreShape::Rm1, {20, 16, 7, 2, 6, 8, 18, 14, 10, 8}, "35.325", "35.5", "1843.66", "1.00495"},
    {CoreShape::Rm2, {20, 16, 7, 6, 8, 18, 14, 10, 8}, "38.465", "36.5", "1893.9", "0.948915"},
    {CoreShape::Ep, {20, 12, 7, 14, 8, 10, 6}, "38.465", "40.5", "3562.52", "1.05291"},
    {CoreShape::Pm, {60, 48, 20, 5, 20, 25, 25, 40, 30}, "294.375", "115.5", "53791.4", "0.392357"},
    {CoreShape::PotCore1, {30, 25, 12, 5, 10, 13, 4, 26}, "93.415", "56.5", "9891.05", "0.604828"},
    {CoreShape::PotCore2, {30, 25, 12, 10, 13, 4, 26}, "113.04", "59", "10401.3", "0.521939"},
};

}  // namespace corecalc::testing
