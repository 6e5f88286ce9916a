#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "numbers/calculation_error.hpp"
#include "shapes/catalogue.hpp"
#include "shapes/iec60205.hpp"

using namespace corecalc;
using namespace corecalc::iec60205;

namespace {

// A standard size (its dimensions the means of the limits of IEC 62317 /
// 63093, mm) and the effective parameters its maker publishes, as read in
// the source.
struct Published {
    const char* core;
    Family family;
    int type;
    std::vector<Dimension> dimensions;
    double c1, le, ae, ve, amin;
    const char* source;
};

const std::vector<Published>& Confirmations() {
    static const std::vector<Published> table = {
        {"E 42/21/15",
         Family::E,
         0,
         {{"A", 42.15}, {"B", 21.0}, {"C", 14.95}, {"D", 15.15}, {"E", 30.1}, {"F", 11.95}},
         0.548,
         97.0,
         178,
         17300,
         175,
         "Ferroxcube, data sheet E42/21/15, E cores and accessories, 2008 Sep 01"},
        {"ETD 29/16/10",
         Family::Etd,
         0,
         {{"A", 29.8}, {"B", 15.8}, {"C", 9.5}, {"D", 11.0}, {"E", 22.7}, {"F", 9.5}},
         0.947,
         72.0,
         76.0,
         5470,
         71.0,
         "Ferroxcube, data sheet ETD29/16/10, ETD cores and accessories, 2008 Sep 01"},
        // RM 8/I: type 3, no hole through the post; G is a lone minimum.
        {"RM 8/I",
         Family::Rm,
         3,
         {{"A", 22.75}, {"B", 8.2}, {"C", 10.8}, {"D", 5.525}, {"E", 17.35}, {"F", 8.4}, {"G", 9.5}, {"J", 19.3}},
         0.604,
         38.4,
         63.0,
         2440,
         55.4,
         "Ferroxcube, data sheet RM8/I, RM, RM/I, RM/ILP cores and accessories, 2008 Sep 01"},
    };
    return table;
}

double Deviation(double computed, double published) { return (computed - published) / published; }

TEST(Iec60205, PublishedFiguresOfStandardSizes) {
    // le, Ae and Ve within 1 %; C1 = le / Ae compounds the two (1.5 %); Amin
    // within 1 %.
    for (const Published& p : Confirmations()) {
        SCOPED_TRACE(std::string(p.core) + ", " + p.source);
        const Figures f = FamilyFigures(p.family, p.dimensions, p.type);
        EXPECT_NEAR(Deviation(f.le, p.le), 0, 0.01);
        EXPECT_NEAR(Deviation(f.ae, p.ae), 0, 0.01);
        EXPECT_NEAR(Deviation(f.ve, p.ve), 0, 0.01);
        EXPECT_NEAR(Deviation(f.c1, p.c1), 0, 0.015);
        EXPECT_NEAR(Deviation(f.amin, p.amin), 0, 0.01);
        // The definitions tie the figures together.
        EXPECT_NEAR(f.le, f.c1 * f.c1 / f.c2, 1e-9 * f.le);
        EXPECT_NEAR(f.ve, f.ae * f.le, 1e-9 * f.ve);
        EXPECT_LE(f.amin, f.ae * 1.0000001);
    }
}

// Amin is the set's narrowest section, wherever along the path it lies. A
// pot core's post, hollow, is narrower than the floor round it; solid, the
// floor where it leaves the post (2 pi r2 h) is the narrower, and the maker
// prints that.
TEST(Iec60205, PotCoreAminIsTheNarrowestSection) {
    struct Case {
        const char* core;
        std::vector<Dimension> dimensions;
        double amin;
        const char* source;
    };
    const std::vector<Dimension> hollow = {{"A", 21.6}, {"B", 6.7}, {"D", 4.7}, {"E", 18.2},
                                           {"F", 9.25}, {"G", 3.7}, {"H", 4.55}};
    const std::vector<Dimension> solid(hollow.begin(), hollow.end() - 1);
    const Case cases[] = {
        {"P 22/13", hollow, 50.9, "Ferroxcube, data sheet P22/13, P cores and accessories, 2008 Sep 01"},
        {"P 22/13/I", solid, 58.1, "EPCOS, P 22 x 13 core and accessories (B65661), data sheet of October 2009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.core) + ", " + c.source);
        EXPECT_NEAR(Deviation(FamilyFigures(Family::Pot, c.dimensions, 2).amin, c.amin), 0, 0.01);
    }
}

// The EE,EF fields of E 42/21/15: A, B = window span (IEC E), C = centre leg
// (F), D = depth (C), E = window height (D), F = height of a half (B).
const std::vector<float> kE42Fields = {42.15f, 30.1f, 11.95f, 14.95f, 15.15f, 21.0f};

TEST(Iec60205, ShapeFieldsFillTheFamilyLetters) {
    const std::optional<Figures> shape = ShapeFigures(CoreShape::EeEf, kE42Fields);
    ASSERT_TRUE(shape.has_value());
    std::vector<Dimension> letters = {{"A", 42.15f}, {"B", 21.0f}, {"C", 14.95f},
                                      {"D", 15.15f}, {"E", 30.1f}, {"F", 11.95f}};
    const Figures family = FamilyFigures(Family::E, letters);
    EXPECT_EQ(shape->c1, family.c1);
    EXPECT_EQ(shape->c2, family.c2);
    EXPECT_EQ(shape->amin, family.amin);
}

TEST(Iec60205, ClassicFiguresLieInTheirBandAroundTheIecOnes) {
    // The classic formulas take the path through the middle of the legs and
    // the physical volume: for an E pair Le lands a little below le and Ve
    // some 5 % above. A letter mapped to the wrong field breaks this band.
    const EffectiveParameters classic = CatalogueEntry(CoreShape::EeEf).formula(kE42Fields);
    const Figures iec = *ShapeFigures(CoreShape::EeEf, kE42Fields);
    EXPECT_GT(classic.le / iec.le, 0.98);
    EXPECT_LT(classic.le / iec.le, 1.0);
    EXPECT_GT(classic.ve / iec.ve, 1.03);
    EXPECT_LT(classic.ve / iec.ve, 1.08);
    // ETD 29/16/10 in the EC,ETD fields: the classic Ae is the bare disc of
    // the centre leg, some 7 % below the IEC Ae.
    const std::vector<float> etd = {29.8f, 22.7f, 9.5f, 9.5f, 11.0f, 15.8f};
    const EffectiveParameters classic_etd = CatalogueEntry(CoreShape::EcEtd).formula(etd);
    const Figures iec_etd = *ShapeFigures(CoreShape::EcEtd, etd);
    EXPECT_GT(classic_etd.ae / iec_etd.ae, 0.90);
    EXPECT_LT(classic_etd.ae / iec_etd.ae, 0.96);
}

TEST(Iec60205, OnlyShapesOfAStandardFamilyWithEnoughFieldsHaveFigures) {
    const std::vector<CoreShape> with = {CoreShape::EeEf, CoreShape::Ring,     CoreShape::EcEtd,
                                         CoreShape::Ep,   CoreShape::PotCore1, CoreShape::PotCore2};
    for (const ShapeEntry& entry : Catalogue()) {
        SCOPED_TRACE(std::string(entry.english_name));
        const bool expected = std::find(with.begin(), with.end(), entry.shape) != with.end();
        EXPECT_EQ(HasShapeFigures(entry.shape), expected);
        if (!expected) {
            // Absent, not zero: whatever the fields hold.
            const std::vector<float> fields(static_cast<size_t>(entry.FieldCount()), 10.0f);
            EXPECT_FALSE(ShapeFigures(entry.shape, fields).has_value());
        }
    }
    // GU 1 with no hole is GU 2.
    const Figures gu1 =
        *ShapeFigures(CoreShape::PotCore1, std::vector<float>{18, 15.15f, 7.45f, 0, 3.7f, 5.275f, 3.55f, 16});
    const Figures gu2 =
        *ShapeFigures(CoreShape::PotCore2, std::vector<float>{18, 15.15f, 7.45f, 3.7f, 5.275f, 3.55f, 16});
    EXPECT_EQ(gu1.c1, gu2.c1);
    EXPECT_EQ(gu1.c2, gu2.c2);
}

TEST(Iec60205, AGeometryWithoutValidSectionsFails) {
    // A centre leg wider than the window: the yoke has negative length.
    std::vector<Dimension> e = {{"A", 42}, {"B", 21}, {"C", 15}, {"D", 15}, {"E", 30}, {"F", 31}};
    EXPECT_THROW(FamilyFigures(Family::E, e), CalculationError);
    // A window as high as the half: no yoke.
    e = {{"A", 42}, {"B", 15}, {"C", 15}, {"D", 15}, {"E", 30}, {"F", 12}};
    EXPECT_THROW(FamilyFigures(Family::E, e), CalculationError);
    // A ring whose inner diameter is its outer one.
    const std::vector<Dimension> ring = {{"A", 10}, {"B", 10}, {"C", 5}};
    EXPECT_THROW(FamilyFigures(Family::Ring, ring), CalculationError);
    // A round centre leg deeper than the arc of the outer legs (C > E).
    const std::vector<Dimension> etd = {{"A", 29.8}, {"B", 15.8}, {"C", 30}, {"D", 11}, {"E", 22.7}, {"F", 9.5}};
    EXPECT_THROW(FamilyFigures(Family::Etd, etd), CalculationError);
    // The same from the window's fields.
    EXPECT_THROW(ShapeFigures(CoreShape::EeEf, std::vector<float>{40, 28, 30, 20, 10, 17}), CalculationError);
    EXPECT_THROW(ShapeFigures(CoreShape::Ring, std::vector<float>{5, 10, 3}), CalculationError);
}

TEST(Iec60205, AMissingLetterOrTypeIsRejected) {
    const std::vector<Dimension> no_f = {{"A", 42.15}, {"B", 21}, {"C", 14.95}, {"D", 15.15}, {"E", 30.1}};
    EXPECT_THROW(FamilyFigures(Family::E, no_f), std::invalid_argument);
    // EC needs the clip groove's radius s that ETD does without.
    const std::vector<Dimension> etd = {{"A", 29.8}, {"B", 15.8}, {"C", 9.5}, {"D", 11}, {"E", 22.7}, {"F", 9.5}};
    EXPECT_NO_THROW(FamilyFigures(Family::Etd, etd));
    EXPECT_THROW(FamilyFigures(Family::Ec, etd), std::invalid_argument);
    // PQ without the floor's J and L.
    const std::vector<Dimension> pq = {{"A", 32},   {"B", 10.275}, {"C", 22},  {"D", 5.75},
                                       {"E", 27.5}, {"F", 13.45},  {"G", 19.5}};
    EXPECT_THROW(FamilyFigures(Family::Pq, pq), std::invalid_argument);
    // RM and pot cores need their type.
    const Published& rm = Confirmations()[2];
    EXPECT_THROW(FamilyFigures(Family::Rm, rm.dimensions), std::invalid_argument);
    EXPECT_THROW(FamilyFigures(Family::Rm, rm.dimensions, 5), std::invalid_argument);
    // The window gives the wrong number of fields.
    EXPECT_THROW(ShapeFigures(CoreShape::EeEf, std::vector<float>{40, 28, 12}), std::invalid_argument);
}

}  // namespace
