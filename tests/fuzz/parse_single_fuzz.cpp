// ParseSingle on arbitrary bytes, against the entered-number form and strtof;
// every float it reads must also have a shown text of plain form that reads
// back.

#include "tests/fuzz/parse_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corecalc::fuzz::CheckReader<float, corecalc::ParseSingle>(data, size);
    try {
        const float x = corecalc::ParseSingle(std::string_view(reinterpret_cast<const char*>(data), size));
        const std::string shown = corecalc::ResultText(x);
        if (!corecalc::forms::IsPlainNumber(shown)) corecalc::fuzz::Fail("shown text is not a plain number");
        corecalc::ParseSingle(shown);
    } catch (const corecalc::CalculationError&) {
    }
    return 0;
}
