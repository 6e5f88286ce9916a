#include "standard_cores/plates.hpp"

#include "standard_cores/iec_figures.hpp"

namespace corecalc::standard_cores {

namespace {

// Each plate as its maker names and draws it beside the half it closes: the
// name gives length / width / thickness in mm, the length and width those of
// the half (A and C).
constexpr Plate kPlates[] = {
    // https://m.eeworld.com.cn/datasheet_part/E14/3.5/5-3C96,FERYSTER,269069.html
    {"E 14/3.5/5", "PLT 14/5/1.5", 1.5,
     "Ferroxcube, data sheet E14/3.5/5, Planar E cores and accessories, 2004 Sep 01"},
};

}  // namespace

std::span<const Plate> Plates() { return kPlates; }

const Plate* PlateOf(std::string_view core) {
    for (const Plate& plate : kPlates) {
        if (plate.core == core) return &plate;
    }
    return nullptr;
}

std::optional<iec60205::Figures> PlateSetFigures(const StandardCore& core) {
    const Plate* plate = PlateOf(core.name);
    const std::optional<iec60205::Family> family = IecFamily(core.family);
    if (plate == nullptr || family != iec60205::Family::E) return std::nullopt;
    return iec60205::PlateSetFigures(*family, IecDimensions(core), plate->thickness_mm);
}

}  // namespace corecalc::standard_cores
