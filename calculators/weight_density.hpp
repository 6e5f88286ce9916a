#pragma once

#include <string>

#include "shapes/effective_values.hpp"

namespace corecalc {

// Weight and density of a core from its effective volume Ve (mm³, the stored
// float): weight in g = density in g/cm³ × Ve / 1000. Texts are read with
// ParseDouble and stay doubles; each result is rounded once to float. Throws
// CalculationError on a text that is not a number or a step that is not
// finite (Ve = 0 for the density, a result beyond the float range). Signs are
// not checked.

// The weight in g of a core whose material has the given density.
float CoreWeight(const EffectiveParameters& core, const std::string& density);

// The density in g/cm³ of a core that weighs the given grams.
float CoreDensity(const EffectiveParameters& core, const std::string& weight);

// The same from a weight already read, in g.
float DensityFromWeight(float ve, double weight);

}  // namespace corecalc
