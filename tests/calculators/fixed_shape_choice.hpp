#pragma once

// A shape choice fixed in advance, for the tests that have no chooser window.
#include <optional>

#include "calculators/shape_choice.hpp"
#include "shapes/catalogue.hpp"

namespace corecalc {

// A choice fixed in advance: one shape, or none (any number outside 1-22).
class FixedShapeChoice final : public ShapeChoice {
public:
    explicit FixedShapeChoice(int shape_number) : shape_number_(shape_number) {}
    std::optional<CoreShape> Chosen() const override {
        if (shape_number_ < 1 || shape_number_ > kShapeCount) return std::nullopt;
        return static_cast<CoreShape>(shape_number_);
    }

private:
    int shape_number_;
};

}  // namespace corecalc
