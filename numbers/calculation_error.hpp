#pragma once

#include <exception>

namespace corecalc {

// The one failure of a calculating action: a text that is not a number, or
// an arithmetic step whose result is not a finite number. It carries no
// detail on purpose; the user is only told that the data were wrong.
class CalculationError : public std::exception {
public:
    const char* what() const noexcept override { return "data error"; }
};

}  // namespace corecalc
