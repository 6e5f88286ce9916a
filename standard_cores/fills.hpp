#pragma once

// How a standard size fills the fields of one of the 22 shapes: the family
// table's formulas (letter_mapping.hpp) worked out on the size's dimensions
// in exact decimals, so that the texts are what an engineer would type.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/catalogue.hpp"
#include "standard_cores/standard_core.hpp"

namespace corecalc::standard_cores {

// The text of each shown field in field order, or the reason it cannot.
struct ShapeFill {
    CoreShape shape;
    std::vector<std::string> texts;  // empty when not fillable
    std::string reason;              // why not, when texts is empty
    bool on_limit = false;           // a filled text rests on a lone limit
};

// The shape a size's family fills, if any: the fields' texts (exact decimal
// mm, as typed into the window), or the reason this size cannot fill them.
// Empty when none of the 22 shapes fits the family (see NoShapeReason).
std::optional<ShapeFill> FillShape(const StandardCore& core);

// Why no shape fits a family ("the centre post is oblong ..."); empty when a
// shape does.
std::string_view NoShapeReason(std::string_view family);

}  // namespace corecalc::standard_cores
