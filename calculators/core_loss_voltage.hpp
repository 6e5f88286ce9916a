#pragma once

#include <optional>
#include <string>

#include "shapes/effective_values.hpp"

namespace corecalc {

// Setting up a core-loss measurement on a wound core: the RMS sine voltage
// that drives the core to the peak flux density Bm at frequency f,
// U = 4.44 f N Bm Ae (f in Hz, Ae in m²), and with it the core's Ue and AL
// from the measured inductance and, when a weight is given, the density of
// its material.
struct CoreLossFields {
    std::string turns;         // N; read with ParseDouble
    std::string inductance;    // L, mH; ParseDouble
    std::string flux_density;  // Bm, T; ParseDouble
    std::string frequency;     // f, kHz; ParseSingle
    std::string weight;        // g; ParseDouble, an empty text meaning 0
};

struct CoreLossResults {
    float ue;
    float al;       // nH/N²
    float voltage;  // U, V
    float density;  // g/cm³; 0 for an empty weight
};

// All four results or none: throws CalculationError on a text that is not a
// number (a weight of spaces included), N = 0, Ve = 0 (also for an empty
// weight) or a result beyond the float range. The density stands on the
// material's volume, mm³: the core's Ve unless given (the classic Ve where
// the figures are IEC 60205's).
CoreLossResults CoreLossMeasurement(const EffectiveParameters& core, const CoreLossFields& fields,
                                    std::optional<float> material_volume = std::nullopt);

}  // namespace corecalc
