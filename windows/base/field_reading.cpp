#include "windows/base/field_reading.hpp"

#include <QLineEdit>

#include "numbers/calculation_error.hpp"
#include "numbers/number_text.hpp"

namespace corecalc {

FieldReading ReadNumberField(const QLineEdit* field, const QString& caption, bool positive) {
    try {
        const double value = ParseDouble(field->text().toStdString());
        if (!positive || value > 0) return {value, {}};
        return {std::nullopt, caption + QStringLiteral("必须大于0(must be above 0)")};
    } catch (const CalculationError&) {
        return {std::nullopt, caption + QStringLiteral("不是数字(is not a number)")};
    }
}

}  // namespace corecalc
