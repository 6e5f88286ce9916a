#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calculators/effective_parameters.hpp"
#include "numbers/number_text.hpp"
#include "shapes/catalogue.hpp"
#include "shapes/disc_area.hpp"

using namespace corecalc;

namespace {

std::string SixDigits(float x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(x));
    return buffer;
}

struct WorkedRow {
    CoreShape shape;
    std::vector<float> fields;
    const char* ae;
    const char* le;
    const char* ve;
    const char* c1;
};

// Hand-worked values for each shape, to six significant digits.
const WorkedRow kWorkedRows[] = {
    {CoreShape::EeEf, {40, 28, 12, 20, 10, 17}, "240", "74", "20800", "0.308333"},
    {CoreShape::UfUu, {40, 20, 10, 15, 25, 35}, "150", "180", "27000", "1.2"},
    {CoreShape::Ring, {10, 5, 3}, "7.5", "23.55", "176.625", "3.14"},
    {CoreShape::Uyf, {30, 5, 8, 8, 20, 28}, "50.24", "132", "7639.04", "2.62739"},
    {CoreShape::EcEtd, {35, 25, 10, 10, 12, 17}, "78.5", "78", "7784", "0.993631"},
    {CoreShape::EiEif, {40, 28, 12, 20, 10, 17, 5}, "240", "51", "14400", "0.2125"},
    {CoreShape::Eed, {40, 28, 12, 20, 10, 17, 8}, "209.04", "74", "20180.8", "0.353999"},
    {CoreShape::Ui, {40, 20, 10, 15, 25, 35, 10}, "150", "130", "19500", "0.866667"},
    {CoreShape::Et, {30, 20, 10, 15}, "150", "65", "10500", "0.433333"},
    {CoreShape::Ft, {40, 20, 8, 15, 10, 30}, "180", "90", "15000", "0.5"},
    {CoreShape::Efd1, {30, 22, 12, 8, 10, 6, 4, 8, 12, 3}, "60", "60", "2240", "1"},
    {CoreShape::Efd2, {30, 22, 12, 8, 10, 6, 4, 1, 8, 12, 3}, "60", "60", "2320", "1"},
    {CoreShape::Efd3, {30, 22, 12, 8, 10, 6, 4, 1, 8, 12, 3}, "60", "60", "2160", "1"},
    {CoreShape::Epc1, {30, 25, 20, 10, 6, 4, 5, 9, 3}, "60", "47.5", "1160.38", "0.791667"},
    {CoreShape::Epc2, {30, 25, 20, 10, 6, 4, 5, 9, 3}, "52.26", "47.5", "1082.97", "0.908917"},
};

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
    const EffectiveParameters eed = ShapeEffectiveParameters(CoreShape::Eed, std::vector<float>{40, 28, 12, 20, 10, 17, 8});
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
    const EffectiveParameters odd = ShapeEffectiveParameters(CoreShape::EeEf, std::vector<float>{40, 28, -12, 20, 10, 17});
    EXPECT_EQ(odd.ae, -240.0f);
    EXPECT_LT(odd.c1, 0.0f);
}

class Only : public ShapeChoice {
public:
    explicit Only(int k) : k_(k) {}
    bool IsChosen(CoreShape shape) const override {
        ++asked;
        return static_cast<int>(shape) == k_;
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
    EXPECT_EQ(ring.asked, kShapeCount);  // every shape is asked, every time

    // A shown field that no formula uses must still hold a number.
    Only uyf(4);
    EXPECT_THROW(CalculateEffectiveParameters(uyf, Texts({"30", "", "8", "8", "20", "28"})), CalculationError);
    EXPECT_THROW(CalculateEffectiveParameters(uyf, Texts({"30", "5", "8", "8", "20", "2 8"})), CalculationError);
}

TEST(EffectiveParameterStep, NoShapeChosenLeavesZeros) {
    Only none(0);
    const EffectiveParameters p = CalculateEffectiveParameters(none, Texts({}));
    for (float v : {p.ae, p.le, p.ve, p.c1}) EXPECT_EQ(ResultText(v), "0");
}

TEST(Catalogue, FieldCountsAndCaptions) {
    const int counts[kShapeCount] = {6, 6, 3, 6, 6, 7, 7, 7, 4, 6, 10, 11, 11, 9, 9, 7, 10, 9, 7, 9, 8, 7};
    for (int k = 1; k <= kShapeCount; ++k) {
        EXPECT_EQ(CatalogueEntry(static_cast<CoreShape>(k)).FieldCount(), counts[k - 1]) << k;
    }
    EXPECT_EQ(WindowCaption(ShapeWindow::Form3, CoreShape::EeEf),
              "EE,EF型磁芯等效参数(EE,EF core equivalent parameter)");
    EXPECT_EQ(WindowCaption(ShapeWindow::Form8, CoreShape::Rm1),
              "RM 1型磁芯匝数(RM 1 core No. of turns for required AL value)");
    EXPECT_EQ(WindowCaption(ShapeWindow::Form3, CoreShape::PotCore1), "罐型 1磁芯等效参数(Gu 1 core equivalent parameter)");
    EXPECT_EQ(WindowCaption(ShapeWindow::Form3, CoreShape::PotCore2), "罐型 2磁芯等效参数(Gu 2 core equivalent parameter)");
    EXPECT_EQ(WindowCaption(ShapeWindow::Form4, CoreShape::PotCore2), "罐型 2磁芯磁导率和AL(GU2 core permeability and AL)");
    EXPECT_EQ(WindowCaption(ShapeWindow::Form4, CoreShape::PotCore1), "罐型 1磁芯磁导率和AL(GU 1 core permeability and AL)");
    EXPECT_EQ(WindowCaption(ShapeWindow::Form5, CoreShape::PotCore2),
              "罐型 2磁芯电感(GU 2 core inductance for specified turns)");
    const auto rm2 = CatalogueEntry(CoreShape::Rm2).FieldLetters();
    EXPECT_EQ(rm2[3], "E");
    EXPECT_EQ(FieldCaption("B1"), "B1：");
}

}  // namespace
