#pragma once

// How each family's IEC 60205 figures meet the makers' sheets read for its
// sizes, and the verdict the library marks its figures with, made from
// those sheets alone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/iec60205.hpp"
#include "standard_cores/standard_core.hpp"

namespace corecalc::standard_cores {

// A family is confirmed when sheets of at least this many of its sizes have
// been read and every one of them is met.
inline constexpr int kSizesToConfirm = 3;

// A sheet is held against the figures of its own set: a pair's (one piece's,
// for rings) against the size's sections, a half on a plate against those of
// the set with its plate (standard_cores/plates.hpp). A sheet meets a figure
// when the IEC figure lies within 1 % of the printed one, widened by half a
// unit of its last printed digit and by the spread of the sheets of the same
// size and set (MeetsSheets).
struct FamilyCheck {
    std::string_view family;  // as in the library: "e", "etd", ...
    std::string_view title;   // "E cores"
    int sizes = 0;            // sizes with a sheet held against their figures
    int sheets = 0;
    // The deviation of largest size of the IEC figures from a sheet's, in %
    // of the sheet's: (IEC - sheet) / sheet * 100; empty without a sheet.
    std::optional<double> le, ae, ve;
    bool confirmed = false;  // as the library marks the family's figures
    std::string reason;      // why (not) confirmed
    std::string_view note;   // where the makers part from the library, if known (FamilyMapping::against_makers)
};

// Every family of the library that the standard gives sections for, in the
// family table's order. Computed once, on first use.
const std::vector<FamilyCheck>& FamilyChecks();

// The verdict of a library family ("rm"); false for one without sections.
bool FamilyConfirmed(std::string_view family);

// Whether a construction is confirmed through some library family built on
// it: what typed fields computed by it are marked with.
bool ConstructionConfirmed(iec60205::Family family);

}  // namespace corecalc::standard_cores
