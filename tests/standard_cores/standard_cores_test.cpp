// The library of standard sizes: finding sizes, filling the shapes' fields,
// and the letter mapping of every family checked against physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "calculators/standard_core_figures.hpp"
#include "numbers/number_text.hpp"
#include "shapes/catalogue.hpp"
#include "shapes/iec60205.hpp"
#include "numbers/calculation_error.hpp"
#include "standard_cores/datasheets.hpp"
#include "standard_cores/family_checks.hpp"
#include "standard_cores/letter_mapping.hpp"
#include "standard_cores/library.hpp"
#include "standard_cores/plates.hpp"
#include "standard_cores/iec_figures.hpp"
#include "standard_cores/fills.hpp"

namespace corecalc::standard_cores {
namespace {

const StandardCore& Core(std::string_view name) {
    auto found = FindCores(name);
    if (found.size() != 1) throw std::runtime_error("no single size named " + std::string(name));
    return *found.front();
}

std::map<std::string, double> Dimensions(const StandardCore& core) {
    std::map<std::string, double> out;
    for (const StandardDimension& d : core.dimensions) out[std::string(d.letter)] = std::stod(std::string(d.mm));
    return out;
}

EffectiveParameters Classic(const ShapeFill& fill) {
    std::vector<float> fields;
    for (const std::string& t : fill.texts) fields.push_back(ParseSingle(t));
    return CatalogueEntry(fill.shape).formula(fields);
}

TEST(FindCores, ExactThenAliasThenFolded) {
    struct Case {
        std::string_view query;
        std::vector<std::string_view> names;
    };
    const Case cases[] = {
        {"ETD 29/16/10", {"ETD 29/16/10"}},
        {"ETD 29", {"ETD 29/16/10"}},       // alias
        {"etd29/16/10", {"ETD 29/16/10"}},  // case and spaces folded
        {"  ETD 29 / 16 / 10 ", {"ETD 29/16/10"}},
        {"etd 29", {"ETD 29/16/10"}},                  // a folded alias
        {"RM 6", {"RM 6"}},                            // a name wins over another size's alias
        {"R 34/19/12", {"T 34/19/12", "T 36/21/12"}},  // an alias two sizes share: both
        {"ETD 29/16/11", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> got;
        for (const StandardCore* core : FindCores(c.query)) got.push_back(core->name);
        std::multiset<std::string_view> want(c.names.begin(), c.names.end());
        EXPECT_EQ(std::multiset<std::string_view>(got.begin(), got.end()), want) << "query \"" << c.query << "\"";
    }
}

TEST(Library, RowsLeftOutByTheImportAreAbsent) {
    // Faulty rows of the source and names two differing rows share.
    for (std::string_view name :
         {"RM 12", "E 80/38/20", "EC 120", "P 3.3/2.6", "P 4.6/3.1", "U 30/25/16", "PQ 16/11.6", "T 76/38/13.6",
          // a back too thin or too thick for the centre leg
          "EQ 32/22/7.2", "EQ 36/26/16.4", "ER 19/3.5/15",
          // a round centre leg wider than the depth
          "ER 35", "ER 48"})
        EXPECT_TRUE(FindCores(name).empty()) << name;
    // Of the two rows named ER 40 the one whose round leg is wider than the
    // depth is left out, and its sound namesake remains.
    EXPECT_EQ(Dimensions(Core("ER 40"))["F"], 13.3);
    // Of the two rows named RM 14A only the one without the faulty H remains.
    const StandardCore& rm14a = Core("RM 14A");
    for (const StandardDimension& d : rm14a.dimensions) EXPECT_NE(d.letter, "H");
    EXPECT_EQ(FillShape(rm14a)->shape, CoreShape::Rm2);
}

// Both faces find a size's data sheets by its library name, so a sheet
// filed under a name the library lacks, or under an alias two sizes share,
// would reach no row, or the wrong one.
TEST(Library, EveryDatasheetNamesOneSize) {
    for (const DatasheetValues& sheet : Datasheets()) {
        const std::vector<const StandardCore*> found = FindCores(sheet.core);
        ASSERT_EQ(found.size(), 1u) << sheet.core << " / " << sheet.source;
        EXPECT_EQ(found.front()->name, sheet.core) << sheet.source;
    }
}

TEST(Library, DimensionsAreExactDecimalTexts) {
    std::map<std::string, std::pair<std::string, bool>> got;
    for (const StandardDimension& d : Core("RM 4").dimensions)
        got[std::string(d.letter)] = {std::string(d.mm), d.lone_limit};
    // means of the limits in metres, 0.0106 .. 0.0118 etc.; G and R have one limit only
    EXPECT_EQ(got["A"], std::make_pair(std::string("11.2"), false));
    EXPECT_EQ(got["E"], std::make_pair(std::string("8.15"), false));
    EXPECT_EQ(got["G"], std::make_pair(std::string("5.8"), true));
    EXPECT_EQ(got["R"], std::make_pair(std::string("0.3"), true));
    for (const StandardCore& core : Library())
        for (const StandardDimension& d : core.dimensions) {
            ASSERT_LE(d.mm.size(), 12u) << core.name << " " << d.letter << " = " << d.mm;
            ASSERT_EQ(d.mm.find_first_not_of("-0123456789."), std::string_view::npos) << core.name;
        }
}

TEST(FillShape, TextsOfSizes) {
    struct Case {
        std::string_view core;
        CoreShape shape;
        std::vector<std::string> texts;
        bool on_limit;
    };
    const Case cases[] = {
        {"E 42/21/15", CoreShape::EeEf, {"42.15", "30.1", "11.95", "14.95", "15.15", "21"}, false},
        {"ETD 29/16/10", CoreShape::EcEtd, {"29.8", "22.7", "9.5", "9.5", "11", "15.8"}, false},
        {"EFD 20/10/7", CoreShape::Efd1, {"20", "15.4", "0", "0", "8.9", "3.6", "6.65", "7.7", "10", "0"}, false},
        {"T 2.5/1.5/1", CoreShape::Ring, {"2.5", "1.5", "1"}, false},
        // G, the slot, is a minimum only; H = sqrt(E*E - G*G) and H1 = sqrt(2)*A - J,
        // each to 0.000001 mm
        {"RM 4",
         CoreShape::Rm1,
         {"10.4", "8.15", "3.8", "2.05", "3.6", "5.2", "9.6", "5.7256", "6.239192", "5.8"},
         true},
        {"P 11/7/I", CoreShape::PotCore2, {"11.1", "9.2", "4.6", "2.275", "3.225", "2.2", "7.25"}, false},
        // (A - E)/2 of 20.8 and a lone minimum 6
        {"U 20/16/7", CoreShape::UfUu, {"20.8", "6", "7.4", "7.5", "8.3", "15.6"}, true},
    };
    for (const Case& c : cases) {
        auto fill = FillShape(Core(c.core));
        ASSERT_TRUE(fill.has_value()) << c.core;
        EXPECT_EQ(fill->shape, c.shape) << c.core;
        EXPECT_EQ(fill->texts, c.texts) << c.core;
        EXPECT_EQ(fill->on_limit, c.on_limit) << c.core;
    }
}

TEST(FillShape, EveryRowFillsItsShapeOrSaysWhyNot) {
    int filled = 0, not_fillable = 0, no_shape = 0;
    for (const StandardCore& core : Library()) {
        auto fill = FillShape(core);
        if (!fill) {
            EXPECT_FALSE(NoShapeReason(core.family).empty()) << core.name;
            ++no_shape;
            continue;
        }
        EXPECT_TRUE(NoShapeReason(core.family).empty()) << core.name;
        if (fill->texts.empty()) {
            EXPECT_FALSE(fill->reason.empty()) << core.name;
            ++not_fillable;
            continue;
        }
        ++filled;
        ASSERT_EQ(static_cast<int>(fill->texts.size()), CatalogueEntry(fill->shape).FieldCount()) << core.name;
        bool rests_on_limit = false;
        for (const std::string& t : fill->texts) {
            float v = 0;
            EXPECT_NO_THROW(v = ParseSingle(t)) << core.name << ": " << t;
            EXPECT_GE(v, 0.0f) << core.name << ": " << t;
        }
        for (const StandardDimension& d : core.dimensions) rests_on_limit = rests_on_limit || d.lone_limit;
        if (fill->on_limit) {
            EXPECT_TRUE(rests_on_limit) << core.name;
        }
        EXPECT_NO_THROW(Classic(*fill)) << core.name;
    }
    EXPECT_GT(filled, 800);
    EXPECT_GT(not_fillable, 0);  // pot cores without C, PQ without G
    EXPECT_GT(no_shape, 0);      // EPX, planar EL, ...
    EXPECT_NE(FillShape(Core("P 80/20"))->reason.find("needs C"), std::string::npos);
    EXPECT_NE(FillShape(Core("PQ 32/12"))->reason.find("needs G"), std::string::npos);
}

TEST(LetterMapping, EveryRuleFillsEachShownFieldOnce) {
    std::set<std::string_view> families;
    for (const FamilyMapping& m : FamilyMappings()) {
        EXPECT_TRUE(families.insert(m.family).second) << m.family;
        EXPECT_TRUE(!m.rules.empty() || !m.note.empty()) << m.family;
        for (const ShapeRule& rule : m.rules) {
            std::vector<std::string_view> fields;
            for (const FieldRule& f : rule.fields) fields.push_back(f.field);
            EXPECT_EQ(fields, CatalogueEntry(rule.shape).FieldLetters()) << m.family;
        }
    }
    // every family of the library has a mapping
    for (const StandardCore& core : Library()) EXPECT_TRUE(families.count(core.family)) << core.family;
}

// The importer checks the data of the same families as the table, and at
// least every letter the table's formulas read.
TEST(LetterMapping, ImporterChecksTheTablesFamilies) {
    const std::string command =
        "python3 '" + std::string(CORECALC_SOURCE_DIR) + "/tools/import_cores/import_cores.py' --families 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) GTEST_SKIP() << "cannot start python3";
    std::string listing;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) listing += buffer;
    if (pclose(pipe) != 0 || listing.empty()) GTEST_SKIP() << "python3 did not list the importer's families";

    std::map<std::string, std::set<std::string>> checked;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string family, letter;
        words >> family;
        while (words >> letter) checked[family].insert(letter);
    }
    std::set<std::string> table;
    for (const FamilyMapping& m : FamilyMappings()) {
        table.insert(std::string(m.family));
        ASSERT_TRUE(checked.count(std::string(m.family))) << m.family << " is not checked by the importer";
        for (const ShapeRule& rule : m.rules) {
            for (const FieldRule& f : rule.fields) {
                // the letters of the formula: names other than sqrt
                const std::string_view t = f.formula;
                for (size_t i = 0; i < t.size();) {
                    if (!std::isalpha(static_cast<unsigned char>(t[i]))) {
                        ++i;
                        continue;
                    }
                    size_t end = i;
                    while (end < t.size() && std::isalnum(static_cast<unsigned char>(t[end]))) ++end;
                    const std::string name(t.substr(i, end - i));
                    if (name != "sqrt") {
                        EXPECT_TRUE(checked[std::string(m.family)].count(name)) << m.family << " " << name;
                    }
                    i = end;
                }
            }
        }
    }
    std::set<std::string> importer;
    for (const auto& [family, letters] : checked) importer.insert(family);
    EXPECT_EQ(importer, table);
}

TEST(LetterMapping, DocumentedBesideTheDrawings) {
    std::ifstream in(std::string(CORECALC_SOURCE_DIR) + "/image/README.md");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(LetterMappingMarkdown()), std::string::npos)
        << "image/README.md lacks the current letter mapping: regenerate it (target shape_drawings)";
}

