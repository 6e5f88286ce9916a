#pragma once

// The standard sizes as the command line reports them: a size found by name,
// its dimensions, the fields it fills and their figures, its IEC 60205
// figures and what data sheets publish for it (all from the core the
// windows use, FiguresOfSize).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/standard_core_figures.hpp"
#include "cli/evaluation.hpp"
#include "standard_cores/datasheets.hpp"
#include "standard_cores/plates.hpp"

namespace corecalc::cli {

// Everything `core` prints: the size's figures as the library window shows
// them, and the reasons for what is missing in words.
struct CoreReport {
    StandardCoreFigures figures;
    const ShapeEntry* shape = nullptr;  // the shape the family fills, if any
    std::string not_filled;             // why the fields are not filled
    std::string iec_absent;             // why there are no IEC figures
};

// The one size among the matches of a name. Throws InputError when there is
// none, and when there are several (listing them).
const standard_cores::StandardCore& ChooseCore(std::string_view name,
                                               std::span<const standard_cores::StandardCore* const> matches);

// The size a name names in the library (exact, alias, then folded).
const standard_cores::StandardCore& FindCore(std::string_view name);

// Everything `core` prints. Throws CalculationError when the classic
// calculation of the filled fields fails.
CoreReport EvaluateCore(const standard_cores::StandardCore& core);

// The sizes of a family (case forgiven), or all with an empty family.
// Throws InputError when the family has none.
std::vector<const standard_cores::StandardCore*> CoresOfFamily(std::string_view family);

}  // namespace corecalc::cli
