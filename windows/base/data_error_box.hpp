#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace corecalc {

// The application's title: the caption of every message box that names no
// caption of its own.
QString ApplicationTitle();

// The text of the box that ends a failed calculation.
QString DataErrorText();

// Shows the modal error box of a failed calculation: error icon, one OK
// button, the application's title as caption. Returns when it is closed.
void DataErrorBox(QWidget* parent);

// How a window reports a failed calculation; the program uses DataErrorBox,
// tests may count the reports instead.
using ErrorReporter = std::function<void(QWidget* parent)>;

}  // namespace corecalc
