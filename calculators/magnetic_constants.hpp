#pragma once

#include <numbers>

namespace corecalc {

// The magnetic constant μ0 in H/m, as the seven-digit value the calculators
// have always used; 4π × 1e-7 differs from it in the eighth digit, which can
// show in the last digit of a result.
inline constexpr double kMu0SevenDigits = 1.256637e-06;

// The magnetic constant as 4π × 1e-7 H/m (SI 2019: true to within 1e-10),
// which the gap and the loss calculations use.
inline constexpr double kMu0FourPi = 4e-7 * std::numbers::pi;

// RMS voltage of a sine-wave winding per unit of f N Ae Bpeak: 4.44 ≈ 4 × the
// form factor π / (2√2).
inline constexpr double kSineVoltageFactor = 4.44;

}  // namespace corecalc
