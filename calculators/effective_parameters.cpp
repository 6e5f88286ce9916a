#include "calculators/effective_parameters.hpp"

#include <array>
#include <stdexcept>

#include "numbers/number_text.hpp"
#include "numbers/real.hpp"

namespace corecalc {

EffectiveParameters ShapeEffectiveParameters(CoreShape shape, std::span<const float> fields) {
    const ShapeEntry& entry = CatalogueEntry(shape);
    if (static_cast<int>(fields.size()) != entry.FieldCount()) throw std::invalid_argument("wrong field count");
    EffectiveParameters p = entry.formula(fields);
    p.c1 = Single(Real(p.le) / Real(p.ae));
    return p;
}

EffectiveParameters CalculateEffectiveParameters(const ShapeChoice& choice,
                                                 std::span<const std::string> field_texts) {
    EffectiveParameters p;
    // Every shape is asked; the choice is one group, so at most one block runs.
    for (const ShapeEntry& entry : Catalogue()) {
        if (!choice.IsChosen(entry.shape)) continue;
        const int n = entry.FieldCount();
        if (static_cast<int>(field_texts.size()) < n) throw std::invalid_argument("too few field texts");
        std::array<float, kDimensionFieldCount> values{};
        for (int i = 0; i < n; ++i) values[static_cast<size_t>(i)] = ParseSingle(field_texts[static_cast<size_t>(i)]);
        p = ShapeEffectiveParameters(entry.shape, std::span<const float>(values.data(), static_cast<size_t>(n)));
    }
    return p;
}

}  // namespace corecalc
