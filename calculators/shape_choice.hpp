#pragma once

#include <optional>

#include "shapes/catalogue.hpp"

namespace corecalc {

// Where a shape calculator learns the chosen shape: it asks each time it
// needs to know, and keeps no copy of the answer. The chooser window answers
// from its option buttons.
class ShapeChoice {
public:
    virtual ~ShapeChoice() = default;
    // The chosen shape; empty when none is.
    virtual std::optional<CoreShape> Chosen() const = 0;
};

}  // namespace corecalc
