// ParseDouble on arbitrary bytes, against the entered-number form and strtod.

#include "tests/fuzz/parse_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corecalc::fuzz::CheckReader<double, corecalc::ParseDouble>(data, size);
    return 0;
}
