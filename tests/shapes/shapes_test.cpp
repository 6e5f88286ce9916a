#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calculators/effective_parameters.hpp"
#include "numbers/number_text.hpp"
#include "shapes/catalogue.hpp"
#include "shapes/disc_area.hpp"
#include "tests/shapes/worked_rows.hpp"

using namespace corecalc;
using corecalc::testing::kWorkedRows;
using corecalc::testing::WorkedRow;

namespace {

std::string SixDigits(float x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(x));
    return buffer;
}

TEST(Shapes, WorkedValues) {
    for (const WorkedRow& row : kWorkedRows) {
        SCOPED_TRACE(std::string(CatalogueEntry(row.shape).english_name));
        const EffectiveParameters p = ShapeEffectiveParameters(row.shape, row.fields);
        EXPECT_EQ(SixDigits(p.ae), row.ae);
        EXPECT_EQ(SixDigits(p.le), row.le);
        EXPECT_EQ(SixDigits(p.ve), row.ve);
        EXPECT_EQ(SixDigits(p.c1), row.c1);
    }
}

TEST(Shapes, StoredRoundingsShowInTheResults) {
    // EED: Ae 209.04 is stored as the float just below it, and C1 is formed
    // from that float (from 209.04 itself it would show 0.3539992).
    const EffectiveParameters eed =
        ShapeEffectiveParameters(CoreShape::Eed, std::vector<float>{40, 28, 12, 20, 10, 17, 8});
    EXPECT_LT(static_cast<double>(eed.ae), 209.04);
    EXPECT_EQ(eed.ae, 209.04f);
    EXPECT_EQ(ResultText(eed.c1), "0.3539993");
    // O: C1 is the float one step below the float nearest 3.14.
    const EffectiveParameters ring = ShapeEffectiveParameters(CoreShape::Ring, std::vector<float>{10, 5, 3});
    EXPECT_EQ(ring.c1, std::nextafter(3.14f, 0.0f));
    // UYF: the first Ve term uses the stored float Ae, the last the double disc area.
    const EffectiveParameters uyf =
        ShapeEffectiveParameters(CoreShape::Uyf, std::vector<float>{3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 7.1f});
    EXPECT_EQ(uyf.ve, 177.81192f);
    EXPECT_NE(uyf.ve, 177.81190f);
    EXPECT_EQ(ResultText(uyf.ve), "177.8119");
}

TEST(Shapes, LikeShapesDifferOnlyWhereTheirGeometryDoes) {
    const std::vector<float> efd = {30, 22, 12, 8, 10, 6, 4, 1, 8, 12, 3};
    const EffectiveParameters efd2 = ShapeEffectiveParameters(CoreShape::Efd2, efd);
    const EffectiveParameters efd3 = ShapeEffectiveParameters(CoreShape::Efd3, efd);
    EXPECT_EQ(efd2.ae, efd3.ae);
    EXPECT_EQ(efd2.le, efd3.le);
    // 4 x D2 x C x (F - E) apart.
    EXPECT_EQ(efd2.ve - efd3.ve, 4.0f * 1 * 10 * (12 - 8));
    // EFD2 with D2 = 0 is EFD1 bit for bit.
    std::vector<float> flat = efd;
    flat[7] = 0;
    std::vector<float> efd1_fields = efd;
    efd1_fields.erase(efd1_fields.begin() + 7);
    const EffectiveParameters efd1 = ShapeEffectiveParameters(CoreShape::Efd1, efd1_fields);
    EXPECT_EQ(ShapeEffectiveParameters(CoreShape::Efd2, flat).ve, efd1.ve);
}

TEST(Shapes, CoresWithoutTheHoleAreTheHollowOnesWithDZero) {
    // RM 1 / RM 2 and pot core 1 / pot core 2, over a spread of dimensions.
    const float values[] = {0.7f, 3.3f, 7.1f, 12.5f, 19.9f};
    for (float a : values) {
        for (float e : values) {
            const std::vector<float> rm2 = {a + 20, 16, 7, e, e + 2, 18, 14, 10, 8};
            std::vector<float> rm1 = rm2;
            rm1.insert(rm1.begin() + 3, 0.0f);
            const auto p1 = ShapeEffectiveParameters(CoreShape::Rm1, rm1);
            const auto p2 = ShapeEffectiveParameters(CoreShape::Rm2, rm2);
            EXPECT_EQ(std::memcmp(&p1, &p2, sizeof p1), 0);
            const std::vector<float> gu2 = {30, 25, a, e, e + 3, 4, 26};
            std::vector<float> gu1 = gu2;
            gu1.insert(gu1.begin() + 3, 0.0f);
            const auto g1 = ShapeEffectiveParameters(CoreShape::PotCore1, gu1);
            const auto g2 = ShapeEffectiveParameters(CoreShape::PotCore2, gu2);
            EXPECT_EQ(std::memcmp(&g1, &g2, sizeof g1), 0);
        }
    }
}

