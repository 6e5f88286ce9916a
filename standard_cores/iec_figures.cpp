#include "standard_cores/iec_figures.hpp"

#include <stdexcept>
#include <string>

#include "numbers/number_text.hpp"
#include "standard_cores/letter_mapping.hpp"

namespace corecalc::standard_cores {

std::optional<iec60205::Family> IecFamily(std::string_view family) {
    const FamilyMapping* mapping = MappingFor(family);
    return mapping != nullptr ? mapping->iec : std::nullopt;
}

std::vector<iec60205::Dimension> IecDimensions(const StandardCore& core) {
    std::vector<iec60205::Dimension> dimensions;
    dimensions.reserve(core.dimensions.size());
    for (const StandardDimension& d : core.dimensions) dimensions.push_back({d.letter, ParseDouble(d.mm)});
    return dimensions;
}

OrReason<iec60205::Figures> IecFiguresAlone(const StandardCore& core) {
    using Out = OrReason<iec60205::Figures>;
    const std::optional<iec60205::Family> family = IecFamily(core.family);
    if (!family) return Out::Missing("the standard defines no sections for the family " + std::string(core.family));
    try {
        return iec60205::FamilyFigures(*family, IecDimensions(core), core.subtype);
    } catch (const std::invalid_argument& missing) {
        // a dimension or the drawing type the sections need is not given
        return Out::Missing(dynamic_cast<const iec60205::MissingDimension*>(&missing) != nullptr
                                ? std::string(missing.what())
                                : "its drawing type (" +
                                      (core.subtype ? std::to_string(core.subtype) : std::string("none")) +
                                      ") is not one the sections know: " + missing.what());
    }
}

OrReason<SizeFigures> IecFigures(const StandardCore& core) {
    const OrReason<iec60205::Figures> alone = IecFiguresAlone(core);
    if (!alone) return OrReason<SizeFigures>::Missing(alone.reason());
    SizeFigures out{*alone, false};
    // The figures rest on a lone limit when moving such a dimension moves
    // them: the sections read it.
    const iec60205::Family family = *IecFamily(core.family);
    const std::vector<iec60205::Dimension> dimensions = IecDimensions(core);
    for (size_t i = 0; i < core.dimensions.size() && !out.on_limit; ++i) {
        if (!core.dimensions[i].lone_limit) continue;
        std::vector<iec60205::Dimension> moved = dimensions;
        moved[i].mm *= 1.01;
        try {
            const iec60205::Figures f = iec60205::FamilyFigures(family, moved, core.subtype);
            out.on_limit = f.c1 != out.figures.c1 || f.c2 != out.figures.c2 || f.amin != out.figures.amin;
        } catch (const std::exception&) {
            out.on_limit = true;
        }
    }
    return out;
}

}  // namespace corecalc::standard_cores
