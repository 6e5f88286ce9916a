#pragma once

// The objectName of the window a route leads to, for tests that find the
// windows on screen by name.
#include <variant>

#include "app/routes.hpp"

namespace corecalc {

// The objectName of a calculator window.
inline const char* WindowId(CalculatorWindow window) {
    if (const auto* shape = std::get_if<ShapeWindow>(&window)) return ShapeWindowOf(*shape).id;
    return StandAloneWindowOf(std::get<StandAloneWindow>(window)).id;
}

}  // namespace corecalc
