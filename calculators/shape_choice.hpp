#pragma once

#include "shapes/catalogue.hpp"

namespace corecalc {

// Where a shape calculator learns the chosen shape: it asks, shape by shape,
// each time it needs to know, and keeps no copy of the answer. The chooser
// window answers from its option buttons.
class ShapeChoice {
public:
    virtual ~ShapeChoice() = default;
    virtual bool IsChosen(CoreShape shape) const = 0;
};

// A choice fixed in advance: one shape, or none.
class FixedShapeChoice final : public ShapeChoice {
public:
    explicit FixedShapeChoice(int shape_number) : shape_number_(shape_number) {}
    bool IsChosen(CoreShape shape) const override { return static_cast<int>(shape) == shape_number_; }

private:
    int shape_number_;
};

}  // namespace corecalc
