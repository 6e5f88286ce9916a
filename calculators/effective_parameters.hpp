#pragma once

#include <span>
#include <string>

#include "calculators/shape_choice.hpp"
#include "shapes/effective_parameters.hpp"

namespace corecalc {

// The effective-parameter step shared by every shape calculator. For each
// shape in chooser order that the choice names, reads that shape's leading
// dimension texts with ParseSingle (all of them, before any arithmetic),
// computes Ae, Le and Ve, and forms C1 = float(Le / Ae). With no shape chosen
// all four stay 0. field_texts holds the texts of the eleven dimension fields;
// fields after the shape's last one are never read. Throws CalculationError.
EffectiveParameters CalculateEffectiveParameters(const ShapeChoice& choice,
                                                 std::span<const std::string> field_texts);

// The same for one known shape, from its field values in field order.
EffectiveParameters ShapeEffectiveParameters(CoreShape shape, std::span<const float> fields);

}  // namespace corecalc
