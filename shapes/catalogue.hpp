#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/formulas.hpp"

namespace corecalc {

// The 22 shapes of the chooser, in its order.
enum class CoreShape : int {
    EeEf = 1, UfUu, Ring, Uyf, EcEtd, EiEif, Eed, Ui, Et, Ft,
    Efd1, Efd2, Efd3, Epc1, Epc2, Pq, Rm1, Rm2, Ep, Pm, PotCore1, PotCore2,
};
inline constexpr int kShapeCount = 22;
inline constexpr int kDimensionFieldCount = 11;

// Default captions of the dimension fields 1-11 ("A" ... "I", "B1", "B2").
extern const std::array<std::string_view, kDimensionFieldCount> kDefaultFieldLetters;

struct ShapeEntry {
    CoreShape shape;
    std::string_view chooser_caption;  // "EE,EF型"
    std::string_view english_name;     // "EE,EF", used in window captions
    std::string_view picture;          // file name in the image folder
    std::string_view letters;          // captions of the shown fields, in field order, space-separated
    ShapeFormula formula;

    // Number of leading dimension fields the shape shows and reads.
    int FieldCount() const;
    // Letter of each shown field ("A", "B1", ...).
    std::vector<std::string_view> FieldLetters() const;
};

// The whole catalogue, in chooser order.
std::span<const ShapeEntry> Catalogue();
const ShapeEntry& CatalogueEntry(CoreShape shape);

// The shape calculator windows, which differ in the suffix of their captions.
enum class ShapeWindow { Form3, Form4, Form5, Form6, Form7, Form8, Form9 };

// Window caption of a shape calculator for a shape, such as
// "EE,EF型磁芯等效参数(EE,EF core equivalent parameter)".
std::string WindowCaption(ShapeWindow window, CoreShape shape);

// Caption text of a dimension field: the letter and a full-width colon.
std::string FieldCaption(std::string_view letter);

}  // namespace corecalc
