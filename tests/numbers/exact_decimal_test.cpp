// Exact decimals: what the fills of standard sizes are worked in, so every
// case here is one a formula of the family table can meet.
#include "numbers/exact_decimal.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corecalc::decimal {
namespace {

std::string Of(std::string_view text) { return Text(Parse(text)); }

TEST(ExactDecimal, ParsesAndWritesTheShortestText) {
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"20.8", "20.8"},    {"20.80", "20.8"}, {"007", "7"}, {"+.5", "0.5"}, {"3.", "3"},
        {"-0.050", "-0.05"}, {"0.000", "0"},    {"-0", "0"},  {"120", "120"}, {"0.000001", "0.000001"},
    };
    for (const auto& c : cases) EXPECT_EQ(Of(c.typed), c.text) << c.typed;
}

TEST(ExactDecimal, RefusesWhatIsNoPlainDecimal) {
    for (const char* typed : {"", ".", "-", "1.2.3", "1e3", " 1", "1,5", "0x10", "--1"}) {
        EXPECT_THROW(Parse(typed), Error) << '"' << typed << '"';
    }
    // 10^36 is the largest mantissa held; a dimension never comes near it.
    EXPECT_NO_THROW(Parse("100000000000000000000000000000000000"));
    EXPECT_THROW(Parse("10000000000000000000000000000000000000"), Error);
}

TEST(ExactDecimal, ArithmeticIsExactWhereBinaryIsNot) {
    using Op = std::function<Decimal(Decimal, Decimal)>;
    const struct {
        const char* a;
        const char* b;
        Op op;
        const char* result;
    } cases[] = {
        {"0.1", "0.2", Add, "0.3"},      {"20.8", "-6", Add, "14.8"},
        {"1.005", "0.995", Add, "2"},    {"20.8", "6", [](Decimal a, Decimal b) { return Add(a, Negate(b)); }, "14.8"},
        {"14.8", "2", Divide, "7.4"},    {"1", "8", Divide, "0.125"},
        {"3", "0.04", Divide, "75"},     {"1.1", "1.1", Multiply, "1.21"},
        {"-2.5", "0.4", Multiply, "-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.op(Parse(c.a), Parse(c.b))), c.result) << c.a << " , " << c.b;
    }
}

TEST(ExactDecimal, AQuotientWithoutEndOrOfZeroIsRefused) {
    EXPECT_THROW(Divide(Parse("1"), Parse("3")), Error);
    EXPECT_THROW(Divide(Parse("1"), Parse("0.0")), Error);
    // 2^-24 has 24 decimals: the last that ends in time.
    EXPECT_EQ(Text(Divide(Parse("1"), Parse("16777216"))), "0.000000059604644775390625");
}

TEST(ExactDecimal, SquareRootRoundsHalfUpToSixDecimals) {
    const struct {
        const char* a;
        const char* root;
    } cases[] = {
        {"16", "4"}, {"2", "1.414214"}, {"0.0001", "0.01"}, {"0", "0"}, {"8.41", "2.9"}, {"3", "1.732051"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(SquareRoot(Parse(c.a))), c.root) << c.a;
    }
    EXPECT_THROW(SquareRoot(Parse("-1")), Error);
    EXPECT_THROW(SquareRoot(Parse("0.0000000000001")), Error);  // thirteen decimals
}

}  // namespace
}  // namespace corecalc::decimal
