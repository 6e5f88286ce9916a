#pragma once

// The windows' texts of the library's figures: the figures themselves, the
// fields they come from, and one bilingual line per status of the figures'
// core (calculators/standard_core_figures.hpp) saying why one is missing.
#include <QString>
#include <span>
#include <string>

#include "calculators/standard_core_figures.hpp"

namespace corecalc {

// What the figures belong to, which the wording names.
enum class FiguresOf {
    TypedFields,   // a shape's fields as typed
    StandardSize,  // a standard size of the library
};

// Empty for Computed and NotReached (the fields' own note says which did
// not read). NotFillable says the fill's reason, given in `fill`.
QString ClassicNote(ClassicStatus status, const standard_cores::ShapeFill* fill = nullptr);
// A size's NotFixed note names what is missing when `not_fixed` says it.
QString IecNote(IecStatus status, FiguresOf of, const std::string& not_fixed = {});

// Why a figure is marked: it rests on a lone tolerance limit; the IEC 60205
// figures of the shape typed, or of the size's family, are not confirmed by
// data sheets.
QString LoneLimitNote();
QString UnconfirmedNote(FiguresOf of);

// An IEC 60205 or data-sheet figure in plain decimals; a classic figure's
// deviation from IEC in %, signed, to two decimals ("+1.25").
QString PlainFigureText(double value);
QString DeviationText(double percent);

// The texts of a shape's fields after their letters, "A=30  B=15  C=7", as
// far as the shape has letters.
QString FieldTextsText(const ShapeEntry& entry, std::span<const std::string> texts);

}  // namespace corecalc
