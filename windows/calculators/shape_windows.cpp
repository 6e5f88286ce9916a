/*
 * Holds the fixed table behind the seven shape calculator windows and builds window captions from
 * it. ShapeWindowOf uses the enum's value as the row index, which is valid because the
 * static_assert checks the row order at compile time. WindowCaption tries a short exception list
 * first and otherwise joins the shape's names from the catalogue with the two suffixes of the
 * window's row. The table is constant with static storage, so the span and references handed out
 * stay valid for the whole run.
 */
#include "windows/calculators/shape_windows.hpp"

#include <array>

#include "shapes/keyed_rows.hpp"

namespace corecalc {

namespace {

using W = ShapeWindow;

// clang-format off
constexpr std::array<ShapeWindowRow, 7> kShapeWindows = {{
    {W::Form3, "Form3", "EE型磁芯等效参数(EE core equivalent parameter)",
     "磁芯等效参数", "core equivalent parameter",
     // client       Ae/Ve y      Le/C1 y      right x      Calculate    Return      shift
     {9660, 6390,  3840, 3960,  4560, 4680,  5640, 7920,  1920, 5640,  5760, 5640,  0, 0}},
    {W::Form4, "Form4", "EE型磁芯磁导率和AL(EE core permeability and AL)",
     "磁芯磁导率和AL", "core permeability and AL",
     {9645, 7500,  4440, 4560,  5160, 5280,  5640, 7920,  1560, 6840,  5280, 6840,  0, 0}},
    {W::Form5, "Form5", "EE型磁芯电感(EE core inductance for specified turns)",
     "磁芯电感", "core inductance for specified turns",
     {9615, 7935,  5040, 5160,  5760, 5880,  5640, 7920,  1920, 7320,  5640, 7320,  0, 0}},
    {W::Form6, "form6", "EE型磁芯重量(EE core weight)",
     "磁芯重量", "core weight",
     {9645, 7065,  4080, 4200,  4800, 4920,  5760, 8040,  1920, 6360,  5640, 6360,  0, 0}},
    {W::Form7, "form7", "EE型磁芯密度(EE core density)",
     "磁芯密度", "core density",
     {9675, 7110,  4080, 4200,  4800, 4920,  5640, 7920,  1920, 6480,  5640, 6480,  0, 0}},
    {W::Form8, "form8", "EE型磁芯扎数(EE core No. of turns for required AL value)",
     "磁芯匝数", "core No. of turns for required AL value",
     {9630, 7860,  5040, 5160,  5760, 5880,  5640, 7920,  2040, 7200,  5640, 7200,  0, 0}},
    {W::Form9, "FORM9", "EE型磁芯电压(EE core voltage)",
     "磁芯电压", "core voltage",
     {10905, 8700, 4920, 5040,  5640, 5880,  6000, 8280,  2400, 8040,  6120, 8040,  120, 240}},
}};
// clang-format on

static_assert(RowsInKeyOrder(kShapeWindows, &ShapeWindowRow::window),
              "each row of kShapeWindows stands at the position of its ShapeWindow");

// The three captions that do not follow the rule.
struct CaptionException {
    ShapeWindow window;
    CoreShape shape;
    // Used whole as the caption: neither the catalogue's names nor the row's suffixes are added to
    // it.
    std::string_view caption;
};

// An entry counts only when window and shape both match. PotCore1 therefore takes its fixed text
// in Form3 and the composed caption in the other windows.
constexpr std::array<CaptionException, 3> kCaptionExceptions = {{
    {W::Form3, CoreShape::PotCore1, "罐型 1磁芯等效参数(Gu 1 core equivalent parameter)"},
    {W::Form3, CoreShape::PotCore2, "罐型 2磁芯等效参数(Gu 2 core equivalent parameter)"},
    {W::Form4, CoreShape::PotCore2, "罐型 2磁芯磁导率和AL(GU2 core permeability and AL)"},
}};

}  // namespace

std::span<const ShapeWindowRow> ShapeWindows() { return kShapeWindows; }

// There is no range check, so window must be one of the enumerators: Form5 has the value 2 and
// reads the third row.
const ShapeWindowRow& ShapeWindowOf(ShapeWindow window) { return kShapeWindows[static_cast<size_t>(window)]; }

std::string WindowCaption(ShapeWindow window, CoreShape shape) {
    for (const auto& e : kCaptionExceptions) {
        if (e.window == window && e.shape == shape) return std::string(e.caption);
    }
    const ShapeEntry& entry = CatalogueEntry(shape);
    const ShapeWindowRow& row = ShapeWindowOf(window);
    // With the chooser caption "EE,EF型", the English name "EE,EF" and the row of Form3, the pieces
    // join to "EE,EF型磁芯等效参数(EE,EF core equivalent parameter)".
    std::string caption(entry.chooser_caption);
    caption += row.chinese_suffix;
    caption += '(';
    caption += entry.english_name;
    caption += ' ';
    caption += row.english_suffix;
    caption += ')';
    return caption;
}

}  // namespace corecalc
