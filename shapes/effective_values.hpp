#pragma once

namespace corecalc {

// Effective parameters of a core: Ae (mm^2), Le (mm), Ve (mm^3) and the core
// constant C1 = Le / Ae (mm^-1), each stored as a float. A shape computation
// gives Ae, Le and Ve; the calculator forms C1.
struct EffectiveParameters {
    float ae = 0.0f;
    float le = 0.0f;
    float ve = 0.0f;
    float c1 = 0.0f;
};

}  // namespace corecalc
