#pragma once

#include <string>

namespace corecalc {

// Low-frequency inductance of coils without a core, in µH, from lengths in
// metres. Each function reads its field texts with ParseDouble, works in
// doubles in the order written, rounds once to float, and throws
// CalculationError on a text that is not a number or a step that is not
// finite. π is taken as 3.14. Results are not range-checked: the cylindrical
// fit goes negative for long thin coils (D / l below about 0.07), and a
// rectangular toroid with D below d gives a negative value.

// Single-layer cylindrical coil of round wire: an empirical fit in the ratio
// D / l, with coefficients for r < 1, 1 ≤ r < 4.5 and r ≥ 4.5.
struct CylindricalCoil {
    std::string diameter;  // D, mean diameter of the winding, m
    std::string length;    // l, length of the winding, m
    std::string turns;     // N
};
float Inductance(const CylindricalCoil& coil);

// Toroid of circular cross-section: L = μ0 N² (R − √(R² − a²)) with R the
// mean radius of the ring and a the radius of the cross-section.
struct CircularToroid {
    std::string section_diameter;  // D1, diameter of the cross-section, m
    std::string ring_diameter;     // D2, mean diameter of the ring, m
    std::string turns;             // N
};
float Inductance(const CircularToroid& coil);

// Toroid of rectangular cross-section: L = μ0 N² h ln(D / d) / 2π.
struct RectangularToroid {
    std::string outer_diameter;  // D, m
    std::string inner_diameter;  // d, m
    std::string turns;           // N
    std::string height;          // h, m
};
float Inductance(const RectangularToroid& coil);

}  // namespace corecalc
