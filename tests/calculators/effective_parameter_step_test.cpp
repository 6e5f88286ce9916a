// The effective-parameter step every shape calculator runs: which fields it
// reads, and how often it asks for the chosen shape.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculators/effective_parameters.hpp"
#include "numbers/calculation_error.hpp"
#include "numbers/number_text.hpp"
#include "tests/calculators/fixed_shape_choice.hpp"

using namespace corecalc;

namespace {

class Only : public ShapeChoice {
public:
    explicit Only(int k) : k_(k) {}
    std::optional<CoreShape> Chosen() const override {
        ++asked;
        return FixedShapeChoice(k_).Chosen();
    }
    mutable int asked = 0;

private:
    int k_;
};

std::vector<std::string> Texts(std::initializer_list<const char*> texts) {
    std::vector<std::string> out(texts.begin(), texts.end());
    out.resize(kDimensionFieldCount);
    return out;
}

TEST(EffectiveParameterStep, ReadsOnlyTheChosenShapesFields) {
    // Fields after the shape's last one are never converted.
    auto texts = Texts({"10", "5", "3", "junk", ""});
    Only ring(3);
    const EffectiveParameters p = CalculateEffectiveParameters(ring, texts);
    EXPECT_EQ(ResultText(p.ve), "176.625");
    EXPECT_EQ(ring.asked, 1);
    CalculateEffectiveParameters(ring, texts);
    EXPECT_EQ(ring.asked, 2);  // asked every time, never kept

    // A shown field that no formula uses must still hold a number.
    for (auto [shape, empty] : {std::pair{17, 0}, {18, 0}, {20, 8}}) {  // A of RM 1 and RM 2, I of PM
        std::vector<std::string> texts(kDimensionFieldCount, "5");
        texts[static_cast<size_t>(empty)] = "";
        EXPECT_THROW(CalculateEffectiveParameters(Only(shape), texts), CalculationError) << shape;
    }
    Only uyf(4);
    EXPECT_THROW(CalculateEffectiveParameters(uyf, Texts({"30", "", "8", "8", "20", "28"})), CalculationError);
    EXPECT_THROW(CalculateEffectiveParameters(uyf, Texts({"30", "5", "8", "8", "20", "2 8"})), CalculationError);
}

TEST(EffectiveParameterStep, NoShapeChosenLeavesZeros) {
    Only none(0);
    const EffectiveParameters p = CalculateEffectiveParameters(none, Texts({}));
    for (float v : {p.ae, p.le, p.ve, p.c1}) EXPECT_EQ(ResultText(v), "0");
}

}  // namespace
