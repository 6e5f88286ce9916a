#pragma once

// Finding the library's standard sizes by name.
#include <string>
#include <string_view>
#include <vector>

#include "standard_cores/standard_core.hpp"

namespace corecalc::standard_cores {

// The name and every alias of a size, folded (FoldedName, numbers/
// folded_name.hpp) and joined by '\n', so that a folded text (which has no
// '\n') is part of it when it is part of any one of them: what the
// type-ahead filters match against.
std::string FoldedNames(const StandardCore& core);

// Finds sizes by name: exact, then alias, then names and aliases whose
// FoldedName equals the name's ("etd29/16/10"). All matches of the first way
// that finds any, in library order; empty when none does.
std::vector<const StandardCore*> FindCores(std::string_view name);

}  // namespace corecalc::standard_cores
