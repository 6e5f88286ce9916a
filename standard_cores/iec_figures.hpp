#pragma once

// The IEC 60205 figures of a standard size, from its standard dimensions.
#include <optional>
#include <string_view>
#include <vector>

#include "numbers/or_reason.hpp"
#include "shapes/iec60205.hpp"
#include "standard_cores/standard_core.hpp"

namespace corecalc::standard_cores {

// The IEC 60205 family of a library family, if the standard defines it.
std::optional<iec60205::Family> IecFamily(std::string_view family);

// A size's dimensions as the IEC 60205 sections take them, in mm.
std::vector<iec60205::Dimension> IecDimensions(const StandardCore& core);

// The IEC 60205 figures of a size's standard dimensions. Where there are
// none, the reason says why: the standard does not define the family, or a
// dimension or the drawing type the sections need is missing, which, in the
// construction's words ("dimension J (the floor's width) is missing").
// Throws CalculationError when the dimensions give no valid section. Whether
// the family's figures meet the makers' sheets is the family's verdict
// (FamilyConfirmed, family_checks.hpp), not the size's.
struct SizeFigures {
    iec60205::Figures figures;
    bool on_limit = false;  // a dimension the sections read rests on a lone limit
};
OrReason<SizeFigures> IecFigures(const StandardCore& core);
// The figures alone, without asking whether they rest on a lone limit: for
// what needs only the figures (the gap's C1), at the cost of one
// computation of the sections.
OrReason<iec60205::Figures> IecFiguresAlone(const StandardCore& core);

}  // namespace corecalc::standard_cores