TEST(Shapes, ChordAngle) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", ChordAngle(8, 16).Value());
    EXPECT_STREQ(text, "30.0000005");
    EXPECT_EQ(ChordAngle(0, 16).Value(), 0.0);
    EXPECT_LT(ChordAngle(-8, 16).Value(), 0.0);
    // B = 0, a chord as long as the diameter, and one longer, all fail.
    for (auto [w, b] : {std::pair{8.0f, 0.0f}, {0.0f, 0.0f}, {16.0f, 16.0f}, {-16.0f, 16.0f}, {17.0f, 16.0f}}) {
        EXPECT_THROW(ChordAngle(w, b), CalculationError) << w << " " << b;
    }
    // Through the shapes: PQ and PM cut with G, RM with I.
    EXPECT_THROW(ShapeEffectiveParameters(CoreShape::Pq, std::vector<float>{20, 18, 9, 14, 6, 8, 18}),
                 CalculationError);
    EXPECT_THROW(ShapeEffectiveParameters(CoreShape::Pm, std::vector<float>{60, 48, 20, 5, 20, 25, 50, 40, 30}),
                 CalculationError);
    EXPECT_THROW(ShapeEffectiveParameters(CoreShape::Rm2, std::vector<float>{20, 16, 7, 6, 8, 18, 14, 10, 16}),
                 CalculationError);
    // A hole as wide as the leg leaves no Ae, and C1 fails.
    EXPECT_THROW(ShapeEffectiveParameters(CoreShape::PotCore1, std::vector<float>{30, 25, 12, 12, 10, 13, 4, 26}),
                 CalculationError);
}

TEST(Shapes, DiscAreaTakesPiAs314) {
    EXPECT_EQ(DiscArea(10).Value(), 10.0 / 2 * 10 / 2 * 3.14);
    EXPECT_EQ(DiscArea(Real(12.0f) - Real(4.0f)).Value(), 50.24);
}

TEST(Shapes, FailuresEndTheComputation) {
    const std::vector<float> zero_leg = {40, 28, 0, 20, 10, 17};
    EXPECT_THROW(ShapeEffectiveParameters(CoreShape::EeEf, zero_leg), CalculationError);  // C1 = Le / 0
    EXPECT_THROW(ShapeEffectiveParameters(CoreShape::Ring, std::vector<float>{10, 10, 3}), CalculationError);
    EXPECT_THROW(ShapeEffectiveParameters(CoreShape::EeEf, std::vector<float>{40, 28, 1e20f, 1e20f, 10, 17}),
                 CalculationError);  // Ae overflows the float range
    // Negative and inconsistent dimensions are computed, not rejected.
    const EffectiveParameters odd =
        ShapeEffectiveParameters(CoreShape::EeEf, std::vector<float>{40, 28, -12, 20, 10, 17});
    EXPECT_EQ(odd.ae, -240.0f);
    EXPECT_LT(odd.c1, 0.0f);
}

TEST(Catalogue, FieldCountsAndCaptions) {
    // Each shape shows as many fields as its hand-worked row has values.
    for (const ShapeEntry& entry : Catalogue()) {
        const auto row = std::find_if(std::begin(kWorkedRows), std::end(kWorkedRows),
                                      [&](const WorkedRow& r) { return r.shape == entry.shape; });
        ASSERT_NE(row, std::end(kWorkedRows)) << entry.english_name;
        EXPECT_EQ(static_cast<size_t>(entry.FieldCount()), row->fields.size()) << entry.english_name;
    }
    const auto rm2 = CatalogueEntry(CoreShape::Rm2).FieldLetters();
    EXPECT_EQ(rm2[3], "E");
    EXPECT_EQ(FieldCaption("B1"), "B1：");
}

}  // namespace