// Physical estimates of a size's figures from its standard letters alone,
// independent of the shape formulas: the section of the centre leg (or post,
// leg, ring), the volume of the core set's material, and the mean path
// around the window through the legs' middles, with square corners.
struct Estimate {
    double ae, le, ve;
};
using Estimator = std::function<Estimate(std::map<std::string, double>&)>;
constexpr double kPi = 3.14159265358979323846;

Estimate EPair(double leg_area, double A, double B, double C, double D, double E, double F) {
    double ve = 2 * (A * B * C - (E - F) * D * C) - 2 * (F * C - leg_area) * D;
    return {leg_area, 2 * (B + D) + (A + E) / 2, ve};
}
Estimate RoundPair(double A, double B, double D, double E, double F, double H, double outline) {
    double ae = kPi / 4 * (F * F - H * H);
    double ve = 2 * (outline * B - kPi / 4 * (E * E - F * F) * D - kPi / 4 * H * H * B);
    return {ae, 2 * (B + D) + (A + E - F - H) / 2, ve};
}

struct Band {
    double lo, hi;
};
struct PhysicsCase {
    std::string_view family;
    std::vector<std::string_view> cores;
    Estimator estimate;
    Band ae, le, ve;  // classic / estimate
};

// The classic figures of filled sizes, against the physical estimates. The
// classic Ae is the leg's section with pi as 3.14; the classic Ve of E, U and
// ring cores is the material's volume, of the round shapes less (slots,
// chamfers, PM's walls counted as half the ring) or, for PQ, more (the
// estimate cuts the whole window circle from a block only C deep); the
// classic Le rounds the corners, so lies below the square-cornered path but
// for U cores, and for EP, whose flux returns through the back alone, well
// below.
TEST(LetterMapping, ClassicFiguresAgainstPhysicalEstimates) {
    auto e = [](auto& d) { return EPair(d["F"] * d["C"], d["A"], d["B"], d["C"], d["D"], d["E"], d["F"]); };
    auto round = [](auto& d) {
        return EPair(kPi / 4 * d["F"] * d["F"], d["A"], d["B"], d["C"], d["D"], d["E"], d["F"]);
    };
    auto efd = [](auto& d) { return EPair(d["F"] * d["F2"], d["A"], d["B"], d["C"], d["D"], d["E"], d["F"]); };
    auto u = [](auto& d) {
        double leg = (d["A"] - d["E"]) / 2;
        return Estimate{leg * d["C"], 2 * (d["B"] + d["D"]) + d["A"] + d["E"],
                        2 * d["C"] * (d["A"] * d["B"] - d["E"] * d["D"])};
    };
    auto ui = [](auto& d) {
        double leg = (d["A"] - d["E"]) / 2;
        return Estimate{leg * d["C"], d["B"] + d["D"] + d["B2"] + d["A"] + d["E"],
                        d["C"] * (d["A"] * (d["B"] + d["B2"]) - d["E"] * d["D"])};
    };
    auto ring = [](auto& d) {
        return Estimate{(d["A"] - d["B"]) / 2 * d["C"], kPi * (d["A"] + d["B"]) / 2,
                        kPi / 4 * (d["A"] * d["A"] - d["B"] * d["B"]) * d["C"]};
    };
    auto pot = [](auto& d) {
        return RoundPair(d["A"], d["B"], d["D"], d["E"], d["F"], d["H"], kPi / 4 * d["A"] * d["A"]);
    };
    auto rm = [](auto& d) {
        // The square J with its corners chamfered to A across, less the two
        // slots, G wide, from the cavity's chord out through the outline; the
        // cavity's segments beyond the chords go with the slots.
        const double J = d["J"], E = d["E"], G = d["G"], chord = std::sqrt(E * E - G * G);
        const double flat = std::sqrt(2.0) * d["A"] - J;
        const double R = E / 2, h = chord / 2;
        const double segments = 2 * (R * R * std::acos(h / R) - h * G / 2);
        const double outline = J * J - (J - flat) * (J - flat) / 2 - G * (J - chord);
        Estimate est = RoundPair(J, d["B"], d["D"], E, d["F"], d["H"], outline);
        est.ve += 2 * segments * d["D"];
        return est;
    };
    auto pq = [](auto& d) { return RoundPair(d["A"], d["B"], d["D"], d["E"], d["F"], 0, d["A"] * d["C"]); };
    auto ep = [](auto& d) { return RoundPair(d["A"], d["B"], d["D"], d["E"], d["F"], 0, d["A"] * d["C"]); };

    const PhysicsCase cases[] = {
        {"e", {"E 42/21/15", "E 55/28/21", "E 13/7/4"}, e, {0.999, 1.001}, {0.80, 0.95}, {0.999, 1.001}},
        {"planarE", {"E 14/3.5/5", "E 102/20/38"}, e, {0.999, 1.001}, {0.75, 0.95}, {0.999, 1.001}},
        {"etd", {"ETD 29/16/10", "ETD 49/25/16"}, round, {0.999, 1.0}, {0.80, 0.95}, {0.999, 1.001}},
        {"er", {"ER 25.5"}, round, {0.999, 1.0}, {0.80, 0.95}, {0.999, 1.001}},
        {"planarER", {"ER 9.5/2.5/5"}, round, {0.999, 1.0}, {0.85, 1.0}, {0.999, 1.001}},
        {"eq", {"EQ 20/6"}, round, {0.999, 1.0}, {0.85, 1.0}, {0.999, 1.001}},
        {"ec", {"EC 35", "EC 52"}, round, {0.999, 1.0}, {0.80, 0.95}, {0.999, 1.001}},
        {"lp", {"LP 23/14"}, round, {0.999, 1.0}, {0.85, 1.0}, {0.999, 1.001}},
        {"efd", {"EFD 20/10/7", "EFD 30/15/9"}, efd, {0.999, 1.001}, {0.80, 1.0}, {0.999, 1.001}},
        {"t", {"T 2.5/1.5/1", "T 34/19/12"}, ring, {0.999, 1.001}, {0.999, 1.0}, {0.999, 1.0}},
        {"u", {"U 20/16/7", "U 93/76/30"}, u, {0.999, 1.001}, {0.85, 1.0}, {0.999, 1.001}},
        {"c", {"C 4", "C 100"}, u, {0.999, 1.001}, {0.85, 1.05}, {0.999, 1.001}},
        {"ui", {"UI 93/76/16"}, ui, {0.999, 1.001}, {0.85, 1.0}, {0.999, 1.001}},
        {"p", {"P 11/7", "P 22/13", "P 36/22/I"}, pot, {0.999, 1.0}, {0.80, 1.0}, {0.85, 1.0}},
        {"rm", {"RM 6", "RM 10", "RM 14A"}, rm, {0.999, 1.0}, {0.80, 1.0}, {0.75, 1.0}},
        {"pm", {"PM 50/39", "PM 87/70"}, pot, {0.999, 1.0}, {0.80, 1.0}, {0.60, 0.80}},
        {"pq", {"PQ 20/16", "PQ 35/35"}, pq, {0.999, 1.0}, {0.90, 1.10}, {0.95, 1.20}},
        {"ep", {"EP 13", "EP 20"}, ep, {0.999, 1.0}, {0.75, 1.05}, {0.75, 1.05}},
    };
    std::set<std::string_view> covered;
    for (const PhysicsCase& c : cases) {
        covered.insert(c.family);
        for (std::string_view name : c.cores) {
            const StandardCore& core = Core(name);
            ASSERT_EQ(core.family, c.family) << name;
            auto fill = FillShape(core);
            ASSERT_TRUE(fill && !fill->texts.empty()) << name;
            EffectiveParameters classic = Classic(*fill);
            auto dims = Dimensions(core);
            Estimate est = c.estimate(dims);
            auto in_band = [&](const char* what, double value, double reference, Band band) {
                double ratio = value / reference;
                EXPECT_TRUE(ratio >= band.lo && ratio <= band.hi)
                    << name << " " << what << ": classic " << value << ", estimate " << reference << ", ratio " << ratio
                    << " outside [" << band.lo << ", " << band.hi << "]";
            };
            in_band("Ae", classic.ae, est.ae, c.ae);
            in_band("Le", classic.le, est.le, c.le);
            in_band("Ve", classic.ve, est.ve, c.ve);
        }
    }
    for (const FamilyMapping& m : FamilyMappings())
        if (!m.rules.empty()) {
            EXPECT_TRUE(covered.count(m.family)) << "no physics case for " << m.family;
        }
}

