#pragma once

#include "numbers/real.hpp"

namespace corecalc {

// Area of a disc of diameter d, with pi taken as 3.14, evaluated left to
// right: d / 2 * d / 2 * 3.14. Every circular area of every shape uses it.
inline Real DiscArea(Real d) { return d / 2 * d / 2 * 3.14; }

}  // namespace corecalc
