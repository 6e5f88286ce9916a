/*
 * Picks the window row for the shared frame and adds nothing to it.
 */
#include "windows/calculators/form3.hpp"

namespace corecalc {

Form3::Form3(const ShapeChoice& choice, ErrorReporter report_error, QWidget* parent)
    : ShapeCalculator(ShapeWindowOf(ShapeWindow::Form3), choice, std::move(report_error), parent) {}

}  // namespace corecalc