// The classic figures of every fillable size against the IEC 60205 figures of
// its standard dimensions, classic / IEC, in a band per family and figure.
// The classic formulas take Ae as the centre leg's (or post's, ring's)
// section, Le as a path through the middles of the legs, and Ve as the
// material's volume; the IEC figures weight every section of the path by the
// flux it carries. So the classic Ae lies below the IEC Ae where the outer
// legs and back are fatter than the leg, above it where they are thinner; the
// classic Ve lies above the IEC Ve by as much as the flux density through the
// core is uneven. The bands are those of the library's sizes, a little
// widened, and a swapped letter in a family's mapping moves its sizes out.
struct IecBand {
    std::string_view family;
    Band ae, le, ve;
};

TEST(LetterMapping, ClassicFiguresAgainstIec60205) {
    const IecBand bands[] = {
        // E: the return paths range from thinner (E 12.6/6.4/3.6: outer legs
        // 0.85, back 0.78 of the centre leg's section, Ae 1.14) to twice the
        // leg (E 8.8/2, all legs 1.9 mm wide: Ae 0.73, Ve 1.40); Le, cut
        // corners against quarter circles, from 5 % below to 3 % above.
        {"e", {0.72, 1.15}, {0.95, 1.04}, {1.03, 1.41}},
        // Planar E: thin backs and legs close to the centre leg: within 3 %
        // on Ae, Le a little below, Ve 4-8 % above.
        {"planarE", {0.97, 1.03}, {0.98, 1.00}, {1.04, 1.08}},
        // Round centre legs: the disc against the leg with its corners; the
        // classic outer legs are full rectangles, not cut by the window's
        // arc, so Ve is above. ETD cores are proportioned alike: Ae 0-7 %
        // below, Le within 2 %, Ve 1-9 % above.
        {"etd", {0.92, 1.01}, {0.99, 1.02}, {1.01, 1.09}},
        // ER and EQ cores are lower: the classic path's corners (1.5 F) grow
        // against a short window, up to 17 % (ER) and 21 % (EQ) above; the
        // backs range from 0.64 (ER 49/27/17) to 1.5 times the leg.
        {"er", {0.84, 1.17}, {0.99, 1.17}, {1.00, 1.23}},
        {"planarER", {0.74, 1.14}, {0.99, 1.17}, {0.94, 1.24}},
        {"eq", {0.75, 1.22}, {1.06, 1.21}, {0.90, 1.11}},
        // EC: fat outer legs (EC 70: twice the leg, Ae 0.76, Ve 1.40) but for
        // EC 90, whose legs and back are thinner than its leg.
        {"ec", {0.76, 1.16}, {0.99, 1.05}, {1.09, 1.41}},
        // EFD: the classic path counts the back three times: Le 5-10 % above.
        {"efd", {0.84, 1.05}, {1.05, 1.10}, {1.08, 1.21}},
        // Rings: the rectangular section and the mean circumference against
        // the logarithmic integrals over the radius; equal for a thin ring,
        // classic above by as much as the ring is thick (T 7.6/1.78/3.56,
        // r2 / r1 = 4.3: Ae 1.19, Le 1.39, Ve 1.65).
        {"t", {1.00, 1.19}, {1.01, 1.40}, {1.01, 1.66}},
        // Pot cores: the post less its hole against a yoke and wall several
        // times the post's section, Ae 7-21 % below; Le 1-7 % below; the
        // volume of the cup less its slots 10-42 % above.
        {"p", {0.79, 0.94}, {0.93, 1.00}, {1.10, 1.42}},
        // EP: walls and back round the cavity several times the post's section
        // (most in small EP), the IEC Ae 6-37 % above the post; the classic
        // path, through the post and a wall, 2-19 % above; the classic volume,
        // the block less the cavity and its channel, 1.1 to 2.1 times the IEC
        // Ve, which the thick back and walls far from the flux barely raise.
        {"ep", {0.72, 0.95}, {1.01, 1.20}, {1.11, 2.15}},
        // PQ: the post's disc against legs and floor wider than it, Ae 5-9 %
        // below; the classic path counts the back three times, Le 8-20 %
        // above; the classic volume, the block less the winding space,
        // 16-29 % above.
        {"pq", {0.91, 0.96}, {1.07, 1.20}, {1.16, 1.29}},
        // PM: the post less its hole against walls and floor far wider, Ae
        // 12-19 % below; the classic path takes the floor's radial run once,
        // the IEC one lengthens it by the spread of the flux over the slots'
        // floor, Le 8-12 % below; the classic volume 6-27 % above.
        {"pm", {0.80, 0.88}, {0.88, 0.92}, {1.06, 1.28}},
        // RM: the post less its hole against walls and floor wider than it,
        // Ae 0-32 % below (up to 2 % above for the type 1 RM 6, whose IEC
        // floor is notched to the post); Le 2-17 % below, but for RM 5; the
        // classic volume of the walls' outline 7-52 % above the IEC Ve, 79 %
        // for RM 5, whose post of 4.485 mm (the mean of 4.07 and 4.9, where
        // RM 5/8 has 4.7 to 4.9) makes its IEC figures low.
        {"rm", {0.68, 1.02}, {0.83, 1.02}, {1.06, 1.79}},
    };
    std::map<std::string_view, const IecBand*> by_family;
    for (const IecBand& b : bands) by_family[b.family] = &b;
    struct Seen {
        int sizes = 0;
        double lo[3] = {9, 9, 9}, hi[3] = {0, 0, 0};
    };
    std::map<std::string_view, Seen> seen;
    for (const StandardCore& core : Library()) {
        auto fill = FillShape(core);
        if (!fill || fill->texts.empty()) continue;
        const std::optional<SizeFigures> figures = IecFigures(core).optional();
        if (!figures) continue;
        auto found = by_family.find(core.family);
        ASSERT_NE(found, by_family.end()) << "no band for " << core.family;
        const IecBand& band = *found->second;
        const iec60205::Figures& iec = figures->figures;
        EffectiveParameters classic;
        try {
            classic = Classic(*fill);
        } catch (const std::exception& error) {
            ADD_FAILURE() << core.name << ": the classic formula fails on its fill: " << error.what();
            continue;
        }
        Seen& s = seen[core.family];
        ++s.sizes;
        const double ratios[] = {classic.ae / iec.ae, classic.le / iec.le, classic.ve / iec.ve};
        const Band limits[] = {band.ae, band.le, band.ve};
        const char* names[] = {"Ae", "Le", "Ve"};
        for (int i = 0; i < 3; ++i) {
            s.lo[i] = std::min(s.lo[i], ratios[i]);
            s.hi[i] = std::max(s.hi[i], ratios[i]);
            EXPECT_TRUE(ratios[i] >= limits[i].lo && ratios[i] <= limits[i].hi)
                << core.name << " " << names[i] << ": classic / IEC " << ratios[i] << " outside [" << limits[i].lo
                << ", " << limits[i].hi << "]";
        }
    }
    for (const IecBand& b : bands) {
        const Seen& s = seen[b.family];
        EXPECT_GT(s.sizes, 0) << "no size of " << b.family << " has both a fill and IEC figures";
        std::printf("%-9s %3d sizes  Ae %.3f..%.3f  Le %.3f..%.3f  Ve %.3f..%.3f\n", std::string(b.family).c_str(),
                    s.sizes, s.lo[0], s.hi[0], s.lo[1], s.hi[1], s.lo[2], s.hi[2]);
    }
}

