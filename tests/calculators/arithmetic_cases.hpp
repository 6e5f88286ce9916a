// A calculation as a table row: what it is, and either the text its result
// label shows or that it fails.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "numbers/calculation_error.hpp"
#include "numbers/number_text.hpp"

namespace corecalc::testing {

struct Worked {
    const char* what;
    std::function<float()> calculate;
    const char* shown;
};

struct Failing {
    const char* what;
    std::function<float()> calculate;
};

inline void ExpectShown(const Worked& c) { EXPECT_EQ(ResultText(c.calculate()), c.shown) << c.what; }
inline void ExpectFails(const Failing& c) { EXPECT_THROW(c.calculate(), CalculationError) << c.what; }

}  // namespace corecalc::testing
