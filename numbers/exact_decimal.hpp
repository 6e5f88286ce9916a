#pragma once

// Exact decimal arithmetic: a number is a mantissa times ten to the minus
// its scale, so that (A-E)/2 of "20.8" and "6" is "7.4", never the nearest
// binary fraction. What cannot be held exactly (a mantissa beyond 10^36, a
// quotient whose decimals do not end within 24 places) throws Error rather
// than round.
#include <stdexcept>
#include <string>
#include <string_view>

namespace corecalc::decimal {

struct Decimal {
    __int128 m = 0;  // the mantissa
    int scale = 0;   // decimals: the value is m / 10^scale
};

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "20.8", "-6", "+.5", "3." (no exponent, no spaces); throws Error on any other text.
Decimal Parse(std::string_view text);

Decimal Add(Decimal a, Decimal b);
Decimal Negate(Decimal a);
Decimal Multiply(Decimal a, Decimal b);
// The exact quotient; throws Error on a zero divisor or an endless expansion.
Decimal Divide(Decimal a, Decimal b);
// The square root rounded half up to six decimals (0.000001 mm); throws
// Error for a negative number or one of more than twelve decimals.
Decimal SquareRoot(Decimal a);

// The shortest text of the value: no trailing zeros, no exponent ("7.4",
// "-0.05", "12").
std::string Text(Decimal d);

}  // namespace corecalc::decimal
