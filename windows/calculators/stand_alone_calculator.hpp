#pragma once

#include "windows/base/program_window.hpp"
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "calculators/calculations.hpp"
#include "windows/base/data_error_box.hpp"

class QLabel;

namespace corecalc {

// What the calculator windows that need no core shape have in common: they
// are discarded when closed and say so with Closed(); Escape closes them, and
// Return in a field presses the button that comes next in the focus order,
// the Calculate of the step being typed.
class StandAloneCalculator : public ProgramWindow {
    Q_OBJECT

protected:
    StandAloneCalculator(ErrorReporter report_error, QWidget* parent);

    // One calculating action: the result goes into label as the display rule
    // writes it; a failure empties label and is reported.
    void ShowResult(QLabel* label, const std::function<float()>& calculate);
    // The same for a result of the window's calculation (by the row's name)
    // from the texts of its inputs (under the row's names).
    void ShowCalculated(QLabel* label, CalcId id, const CalcTexts& inputs, std::string_view result);

    // Sets the Tab order, first control first, and gives it the focus.
    void SetFocusOrder(std::initializer_list<QWidget*> order);

    // From a field, Return presses the next button in the focus order.
    void ReturnPressed() override;

private:
    ErrorReporter report_error_;
    std::vector<QWidget*> focus_order_;
};

}  // namespace corecalc
