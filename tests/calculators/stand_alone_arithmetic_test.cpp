// The arithmetic of the three calculators that need no core shape, checked
// against worked values (as the result labels show them) and invariants.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calculators/air_core_coil.hpp"
#include "calculators/amplitude_permeability.hpp"
#include "calculators/temperature_rise.hpp"
#include "numbers/calculation_error.hpp"
#include "numbers/number_text.hpp"
#include "tests/calculators/arithmetic_cases.hpp"

using namespace corecalc;

namespace {

using corecalc::testing::ExpectFails;
using corecalc::testing::ExpectShown;
using corecalc::testing::Failing;
using corecalc::testing::Worked;

// Inputs are text, as a user would type them, so a row covers the conversion and the formula as
// well as the digits shown. V is proportional to Bm, which is why a negative Bm passes straight
// through to the sign of the result instead of failing.
TEST(AmplitudePermeability, WorkedValues) {
    const Worked cases[] = {
        // V = Bm·4.44·f·N·Ae/1e6 = 100·4.44·100·10·50/1e6 = 22.2
        {"V", [] { return InstrumentVoltage({.bm = "100", .f = "100", .turns = "10", .ae = "50"}); }, "22.2"},
        // Ua = Bm·Le·10/(17.76·I·N) = 50000/17.76 = 2815.315
        {"Ua", [] { return AmplitudePermeability({.bm = "100", .le = "50", .current = "0.1", .turns = "10"}); },
         "2815.315"},
        // I = H·Le/(1.414·N·1000) = 5000/14140 = 0.3536068
        {"I", [] { return InstrumentCurrent({.h = "100", .le = "50", .turns = "10"}); }, "0.3536068"},
        // Bs = V·1000/(4.44·f·Ae·N·0.001) = 22200/222 = 100
        {"Bs", [] { return SaturationFluxDensity({.voltage = "22.2", .f = "100", .ae = "50", .turns = "10"}); }, "100"},
        // V = 200·4.44·25·40·97.1/1e6 = 888000·97.1/1e6 = 86.2248
        {"V of a measured core",
         [] { return InstrumentVoltage({.bm = "200", .f = "25", .turns = "40", .ae = "97.1"}); }, "86.2248"},
        // Ua = 200·83.2·10/(17.76·0.05·40) = 166400/35.52 = 4684.685
        {"Ua of a measured core",
         [] { return AmplitudePermeability({.bm = "200", .le = "83.2", .current = "0.05", .turns = "40"}); },
         "4684.685"},
        // V = −100·4.44·100·10·50/1e6 = −22.2
        {"no range check", [] { return InstrumentVoltage({.bm = "-100", .f = "100", .turns = "10", .ae = "50"}); },
         "-22.2"},
    };
    for (const Worked& c : cases) ExpectShown(c);
}

// The voltage goes back in as its shown text, not as the float, so digits lost in display would
// count against the result. These inputs give 888000·97.1/1e6 = 86.2248, which fits in the shown
// digits, so the test can ask for exactly 200. Inputs whose voltage needs more digits may not come
// back exactly.
TEST(AmplitudePermeability, BsOfTheShownVoltageGivesBackBm) {
    // V and Bs are the same relation solved both ways, with the same units.
    const std::string v = ResultText(InstrumentVoltage({.bm = "200", .f = "25", .turns = "40", .ae = "97.1"}));
    // Bs = 86.2248·1000/(4.44·25·97.1·40·0.001) = 86224.8/431.124 = 200. Designated initializers
    // must follow the order in which the struct declares its fields, so .ae stands before .turns
    // here but after it in the voltage call.
    EXPECT_EQ(ResultText(SaturationFluxDensity({.voltage = v, .f = "25", .ae = "97.1", .turns = "40"})), "200");
}

// The two overflow rows fail at different widths. 1e300·4.44·1e10 already exceeds a double, whose
// limit is about 1.8e308, while 1e50·4.44/1e6 = 4.44e44 fits a double but not a float, whose limit
// is about 3.4e38. The f of "1OO" is a one followed by two letters O. An Ae of "-0" still makes
// the divisor zero, so it must fail just as "0" does.
TEST(AmplitudePermeability, Failures) {
    // Each calculation sits in a lambda so that it runs when the case is checked. Called directly
    // in the table, the first one to throw would end the test before any case was checked.
    const Failing cases[] = {
        {"Ua, I zero", [] { return AmplitudePermeability({.bm = "100", .le = "50", .current = "0", .turns = "10"}); }},
        {"Ua, N zero", [] { return AmplitudePermeability({.bm = "100", .le = "50", .current = "0.1", .turns = "0"}); }},
        {"Ua, I empty", [] { return AmplitudePermeability({.bm = "100", .le = "50", .current = "", .turns = "10"}); }},
        {"I, N zero", [] { return InstrumentCurrent({.h = "100", .le = "50", .turns = "0"}); }},
        {"Bs, f zero", [] { return SaturationFluxDensity({.voltage = "1", .f = "0", .ae = "50", .turns = "10"}); }},
        {"Bs, Ae negative zero",
         [] { return SaturationFluxDensity({.voltage = "1", .f = "100", .ae = "-0", .turns = "10"}); }},
        {"Bs, N zero", [] { return SaturationFluxDensity({.voltage = "1", .f = "100", .ae = "50", .turns = "0"}); }},
        {"V, not a number", [] { return InstrumentVoltage({.bm = "100", .f = "1OO", .turns = "10", .ae = "50"}); }},
        {"V, overflow on the way",
         [] { return InstrumentVoltage({.bm = "1e300", .f = "1e10", .turns = "1", .ae = "1"}); }},
        {"V, beyond the float range",
         [] { return InstrumentVoltage({.bm = "1e50", .f = "1", .turns = "1", .ae = "1"}); }},
    };
    for (const Failing& c : cases) ExpectFails(c);
}

// Inductance is overloaded on the coil type, so the struct named in the call picks the formula.
// Here the ratio D/l also picks the row of constants k1, k2 and k3.
float Cylindrical(const char* d, const char* l, const char* n) {
    return Inductance(CylindricalCoil{.diameter = d, .length = l, .turns = n});
}
// The section diameter D1 comes first and the ring diameter D2 second. The formula takes √(D2² −
// D1²), so D1 must not exceed D2 in magnitude.
float Circular(const char* d1, const char* d2, const char* n) {
    return Inductance(CircularToroid{.section_diameter = d1, .ring_diameter = d2, .turns = n});
}
// The outer diameter comes first, unlike the toroid above, where the smaller one leads. Swapping
// the two raises no error: ln(D/d) only changes sign, and so does the inductance.
float Rectangular(const char* d, const char* d_inner, const char* n, const char* h) {
    return Inductance(RectangularToroid{.outer_diameter = d, .inner_diameter = d_inner, .turns = n, .height = h});
}

// The rows near 4.5 pin down which constants apply at the boundary. At exactly 4.5 the middle row
// would give about 6.8128 instead of 6.736057, and just below it the last row would give about
// 6.7358 instead of 6.812588. The case at ratio 1 can't show which side owns that boundary, since
// both rows agree there.
TEST(AirCoreCoil, WorkedValues) {
    const Worked cases[] = {
        // L = S·N·N·D·0.1, S = k1·ln(D/l) + k2·D/l + k3 = 1.2317·ln 0.5 + 3.745·0.5 + 3.05 = 4.068751; L =
        // S·2500·0.02·0.1 = 20.34375
        {"ratio 0.5, first row", [] { return Cylindrical("0.02", "0.04", "50"); }, "20.34375"},
        // S = 4.663·ln 2 + 0.3803·2 + 6.4147 = 10.407445; L = S·100·0.02·0.1 = 2.081489
        {"ratio 2, middle row", [] { return Cylindrical("0.02", "0.01", "10"); }, "2.081489"},
        // S = 6.135·ln 5 + 0.007·5 + 5.71 = 15.618902; L = S·100·0.05·0.1 = 7.809451
        {"ratio 5, last row", [] { return Cylindrical("0.05", "0.01", "10"); }, "7.809451"},
        // At 1 the first two rows meet (both give S = 6.795).
        // S = 4.663·ln 1 + 0.3803·1 + 6.4147 = 6.795; L = S·1·1·1·0.1 = 0.6795
        {"ratio exactly 1", [] { return Cylindrical("1", "1", "1"); }, "0.6795"},
        // S = 6.135·ln 4.5 + 0.007·4.5 + 5.71 = 14.969015; L = S·4.5·0.1 = 6.736057
        {"ratio exactly 4.5, last row", [] { return Cylindrical("4.5", "1", "1"); }, "6.736057"},
        // S = 4.663·ln 4.4999 + 0.3803·4.4999 + 6.4147 = 15.139421; L = S·4.4999·0.1 = 6.812588
        {"ratio just below 4.5, middle row", [] { return Cylindrical("4.4999", "1", "1"); }, "6.812588"},
        // S = 1.2317·ln 0.001 + 3.745·0.001 + 3.05 = −5.454537; L = S·100·0.001·0.1 = −0.05454537
        {"long thin coil: the fit goes negative", [] { return Cylindrical("0.001", "1", "10"); }, "-0.05454537"},
        // L = 2·3.14·N·N·(D2 − √(D2² − D1²))·0.1 = 6.28·10000·(0.1 − 0.0994987)·0.1 = 3.14789
        {"circular toroid", [] { return Circular("0.01", "0.1", "100"); }, "3.14789"},
        // L = 2·N·N·h·ln(D/d)·0.1 = 2·10000·0.01·ln 2·0.1 = 20·0.693147 = 13.86294
        {"rectangular toroid", [] { return Rectangular("0.04", "0.02", "100", "0.01"); }, "13.86294"},
        // ln(d/D) = −ln 2: −13.86294
        {"rectangular toroid, diameters swapped", [] { return Rectangular("0.02", "0.04", "100", "0.01"); },
         "-13.86294"},
    };
    for (const Worked& c : cases) ExpectShown(c);
}

// With D zero, ln 0 is minus infinity and the later factor D is 0, so the product is NaN, not an
// infinity; a check for infinity alone would miss it. A negative D1 loses its sign when squared:
// 0.1² − 0.2² = −0.03, which has no real root. The last case gives 2·1e60·ln 2·0.1, about 1.4e59,
// which a double holds and a float does not.
TEST(AirCoreCoil, Failures) {
    const Failing cases[] = {
        {"cylindrical, l zero", [] { return Cylindrical("0.02", "0", "10"); }},
        {"cylindrical, D zero: ln 0", [] { return Cylindrical("0", "0.01", "10"); }},
        {"cylindrical, negative ratio: ln", [] { return Cylindrical("-0.02", "0.01", "10"); }},
        {"cylindrical, N empty", [] { return Cylindrical("0.02", "0.01", ""); }},
        {"circular, D1 above D2: root of a negative", [] { return Circular("0.2", "0.1", "100"); }},
        {"circular, -D1 above D2", [] { return Circular("-0.2", "0.1", "100"); }},
        {"rectangular, d zero", [] { return Rectangular("0.04", "0", "100", "0.01"); }},
        {"rectangular, D zero: ln 0", [] { return Rectangular("0", "0.02", "100", "0.01"); }},
        {"rectangular, h not a number", [] { return Rectangular("0.04", "0.02", "100", "h"); }},
        {"rectangular, beyond the float range", [] { return Rectangular("0.04", "0.02", "1e30", "1"); }},
    };
    for (const Failing& c : cases) ExpectFails(c);
}

// P1 is scaled by 1e-6 and multiplied by Ve before PCu is added unscaled: P1 100 with Ve 10000
// contributes 1 W.
float Rise(const char* p1, const char* pcu, const char* av, const char* ve) {
    return TemperatureRise({.volume_loss = p1, .copper_loss = pcu, .surface_area = av, .volume = ve});
}

// An Av of 1 makes Av^−0.7 equal 1, so the 100 W case tests the power of P alone. The last two
// cases fix the lower edge: a total loss of zero is valid, with either sign, and shows as "0".
TEST(TemperatureRise, WorkedValues) {
    const Worked cases[] = {
        // P = P1·1e-6·Ve + PCu = 1 + 0.5 = 1.5 W; T = 295·Av^−0.7·P^0.85 = 295·0.1228228·1.411489 = 51.14211
        {"P 1.5 W", [] { return Rise("100", "0.5", "20", "10000"); }, "51.14211"},
        // P = 2.55 + 1 = 3.55 W; T = 295·35.2^−0.7·3.55^0.85 = 295·0.0826837·2.935581 = 71.60383
        {"P 3.55 W", [] { return Rise("300", "1", "35.2", "8500"); }, "71.60383"},
        // P = 100 + 0 = 100 W; T = 295·1·100^0.85 = 295·50.11872 = 14785.02
        {"P 100 W", [] { return Rise("100", "0", "1", "1000000"); }, "14785.02"},
        // P = 0: T = 295·20^−0.7·0 = 0
        {"no loss", [] { return Rise("0", "0", "20", "10000"); }, "0"},
        // P = −0·1e-6·10000 + (−0) = −0, and (−0)^0.85 = +0: T = 0
        {"no loss, negative zero", [] { return Rise("-0", "-0", "20", "10000"); }, "0"},
    };
    for (const Worked& c : cases) ExpectShown(c);
}

// Only the sum of the losses has to stay at or above zero: 1 − 2 = −1 fails because a negative
// number has no real power of 0.85. An Av of zero fails because 0^−0.7 is infinite. An empty field
// is not read as zero: with PCu 0 the same inputs would give a valid 1 W. The last case reaches
// 295·1e170, within a double but beyond a float.
TEST(TemperatureRise, Failures) {
    const Failing cases[] = {
        {"Av zero", [] { return Rise("100", "0.5", "0", "10000"); }},
        {"Av negative", [] { return Rise("100", "0.5", "-20", "10000"); }},
        {"total loss below zero", [] { return Rise("100", "-2", "20", "10000"); }},
        {"P1 empty", [] { return Rise("", "0.5", "20", "10000"); }},
        {"PCu empty", [] { return Rise("100", "", "20", "10000"); }},
        {"Av empty", [] { return Rise("100", "0.5", "", "10000"); }},
        {"Ve empty", [] { return Rise("100", "0.5", "20", ""); }},
        {"beyond the float range", [] { return Rise("0", "1e200", "1", "0"); }},
    };
    for (const Failing& c : cases) ExpectFails(c);
}

}  // namespace
