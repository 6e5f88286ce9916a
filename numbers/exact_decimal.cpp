#include "numbers/exact_decimal.hpp"

#include <utility>

namespace corecalc::decimal {
namespace {

// Beyond this a mantissa is taken as an overflow (no dimension comes near).
constexpr __int128 kMantissaLimit = static_cast<__int128>(1000000000000000000LL) * 1000000000000000000LL;

__int128 Abs(__int128 v) { return v < 0 ? -v : v; }

__int128 TimesTen(__int128 v, int times) {
    for (int i = 0; i < times; ++i) {
        if (Abs(v) > kMantissaLimit / 10) throw Error("number too large");
        v *= 10;
    }
    return v;
}

Decimal Normal(Decimal d) {
    while (d.scale > 0 && d.m % 10 == 0) {
        d.m /= 10;
        --d.scale;
    }
    if (d.scale < 0) {
        d.m = TimesTen(d.m, -d.scale);
        d.scale = 0;
    }
    return d;
}

std::pair<__int128, __int128> Aligned(Decimal a, Decimal b, int& scale) {
    scale = a.scale > b.scale ? a.scale : b.scale;
    return {TimesTen(a.m, scale - a.scale), TimesTen(b.m, scale - b.scale)};
}

}  // namespace

Decimal Parse(std::string_view t) {
    Decimal d;
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            d.m = TimesTen(d.m, 1) + (c - '0');
            if (point) ++d.scale;
            digits = true;
        } else {
            throw Error("not a decimal: " + std::string(t));
        }
    }
    if (!digits) throw Error("not a decimal: " + std::string(t));
    if (negative) d.m = -d.m;
    return Normal(d);
}

Decimal Add(Decimal a, Decimal b) {
    int scale = 0;
    auto [x, y] = Aligned(a, b, scale);
    return Normal({x + y, scale});
}

Decimal Negate(Decimal a) { return {-a.m, a.scale}; }

Decimal Multiply(Decimal a, Decimal b) {
    if (a.m != 0 && Abs(b.m) > kMantissaLimit / Abs(a.m)) throw Error("number too large");
    return Normal({a.m * b.m, a.scale + b.scale});
}

Decimal Divide(Decimal a, Decimal b) {
    if (b.m == 0) throw Error("division by zero");
    for (int extra = 0; extra <= 24; ++extra) {
        __int128 n = TimesTen(a.m, extra);
        if (n % b.m == 0) return Normal({n / b.m, a.scale - b.scale + extra});
    }
    throw Error("a quotient that is no short decimal");
}

Decimal SquareRoot(Decimal a) {
    if (a.m < 0) throw Error("square root of a negative number");
    constexpr int kScale = 6;
    if (a.scale > 2 * kScale) throw Error("too many decimals under a square root");
    __int128 n = TimesTen(a.m, 2 * kScale - a.scale);
    __int128 r = 0;
    for (__int128 bit = static_cast<__int128>(1) << 120; bit > 0; bit >>= 2) {
        if (n >= r + bit) {
            n -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
    }
    if (n > r) ++r;  // n is now the remainder M - r*r; round half up
    return Normal({r, kScale});
}

std::string Text(Decimal d) {
    d = Normal(d);
    std::string digits;
    __int128 v = Abs(d.m);
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v > 0);
    while (static_cast<int>(digits.size()) <= d.scale) digits.insert(digits.begin(), '0');
    if (d.scale > 0) digits.insert(digits.end() - d.scale, '.');
    return (d.m < 0 ? "-" : "") + digits;
}

}  // namespace corecalc::decimal
