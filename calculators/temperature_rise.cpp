#include "calculators/temperature_rise.hpp"

#include "numbers/number_text.hpp"
#include "numbers/real.hpp"

namespace corecalc {

float TemperatureRise(const CoreHeating& core) {
    const Real p1 = ParseDouble(core.volume_loss), pcu = ParseDouble(core.copper_loss),
               av = ParseDouble(core.surface_area), ve = ParseDouble(core.volume);
    // mW/cm³ × mm³ = 1e-6 W.
    const Real total_loss = p1 * 0.000001 * ve + pcu;
    return Single(Real(295) * Pow(av, -0.7) * Pow(total_loss, 0.85));
}

}  // namespace corecalc
