#include "app/calculator_windows.hpp"

#include <array>

#include "windows/calculators/form10.hpp"
#include "windows/calculators/form11.hpp"
#include "windows/calculators/form12.hpp"
#include "windows/calculators/form3.hpp"
#include "windows/calculators/form4.hpp"
#include "windows/calculators/form5.hpp"
#include "windows/calculators/form6.hpp"
#include "windows/calculators/form7.hpp"
#include "windows/calculators/form8.hpp"
#include "windows/calculators/form9.hpp"
#include "shapes/keyed_rows.hpp"

namespace corecalc {

namespace {

template <typename Window>
ShapeCalculator* MakeShape(const ShapeChoice& choice, ErrorReporter report_error) {
    return new Window(choice, std::move(report_error));
}

struct ShapeWindowMaker {
    ShapeWindow window;
    ShapeCalculator* (*make)(const ShapeChoice& choice, ErrorReporter report_error);
};

using S = ShapeWindow;

constexpr std::array<ShapeWindowMaker, 7> kShapeWindowMakers = {{
    {S::Form3, MakeShape<Form3>},
    {S::Form4, MakeShape<Form4>},
    {S::Form5, MakeShape<Form5>},
    {S::Form6, MakeShape<Form6>},
    {S::Form7, MakeShape<Form7>},
    {S::Form8, MakeShape<Form8>},
    {S::Form9, MakeShape<Form9>},
}};

static_assert(RowsInKeyOrder(kShapeWindowMakers, &ShapeWindowMaker::window),
              "each row of kShapeWindowMakers stands at the position of its ShapeWindow");

template <typename Window>
StandAloneCalculator* MakeStandAlone(ErrorReporter report_error) {
    return new Window(std::move(report_error));
}

using W = StandAloneWindow;

constexpr std::array<StandAloneWindowRow, 3> kStandAloneWindows = {{
    {W::Form10, Form10::kId, MakeStandAlone<Form10>},
    {W::Form11, Form11::kId, MakeStandAlone<Form11>},
    {W::Form12, Form12::kId, MakeStandAlone<Form12>},
}};

static_assert(RowsInKeyOrder(kStandAloneWindows, &StandAloneWindowRow::window),
              "each row of kStandAloneWindows stands at the position of its StandAloneWindow");

}  // namespace

ShapeCalculator* MakeShapeWindow(ShapeWindow window, const ShapeChoice& choice, ErrorReporter report_error) {
    return kShapeWindowMakers[static_cast<size_t>(window)].make(choice, std::move(report_error));
}

std::span<const StandAloneWindowRow> StandAloneWindows() { return kStandAloneWindows; }

const StandAloneWindowRow& StandAloneWindowOf(StandAloneWindow window) {
    return kStandAloneWindows[static_cast<size_t>(window)];
}

}  // namespace corecalc
