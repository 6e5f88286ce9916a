#pragma once

// The two forms of number text, each read by its own small automaton and not
// by the code under test: what a field may hold, and what a result label
// shows. Used by the fuzz targets and by the every-float check.

#include <string_view>

namespace corecalc::forms {

// An entered number: spaces, an optional sign, digits with at most one "."
// and at least one digit, an optional exponent ("E" or "e", an optional sign,
// at least one digit), spaces.
inline bool IsEnteredNumber(std::string_view text) {
    enum State { kLead, kSign, kInteger, kBarePoint, kFraction, kE, kExponentSign, kExponent, kTrail, kNo };
    State s = kLead;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool sign = c == '+' || c == '-';
        const bool space = c == ' ';
        const bool point = c == '.';
        const bool e = c == 'e' || c == 'E';
        switch (s) {
            case kLead: s = space ? kLead : sign ? kSign : digit ? kInteger : point ? kBarePoint : kNo; break;
            case kSign: s = digit ? kInteger : point ? kBarePoint : kNo; break;
            case kInteger: s = digit ? kInteger : point ? kFraction : e ? kE : space ? kTrail : kNo; break;
            case kBarePoint: s = digit ? kFraction : kNo; break;
            case kFraction: s = digit ? kFraction : e ? kE : space ? kTrail : kNo; break;
            case kE: s = sign ? kExponentSign : digit ? kExponent : kNo; break;
            case kExponentSign: s = digit ? kExponent : kNo; break;
            case kExponent: s = digit ? kExponent : space ? kTrail : kNo; break;
            case kTrail: s = space ? kTrail : kNo; break;
            case kNo: return false;
        }
    }
    return s == kInteger || s == kFraction || s == kExponent || s == kTrail;
}

// A shown result: an optional "-", then "0" or digits that do not start with
// "0", then optionally "." and digits that do not end with "0". Never "-0",
// never an exponent.
inline bool IsPlainNumber(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const auto is_digit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    const size_t integer_start = i;
    while (is_digit(i)) ++i;
    const size_t integer_digits = i - integer_start;
    if (integer_digits == 0 || (integer_digits > 1 && text[integer_start] == '0')) return false;
    if (i == text.size()) return text != "-0";
    if (text[i] != '.') return false;
    const size_t fraction_start = ++i;
    while (is_digit(i)) ++i;
    return i == text.size() && i > fraction_start && text.back() != '0';
}

}  // namespace corecalc::forms
