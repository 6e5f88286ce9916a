/*
 * Runs the calculations of the windows that need no core shape and handles their keyboard.
 * ShowCalculated wraps a table calculation in a function and passes it to ShowResult, so a
 * CalculationError is handled in one place for both. SetFocusOrder stores the list of controls
 * that ReturnPressed later walks, so Return does nothing before that list is set.
 */
#include "windows/calculators/stand_alone_calculator.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"
#include "numbers/calculation_error.hpp"

namespace corecalc {

StandAloneCalculator::StandAloneCalculator(ErrorReporter report_error, QWidget* parent)
    : ProgramWindow(parent), report_error_(std::move(report_error)) {
    // Qt deletes the window once it is closed, so it must be created with new, and plain pointers
    // to it dangle afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

void StandAloneCalculator::ShowResult(QLabel* label, const std::function<float()>& calculate) {
    try {
        ShowResultValue(label, calculate());
    } catch (const CalculationError&) {
        // No result of an earlier press stays beside the failed one.
        label->clear();
        report_error_(this);
    }
}

void StandAloneCalculator::ShowCalculated(QLabel* label, CalcId id, const CalcTexts& inputs, std::string_view result) {
    ShowResult(label, [&] {
        const Calculation& calculation = CalculationOf(id);
        const CalcValues values = calculation.compute(inputs, {});
        for (std::size_t r = 0; r < calculation.results.size(); ++r) {
            // A result that carries the name but was left empty by compute counts as not given and
            // leads to the throw below, which ShowResult catches like other calculation failures.
            if (calculation.results[r].name == result && values[r]) return static_cast<float>(*values[r]);
        }
        throw CalculationError();  // a step this calculation does not give
    });
}

void StandAloneCalculator::SetFocusOrder(std::initializer_list<QWidget*> order) {
    focus_order_.assign(order);
    for (size_t i = 1; i < focus_order_.size(); ++i) setTabOrder(focus_order_[i - 1], focus_order_[i]);
    for (QWidget* widget : focus_order_) {
        // Buttons take Return themselves when they have the focus.
        if (auto* button = qobject_cast<QPushButton*>(widget)) button->setAutoDefault(true);
    }
    if (!focus_order_.empty()) focus_order_.front()->setFocus();
}

void StandAloneCalculator::ReturnPressed() {
    // When the focus is on a widget outside the list, or on none, the search ends at end() and the
    // key is ignored.
    auto focused = std::find(focus_order_.begin(), focus_order_.end(), focusWidget());
    if (focused == focus_order_.end()) return;
    // The search starts behind the focused control and does not wrap round. In the order field,
    // Calculate, field, Calculate, Return in the second field presses the second button.
    for (auto next = focused + 1; next != focus_order_.end(); ++next) {
        if (auto* button = qobject_cast<QPushButton*>(*next)) {
            button->click();
            return;
        }
    }
}

}  // namespace corecalc