// The IEC 60205 figures of the library's sizes against every figure a maker
// publishes for them: le, Ae and Ve within 1 % where the size's family is
// confirmed. A sheet's figure stands for the range its last printed digit
// allows, and where several sheets give the same set, the figures stand for
// the range they span (two makers' ETD 29/16/10 differ by 2 % on le). Amin is
// reported, not checked: makers take it from their own drawings' narrowest
// section, which the sections here need not share. A family is confirmed
// exactly when every sheet of it is met.
// The shapes' IEC constructions read their fields back into the family's
// letters (shapes/iec60205.cpp), the letter mapping writes those letters into
// the fields: two directions of one correspondence, kept apart by the layers.
// For every size whose filled shape has a construction, both give the same
// figures, up to the fields' float rounding; a letter read back into the
// wrong field breaks it.
TEST(LetterMapping, ShapeConstructionsReadBackTheFilledFields) {
    int compared = 0;
    for (const StandardCore& core : Library()) {
        const std::optional<ShapeFill> fill = FillShape(core);
        if (!fill || fill->texts.empty() || !iec60205::HasShapeFigures(fill->shape)) continue;
        std::optional<SizeFigures> size;
        try {
            size = IecFigures(core).optional();
        } catch (const CalculationError&) {
            continue;
        }
        if (!size) continue;
        // The shapes' construction of a family (EC,ETD as ETD, the pot
        // shapes with two slots) is the size's own only for those families.
        if (IecFamily(core.family) == iec60205::Family::Ec) continue;
        if (IecFamily(core.family) == iec60205::Family::Pot && core.subtype != 2) continue;
        // ER and EQ sizes that give G (flat inner faces at the legs' ends)
        // have a section no field of EC,ETD carries.
        const bool has_g = std::any_of(core.dimensions.begin(), core.dimensions.end(),
                                       [](const StandardDimension& d) { return d.letter == "G"; });
        if (IecFamily(core.family) == iec60205::Family::Etd && has_g) continue;
        std::vector<float> fields;
        for (const std::string& text : fill->texts) fields.push_back(ParseSingle(text));
        const std::optional<iec60205::Figures> shape = iec60205::ShapeFigures(fill->shape, fields);
        ASSERT_TRUE(shape.has_value()) << core.name;
        for (const auto& [what, a, b] :
             {std::tuple{"le", shape->le, size->figures.le}, std::tuple{"Ae", shape->ae, size->figures.ae},
              std::tuple{"Ve", shape->ve, size->figures.ve}}) {
            EXPECT_NEAR(a / b, 1.0, 1e-5) << core.name << " " << what;
        }
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

TEST(Datasheets, IecFiguresOfTheLibrarySizes) {
    using Field = std::optional<double> DatasheetValues::*;
    struct Figure {
        const char* name;
        Field sheet;
        double iec60205::Figures::*computed;
        bool checked;
    };
    const Figure figures[] = {{"le", &DatasheetValues::le, &iec60205::Figures::le, true},
                              {"Ae", &DatasheetValues::ae, &iec60205::Figures::ae, true},
                              {"Ve", &DatasheetValues::ve, &iec60205::Figures::ve, true},
                              {"Amin", &DatasheetValues::amin, &iec60205::Figures::amin, false}};
    std::map<std::string_view, bool> family_met;  // library family: every sheet met
    std::map<std::string_view, std::set<std::string_view>> family_sizes;
    int compared = 0;
    for (const DatasheetValues& sheet : Datasheets()) {
        // Each sheet against the sections of its own set: a pair's, or a
        // half's closed by its plate.
        const StandardCore& core = Core(sheet.core);
        std::optional<iec60205::Figures> iec;
        if (sheet.set == DatasheetSet::Plate) {
            iec = PlateSetFigures(core);
        } else if (const OrReason<SizeFigures> size = IecFigures(core)) {
            iec = size->figures;
        }
        if (sheet.set == DatasheetSet::ICore) continue;
        ASSERT_TRUE(iec.has_value()) << sheet.core << " has no IEC figures of its set";
        ++compared;
        family_sizes[core.family].insert(core.name);
        bool met = true;
        std::printf("%-9s %-13s %-7s", std::string(core.family).c_str(), std::string(sheet.core).c_str(),
                    std::string(SetKey(sheet.set)).c_str());
        for (const Figure& f : figures) {
            if (!(sheet.*f.sheet)) continue;
            std::vector<const DatasheetValues*> same;  // the sheets of this size and set
            for (const DatasheetValues& other : Datasheets())
                if (other.core == sheet.core && other.set == sheet.set) same.push_back(&other);
            const double computed = (*iec).*f.computed;
            const double deviation = computed / *(sheet.*f.sheet) - 1;
            const bool within = MeetsSheets(computed, same, f.sheet);
            std::printf("  %s %+6.2f %%%s", f.name, 100 * deviation, f.checked && !within ? "!" : "");
            if (f.checked) met = met && within;
        }
        std::printf("  (%s)\n", std::string(sheet.source.substr(0, sheet.source.find(','))).c_str());
        auto [entry, inserted] = family_met.try_emplace(core.family, met);
        if (!inserted) entry->second = entry->second && met;
    }
    EXPECT_GT(compared, 0);
    // The library's verdict, worked out here on its own: every sheet met, on
    // three sizes or more.
    for (const FamilyMapping& mapping : FamilyMappings()) {
        if (!mapping.iec) continue;
        const auto met = family_met.find(mapping.family);
        const bool expected = met != family_met.end() && met->second &&
                              family_sizes[mapping.family].size() >= static_cast<size_t>(kSizesToConfirm);
        EXPECT_EQ(FamilyConfirmed(mapping.family), expected) << mapping.family;
        // Every size of the family shows its family's verdict beside its figures.
        for (const StandardCore& core : Library()) {
            if (core.family != mapping.family) continue;
            const StandardCoreFigures shown = FiguresOfSize(core);
            if (shown.iec) {
                EXPECT_EQ(shown.iec_confirmed, expected) << core.name;
            }
        }
    }
}

// A planar E half closed by its plate: the half's legs and window alone, and
// the plate in place of the second yoke. Its length is the pair's less a
// half's legs and window corners; the centre leg keeps its section.
TEST(Plates, AHalfOnItsPlateIsShorterThanThePair) {
    const StandardCore& core = Core("E 14/3.5/5");
    const std::optional<iec60205::Figures> plate = PlateSetFigures(core);
    const std::optional<SizeFigures> pair = IecFigures(core).optional();
    ASSERT_TRUE(plate && pair);
    EXPECT_LT(plate->le, pair->figures.le - 3.5);
    EXPECT_NEAR(plate->le, 16.71, 0.01);             // the sheet prints 16.7
    EXPECT_NEAR(plate->ae, pair->figures.ae, 0.01);  // the plate as thick as the back (1.5 mm)
    EXPECT_EQ(PlateOf("E 13/7/4"), nullptr);
    EXPECT_FALSE(PlateSetFigures(Core("E 13/7/4")).has_value());
    for (const Plate& p : Plates()) EXPECT_NO_THROW((void)Core(p.core)) << p.core;
    EXPECT_THROW(iec60205::PlateSetFigures(iec60205::Family::Etd, {}, 1.0), std::invalid_argument);
}

// A ring's figures are of one piece, and only a ring's; a plate or an I core
// closes only a half of an E-type core.
TEST(Datasheets, SetsFitTheirFamily) {
    for (const DatasheetValues& sheet : Datasheets()) {
        const StandardCore& core = Core(sheet.core);
        const bool ring = core.family == "t";
        EXPECT_EQ(sheet.set == DatasheetSet::OnePiece, ring) << sheet.core;
        if (sheet.set == DatasheetSet::Plate || sheet.set == DatasheetSet::ICore) {
            EXPECT_TRUE(core.family.starts_with("planar") || core.family == "e" || core.family == "er") << sheet.core;
        }
    }
    EXPECT_EQ(SetKey(DatasheetSet::ICore), "i-core");
}

// A size without IEC figures says which dimension is missing and what it
// is, or that its drawing type is not one the sections know.
TEST(IecFigures, AMissingDimensionIsNamed) {
    const OrReason<SizeFigures> pq = IecFigures(Core("PQ 27/15"));
    EXPECT_FALSE(pq.has_value());
    EXPECT_EQ(pq.reason(), "dimension J (the floor's width) is missing");
    int unfixed = 0;
    for (const StandardCore& core : Library()) {
        if (!IecFamily(core.family)) continue;
        std::string why;
        try {
            const OrReason<SizeFigures> figures = IecFigures(core);
            if (figures) continue;
            why = figures.reason();
        } catch (const CalculationError&) {
            continue;
        }
        ++unfixed;
        const bool named = why.starts_with("dimension ") && why.find(" (") != std::string::npos;
        EXPECT_TRUE(named || why.starts_with("its drawing type (")) << core.name << ": " << why;
    }
    EXPECT_GT(unfixed, 0);
}

TEST(IecFamily, OnlyFamiliesTheStandardNames) {
    EXPECT_EQ(IecFamily("e"), iec60205::Family::E);
    EXPECT_EQ(IecFamily("planarE"), iec60205::Family::E);
    EXPECT_EQ(IecFamily("eq"), iec60205::Family::Etd);
    EXPECT_EQ(IecFamily("ec"), iec60205::Family::Ec);
    EXPECT_EQ(IecFamily("t"), iec60205::Family::Ring);
    EXPECT_EQ(IecFamily("p"), iec60205::Family::Pot);
    for (std::string_view none : {"u", "ui", "c", "lp", "epx", "ur", "ut", "pqi", "planarEL", "E"})
        EXPECT_FALSE(IecFamily(none).has_value()) << none;
}

}  // namespace
}  // namespace corecalc::standard_cores
