#pragma once

#include <QString>
#include <optional>

class QLineEdit;

namespace corecalc {

// A field's number by ParseDouble, or what is wrong with it in the words of
// a message that names the field by its caption: not a number, or (with
// `positive`) not above 0.
struct FieldReading {
    std::optional<double> value;
    QString complaint;
};
FieldReading ReadNumberField(const QLineEdit* field, const QString& caption, bool positive = true);

}  // namespace corecalc
