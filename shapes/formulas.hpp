#pragma once

#include <span>

#include "numbers/real.hpp"
#include "shapes/effective_values.hpp"

namespace corecalc {

// One computation per core shape. Each takes the values of the shape's
// dimension fields in field order (lengths in mm; the caller passes exactly
// as many as the shape shows) and gives Ae, Le and Ve, leaving C1 at 0.
// Arithmetic is double, left to right, rounded to float only where Ae, Le and
// Ve are stored. Throws CalculationError when a step fails.
using ShapeFormula = EffectiveParameters (*)(std::span<const float> fields);

EffectiveParameters EeEfCore(std::span<const float> fields);
EffectiveParameters UfUuCore(std::span<const float> fields);
EffectiveParameters RingCore(std::span<const float> fields);
EffectiveParameters UyfCore(std::span<const float> fields);
EffectiveParameters EcEtdCore(std::span<const float> fields);
EffectiveParameters EiEifCore(std::span<const float> fields);
EffectiveParameters EedCore(std::span<const float> fields);
EffectiveParameters UiCore(std::span<const float> fields);
EffectiveParameters EtCore(std::span<const float> fields);
EffectiveParameters FtCore(std::span<const float> fields);
EffectiveParameters Efd1Core(std::span<const float> fields);
EffectiveParameters Efd2Core(std::span<const float> fields);
EffectiveParameters Efd3Core(std::span<const float> fields);
EffectiveParameters Epc1Core(std::span<const float> fields);
EffectiveParameters Epc2Core(std::span<const float> fields);
EffectiveParameters PqCore(std::span<const float> fields);
EffectiveParameters Rm1Core(std::span<const float> fields);
EffectiveParameters Rm2Core(std::span<const float> fields);
EffectiveParameters EpCore(std::span<const float> fields);
EffectiveParameters PmCore(std::span<const float> fields);
EffectiveParameters PotCore1(std::span<const float> fields);
EffectiveParameters PotCore2(std::span<const float> fields);

// Half the angle, in degrees, that a chord w subtends in a disc of diameter
// B: the angle whose sine is w / B, through an arctangent, with float
// roundings of the ratio and of 1 - x^2, and 180 / 3.1415926 (not π) to degrees.
// Fails for B = 0 and for |w| >= |B|.
Real ChordAngle(Real w, Real B);

}  // namespace corecalc
