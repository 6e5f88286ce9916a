#pragma once

#include <string>

namespace corecalc {

// The two instrument measurements of a ferrite core wound with N turns: set
// one quantity on the instrument, read the other off it. Each function reads
// only its own field texts (with ParseDouble), works in doubles in the order
// written, rounds its result once to float, and throws CalculationError on a
// text that is not a number or a step that is not finite.

// Amplitude permeability, first step: the RMS sine voltage that drives the
// core to the peak flux density Bm, V = 4.44 Bm f N Ae with the units folded
// into one factor.
struct VoltageFields {
    std::string bm;     // peak flux density, mT
    std::string f;      // frequency, kHz
    std::string turns;  // N
    std::string ae;     // effective area, mm²
};
float InstrumentVoltage(const VoltageFields& fields);  // V

// Second step: Ua = Bm / (μ0 Hpeak) from the RMS current I read off the
// instrument, Hpeak = √2 N I / Le. With Bm in mT and Le in mm this is
// 10 Bm Le / (4π√2 N I); 4 × 4.44 = 17.76 stands in for 4π√2 = 17.77.
struct PermeabilityFields {
    std::string bm;       // mT
    std::string le;       // effective path length, mm
    std::string current;  // I, A (RMS)
    std::string turns;    // N
};
float AmplitudePermeability(const PermeabilityFields& fields);  // pure number

// Saturation flux density, first step: the RMS current whose peak gives the
// field strength H, I = H Le / (√2 N) with √2 taken as 1.414.
struct CurrentFields {
    std::string h;      // A/m
    std::string le;     // mm
    std::string turns;  // N
};
float InstrumentCurrent(const CurrentFields& fields);  // A

// Second step: the peak flux density from the RMS voltage read off the
// instrument, B = V / (4.44 f N Ae).
struct SaturationFields {
    std::string voltage;  // V
    std::string f;        // kHz
    std::string ae;       // mm²
    std::string turns;    // N
};
float SaturationFluxDensity(const SaturationFields& fields);  // mT

}  // namespace corecalc
