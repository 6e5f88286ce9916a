#pragma once

#include <string>

#include "shapes/effective_values.hpp"

namespace corecalc {

// A wound core: N turns on a core of effective area Ae (mm²) and path length
// Le (mm) give the inductance L = μ0 Ue N² Ae / Le, or L = AL N² with AL in
// nH per turn squared (L in mH = AL N² / 1000000). The functions below solve
// that relation for Ue, AL, L or N. Texts are read with ParseDouble and stay
// doubles; Ae and Le are the stored floats of the core. Each result is
// rounded once to float. Throws CalculationError on a text that is not a
// number or a step that is not finite (N = 0, Ue = 0, the root of a negative
// number, a result beyond the float range). No sign or range is checked: N
// enters squared, and a negative L, Ue or AL gives a negative L or Ue.

// The relative permeability of the core, from L in mH at N turns:
// Ue = L Le / (μ0 N² Ae) in SI units.
float EffectivePermeability(const EffectiveParameters& core, double turns, double inductance_mh);

// AL in nH/N² from L in mH at N turns; the core's shape plays no part.
float InductanceFactor(double turns, double inductance_mh);

// Ue and AL of a winding whose inductance has been measured.
struct MeasuredWinding {
    std::string turns;       // N
    std::string inductance;  // L, mH
};
struct PermeabilityAndAl {
    float ue;
    float al;  // nH/N²
};
PermeabilityAndAl PermeabilityFromInductance(const EffectiveParameters& core, const MeasuredWinding& winding);

// What is known of the core material besides its shape: its relative
// permeability Ue, or its inductance factor AL.
enum class KnownFactor { Permeability, InductanceFactor };

// The inductance in mH of N turns, knowing Ue or AL. With AL the core's shape
// plays no part.
struct TurnsAndFactor {
    std::string turns;   // N
    std::string factor;  // Ue or AL (nH/N²), as known says
};
float InductanceForTurns(const EffectiveParameters& core, KnownFactor known, const TurnsAndFactor& fields);

// The turns needed for an inductance in mH, knowing Ue or AL. N is not
// rounded to a whole number.
struct InductanceAndFactor {
    std::string inductance;  // L, mH
    std::string factor;      // Ue or AL (nH/N²), as known says
};
float TurnsForInductance(const EffectiveParameters& core, KnownFactor known, const InductanceAndFactor& fields);

}  // namespace corecalc
