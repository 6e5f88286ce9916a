#include "calculators/amplitude_permeability.hpp"

#include "calculators/magnetic_constants.hpp"
#include "numbers/number_text.hpp"
#include "numbers/real.hpp"

namespace corecalc {

namespace {

static_assert(4 * kSineVoltageFactor == 17.76, "4 × 4.44 is the double nearest to 17.76");

Real Read(const std::string& text) { return ParseDouble(text); }

}  // namespace

float InstrumentVoltage(const VoltageFields& fields) {
    const Real bm = Read(fields.bm), f = Read(fields.f), n = Read(fields.turns), ae = Read(fields.ae);
    // mT × kHz × mm² = 1e-6 V per turn.
    return Single(bm * kSineVoltageFactor * f * n * ae / 1000000);
}

float AmplitudePermeability(const PermeabilityFields& fields) {
    const Real bm = Read(fields.bm), le = Read(fields.le), i = Read(fields.current), n = Read(fields.turns);
    return Single(bm * le * 10 / (Real(4) * kSineVoltageFactor * i * n));
}

float InstrumentCurrent(const CurrentFields& fields) {
    const Real h = Read(fields.h), le = Read(fields.le), n = Read(fields.turns);
    // Le in mm: H × Le / 1000 is the peak ampere-turns.
    return Single(h * le / (Real(1.414) * n * 1000));
}

float SaturationFluxDensity(const SaturationFields& fields) {
    const Real v = Read(fields.voltage), f = Read(fields.f), ae = Read(fields.ae), n = Read(fields.turns);
    // V / (kHz × mm²) is 1000 T, so mT takes a factor 1e6: 1000 above, 0.001 below.
    return Single(v * 1000 / (Real(kSineVoltageFactor) * f * ae * n * 0.001));
}

}  // namespace corecalc
