#include "standard_cores/family_checks.hpp"

#include <cmath>
#include <cstdio>

#include "numbers/calculation_error.hpp"
#include "numbers/deviation.hpp"
#include "standard_cores/datasheets.hpp"
#include "standard_cores/letter_mapping.hpp"
#include "standard_cores/iec_figures.hpp"
#include "standard_cores/plates.hpp"

namespace corecalc::standard_cores {

namespace {

using Field = std::optional<double> DatasheetValues::*;

struct Figure {
    std::string_view name;
    Field sheet;
    double iec60205::Figures::*iec;
    std::optional<double> FamilyCheck::*largest;
};
constexpr Figure kFigures[] = {
    {"le", &DatasheetValues::le, &iec60205::Figures::le, &FamilyCheck::le},
    {"Ae", &DatasheetValues::ae, &iec60205::Figures::ae, &FamilyCheck::ae},
    {"Ve", &DatasheetValues::ve, &iec60205::Figures::ve, &FamilyCheck::ve},
};

// The IEC figures a sheet of a set is held against, if there are any.
std::optional<iec60205::Figures> FiguresOfSet(const StandardCore& core, DatasheetSet set) {
    try {
        switch (set) {
            case DatasheetSet::Pair:
            case DatasheetSet::OnePiece:
                if (const OrReason<SizeFigures> size = IecFigures(core)) return size->figures;
                return std::nullopt;
            case DatasheetSet::Plate: return PlateSetFigures(core);
            case DatasheetSet::ICore: return std::nullopt;
        }
    } catch (const CalculationError&) {
    }
    return std::nullopt;
}

FamilyCheck CheckFamily(const FamilyMapping& mapping) {
    FamilyCheck check;
    check.family = mapping.family;
    check.title = mapping.title;
    check.note = mapping.against_makers;
    const DatasheetSet pair = mapping.family == "t" ? DatasheetSet::OnePiece : DatasheetSet::Pair;
    double worst_miss = 0;
    for (const StandardCore& core : Library()) {
        if (core.family != mapping.family) continue;
        const std::vector<const DatasheetValues*> all = DatasheetsOf(core.name);
        if (all.empty()) continue;
        bool counted = false;
        for (const DatasheetSet set : {pair, DatasheetSet::Plate}) {
            std::vector<const DatasheetValues*> sheets = all;
            std::erase_if(sheets, [set](const DatasheetValues* sheet) { return sheet->set != set; });
            if (sheets.empty()) continue;
            const std::optional<iec60205::Figures> iec = FiguresOfSet(core, set);
            if (!iec) continue;
            counted = true;
            for (const DatasheetValues* sheet : sheets) {
                ++check.sheets;
                for (const Figure& f : kFigures) {
                    if (!(sheet->*f.sheet)) continue;
                    const double computed = *iec.*f.iec;
                    const double deviation = DeviationPercent(computed, *(sheet->*f.sheet));
                    std::optional<double>& largest = check.*f.largest;
                    if (!largest || std::fabs(deviation) > std::fabs(*largest)) largest = deviation;
                    if (!MeetsSheets(computed, sheets, f.sheet) && std::fabs(deviation) > worst_miss) {
                        worst_miss = std::fabs(deviation);
                        char text[200];
                        std::snprintf(text, sizeof text, "misses: %s%s %s %+.2f %% from a sheet",
                                      std::string(core.name).c_str(), set == DatasheetSet::Plate ? " on its plate" : "",
                                      std::string(f.name).c_str(), deviation);
                        check.reason = text;
                    }
                }
            }
        }
        check.sizes += counted;
    }
    if (check.sheets == 0) {
        check.reason = "no first-hand sheet read";
    } else if (worst_miss == 0 && check.sizes < kSizesToConfirm) {
        check.reason = "every sheet read is met, but " + std::to_string(check.sizes) + " size" +
                       (check.sizes == 1 ? "" : "s") + " of the " + std::to_string(kSizesToConfirm) + " needed";
    } else if (worst_miss == 0) {
        check.confirmed = true;
        check.reason =
            "every sheet read meets le, Ae and Ve within 1 % beyond its printed rounding and the makers' spread";
    }
    return check;
}

}  // namespace

const std::vector<FamilyCheck>& FamilyChecks() {
    static const std::vector<FamilyCheck> checks = [] {
        std::vector<FamilyCheck> out;
        for (const FamilyMapping& mapping : FamilyMappings()) {
            if (mapping.iec) out.push_back(CheckFamily(mapping));
        }
        return out;
    }();
    return checks;
}

bool FamilyConfirmed(std::string_view family) {
    for (const FamilyCheck& check : FamilyChecks()) {
        if (check.family == family) return check.confirmed;
    }
    return false;
}

bool ConstructionConfirmed(iec60205::Family family) {
    for (const FamilyMapping& mapping : FamilyMappings()) {
        if (mapping.iec == family && FamilyConfirmed(mapping.family)) return true;
    }
    return false;
}

}  // namespace corecalc::standard_cores
