#include "calculators/weight_density.hpp"

#include "numbers/number_text.hpp"
#include "numbers/real.hpp"

namespace corecalc {

float CoreWeight(const EffectiveParameters& core, const std::string& density) {
    const Real d = ParseDouble(density);
    // g/cm³ × mm³ is a thousandth of a gram.
    return Single(Real(core.ve) * d / 1000);
}

float DensityFromWeight(float ve, double weight) {
    const Real w = weight;
    // g/mm³ to g/cm³ in two separate steps, ÷ 1000 then × 1000000; a single
    // × 1000 can round differently.
    return Single(w / ve / 1000 * 1000000);
}

float CoreDensity(const EffectiveParameters& core, const std::string& weight) {
    return DensityFromWeight(core.ve, ParseDouble(weight));
}

}  // namespace corecalc
