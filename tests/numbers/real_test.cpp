#include <gtest/gtest.h>

#include <cfloat>

#include "numbers/real.hpp"

using namespace corecalc;

namespace {

TEST(Real, EveryStepThatIsNotFiniteFails) {
    const Real zero = 0, one = 1, minus_one = -1, big = 1e300;
    EXPECT_THROW(one / zero, CalculationError);
    EXPECT_THROW(zero / zero, CalculationError);
    EXPECT_THROW(big * big, CalculationError);
    EXPECT_THROW(-big * big, CalculationError);
    EXPECT_THROW(big * 1e10 - big, CalculationError);
    EXPECT_THROW(Sqrt(minus_one), CalculationError);
    EXPECT_THROW(Log(zero), CalculationError);
    EXPECT_THROW(Log(minus_one), CalculationError);
    EXPECT_THROW(Pow(minus_one * 8, Real(1) / 3), CalculationError);
    EXPECT_THROW(Pow(zero, minus_one), CalculationError);
    EXPECT_EQ(Pow(minus_one * 2, 3).Value(), -8.0);
    EXPECT_EQ(Sqrt(Real(2.25)).Value(), 1.5);
}

TEST(Real, AnOverflowIsNotHiddenByALaterStep) {
    // big * big / big would be big again in long double; here the first step fails.
    const Real big = 1e200;
    EXPECT_THROW(big * big / big, CalculationError);
    // And a step that fails throws even if its value is never used.
    EXPECT_THROW((void)(Real(1) / 0 * 0), CalculationError);
}

TEST(Real, RoundingToFloatFailsOnlyWhenItOverflows) {
    EXPECT_EQ(Real(3.4028235e38).ToSingle(), FLT_MAX);
    EXPECT_EQ(Real(0x1.fffffefffffffp127).ToSingle(), FLT_MAX);
    EXPECT_THROW(Real(0x1.ffffffp127).ToSingle(), CalculationError);
    EXPECT_THROW(Real(-1e39).ToSingle(), CalculationError);
    EXPECT_EQ(Real(1e-50).ToSingle(), 0.0f);
    // Ties go to even: 1 + 2^-24 lies halfway between 1 and the next float.
    EXPECT_EQ(Real(1.0 + 0x1p-24).ToSingle(), 1.0f);
    EXPECT_EQ(Real(1.0 + 0x1p-24 + 0x1p-40).ToSingle(), 0x1.000002p0f);
}

}  // namespace
