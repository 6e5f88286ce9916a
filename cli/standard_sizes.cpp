#include "cli/standard_sizes.hpp"

#include "calculators/standard_core_figures.hpp"
#include "cli/messages.hpp"
#include "numbers/calculation_error.hpp"
#include "standard_cores/fills.hpp"
#include "standard_cores/library.hpp"
#include "numbers/folded_name.hpp"

namespace corecalc::cli {

using standard_cores::StandardCore;

const StandardCore& ChooseCore(std::string_view name, std::span<const StandardCore* const> matches) {
    if (matches.empty()) throw InputError("unknown core size " + Quoted(name) + " (see: corecalc-cli list)");
    if (matches.size() > 1) {
        std::string names;
        for (const StandardCore* core : matches) {
            names += names.empty() ? "" : ", ";
            names += Quoted(core->name);
        }
        throw InputError("core name " + Quoted(name) + " matches several sizes: " + names);
    }
    return *matches.front();
}

const StandardCore& FindCore(std::string_view name) {
    const std::vector<const StandardCore*> matches = standard_cores::FindCores(name);
    return ChooseCore(name, matches);
}

CoreReport EvaluateCore(const StandardCore& core) {
    CoreReport report{FiguresOfSize(core), nullptr, {}, {}};
    const StandardCoreFigures& figures = report.figures;
    if (figures.classic_status == ClassicStatus::Fails) throw CalculationError();
    if (figures.fill) report.shape = &CatalogueEntry(figures.fill->shape);
    if (!figures.classic) {
        report.not_filled =
            figures.fill ? figures.fill->reason : std::string(standard_cores::NoShapeReason(core.family));
    }
    if (!figures.iec) report.iec_absent = IecAbsence(figures.iec_status, core.family, figures.iec_not_fixed);
    return report;
}

std::vector<const StandardCore*> CoresOfFamily(std::string_view family) {
    std::vector<const StandardCore*> cores;
    const std::string wanted = FoldedName(family);
    for (const StandardCore& core : standard_cores::Library()) {
        if (wanted.empty() || FoldedName(core.family) == wanted) cores.push_back(&core);
    }
    if (cores.empty()) throw InputError("no standard sizes of the family " + Quoted(family));
    return cores;
}

}  // namespace corecalc::cli
