#pragma once

// What the two readers must do with any text: accept exactly the entered
// number form (tests/numbers/number_forms.hpp), and give the value the C library's
// correctly rounded reader gives for it, failing only where that value
// overflows the type.

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "numbers/number_text.hpp"
#include "tests/numbers/number_forms.hpp"

namespace corecalc::fuzz {

// A broken property: say which, and stop so the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

// The value of an entered number read by strtof / strtod, without the spaces
// around it (strtod would skip other white space too, which the form does
// not allow).
template <typename T>
T LibraryValue(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    const std::string number(text.substr(first, last - first + 1));
    char* end = nullptr;
    T value;
    if constexpr (sizeof(T) == sizeof(float)) {
        value = std::strtof(number.c_str(), &end);
    } else {
        value = std::strtod(number.c_str(), &end);
    }
    if (end != number.c_str() + number.size()) Fail("the C library reads less of the text than the form");
    return value;
}

template <typename T, T (*Parse)(std::string_view)>
void CheckReader(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    T value{};
    bool failed = false;
    try {
        value = Parse(text);
    } catch (const CalculationError&) {
        failed = true;
    }
    if (!forms::IsEnteredNumber(text)) {
        if (!failed) Fail("read a text that is not a number");
        return;
    }
    const T expected = LibraryValue<T>(text);
    if (std::isinf(expected)) {
        if (!failed) Fail("read an overflowing text as a value");
        return;
    }
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    if (failed) Fail("failed on a number within range");
    if (std::bit_cast<Bits>(value) != std::bit_cast<Bits>(expected)) Fail("read another value than the C library");
}

}  // namespace corecalc::fuzz
