#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "calculators/shape_choice.hpp"
#include "shapes/catalogue.hpp"
#include "shapes/effective_values.hpp"
#include "shapes/iec60205.hpp"

namespace corecalc {

// A shape's dimension fields read by the window's rule (ParseSingle), every
// shown field before any arithmetic.
struct DimensionValues {
    std::array<float, kDimensionFieldCount> values{};
    size_t count = 0;     // the shape's shown fields
    int unreadable = -1;  // the first field that is not a number (or has no text); -1 when all read
    std::span<const float> Fields() const { return {values.data(), count}; }
};
// Texts after the shape's last shown field are never read.
DimensionValues ReadDimensionFields(const ShapeEntry& entry, std::span<const std::string> field_texts);

// The effective-parameter step shared by every shape calculator. For the
// shape the choice names, reads that shape's leading dimension texts (all of
// them, before any arithmetic), computes Ae, Le and Ve, and forms
// C1 = float(Le / Ae). With no shape chosen all four stay 0. field_texts
// holds the texts of the eleven dimension fields; fields after the shape's
// last one are never read. Throws CalculationError.
EffectiveParameters CalculateEffectiveParameters(const ShapeChoice& choice, std::span<const std::string> field_texts);

// The same for one known shape, from its field values in field order.
EffectiveParameters ShapeEffectiveParameters(const ShapeEntry& entry, std::span<const float> fields);
inline EffectiveParameters ShapeEffectiveParameters(CoreShape shape, std::span<const float> fields) {
    return ShapeEffectiveParameters(CatalogueEntry(shape), fields);
}

// The frame's figures on the IEC 60205 basis: Ae, Le and Ve the IEC doubles
// rounded once to float, C1 formed from those floats by the frame's own step.
// Throws CalculationError where a figure overflows a float or Ae is 0.
EffectiveParameters IecEffectiveParameters(const iec60205::Figures& figures);

// The frame's figures on a maker's sheet, from its printed decimals as the
// library holds them (doubles): Ae, Le and Ve each rounded once to float, as
// on the IEC basis; C1 the printed one rounded once to float, or where the
// sheet prints none, float(le / Ae) of the printed doubles. Throws
// CalculationError where a figure overflows a float or Ae is 0.
EffectiveParameters PrintedEffectiveParameters(double ae, double le, double ve, std::optional<double> c1);

}  // namespace corecalc
