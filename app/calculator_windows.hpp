// The calculator windows by name: the one place that knows every window
// class and makes them. It stands above the windows, beside the routes that
// lead to them; the window bases know nothing of it.
#pragma once

#include <span>

#include "windows/calculators/shape_windows.hpp"
#include "windows/base/data_error_box.hpp"

namespace corecalc {

class ShapeCalculator;
class ShapeChoice;
class StandAloneCalculator;

// A new shape calculator window of the given kind, asking choice for its
// shape. The caller owns it (it deletes itself when closed).
ShapeCalculator* MakeShapeWindow(ShapeWindow window, const ShapeChoice& choice, ErrorReporter report_error);

// The calculators that need no core shape, in the order of their rows.
enum class StandAloneWindow { Form10, Form11, Form12 };

struct StandAloneWindowRow {
    StandAloneWindow window;  // equals the row's position
    const char* id;           // objectName
    StandAloneCalculator* (*make)(ErrorReporter report_error);
};

std::span<const StandAloneWindowRow> StandAloneWindows();
const StandAloneWindowRow& StandAloneWindowOf(StandAloneWindow window);

}  // namespace corecalc
