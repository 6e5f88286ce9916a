#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "standard_cores/datasheets.hpp"

using corecalc::standard_cores::Datasheets;
using corecalc::standard_cores::DatasheetValues;
using corecalc::standard_cores::HalfUnitOfLastDigit;

namespace {

struct Range {
    double lo, hi;
};

Range Printed(double x) { return {x - HalfUnitOfLastDigit(x), x + HalfUnitOfLastDigit(x)}; }

bool Overlap(Range a, Range b) { return a.lo <= b.hi && b.lo <= a.hi; }

// What is wrong with an entry's figures, or empty: C1 = le/Ae and Ve = Ae·le
// hold exactly before the maker rounds, so each printed figure must meet the
// range its printed neighbours allow; the narrowest section is no wider than
// the effective area; every figure is positive.
std::string Inconsistency(const DatasheetValues& d) {
    for (const std::optional<double>& x : {d.c1, d.le, d.ae, d.ve, d.amin})
        if (x && !(*x > 0)) return "a figure that is not positive";
    if (d.le && d.ae) {
        const Range le = Printed(*d.le), ae = Printed(*d.ae);
        if (d.c1 && !Overlap(Printed(*d.c1), {le.lo / ae.hi, le.hi / ae.lo}))
            return "C1 is not le/Ae within the printed rounding";
        if (d.ve && !Overlap(Printed(*d.ve), {le.lo * ae.lo, le.hi * ae.hi}))
            return "Ve is not Ae*le within the printed rounding";
    }
    if (d.amin && d.ae && *d.amin > *d.ae) return "Amin is above Ae";
    return {};
}

TEST(Datasheets, EveryEntryIsSelfConsistent) {
    ASSERT_FALSE(Datasheets().empty());
    for (const DatasheetValues& d : Datasheets()) {
        SCOPED_TRACE(std::string(d.core) + " / " + std::string(d.source));
        EXPECT_FALSE(d.core.empty());
        EXPECT_FALSE(d.source.empty());
        const int given =
            d.c1.has_value() + d.le.has_value() + d.ae.has_value() + d.ve.has_value() + d.amin.has_value();
        EXPECT_GE(given, 3);  // enough to check one figure against the others
        EXPECT_EQ(Inconsistency(d), "");
    }
}

// Two makers' sheets for one size (and one way of closing it) describe the
// same geometry, so their figures agree to a few percent; a row filed under
// the wrong size lands far outside that (the next standard size is some 20 %
// away).
TEST(Datasheets, SheetsForOneSizeAgree) {
    const auto data = Datasheets();
    for (std::size_t i = 0; i < data.size(); ++i)
        for (std::size_t j = i + 1; j < data.size(); ++j) {
            const DatasheetValues &a = data[i], &b = data[j];
            if (a.core != b.core || a.set != b.set) continue;
            SCOPED_TRACE(std::string(a.core) + ": " + std::string(a.source) + " / " + std::string(b.source));
            for (auto f : {&DatasheetValues::le, &DatasheetValues::ae, &DatasheetValues::ve}) {
                if (a.*f && b.*f) {
                    EXPECT_NEAR(*(a.*f) / *(b.*f), 1.0, 0.05);
                }
            }
        }
}

// Where one sheet gives a pot or RM core both with and without its centre
// hole (library names "X" and "X/I"), the solid centre post has the larger
// area: the two columns were not exchanged.
TEST(Datasheets, SolidCentrePostHasTheLargerArea) {
    int pairs = 0;
    for (const DatasheetValues& holed : Datasheets())
        for (const DatasheetValues& solid : Datasheets()) {
            if (solid.source != holed.source || solid.core != std::string(holed.core) + "/I") continue;
            SCOPED_TRACE(std::string(holed.core) + " / " + std::string(holed.source));
            ++pairs;
            ASSERT_TRUE(holed.ae && solid.ae && holed.c1 && solid.c1);
            EXPECT_GT(*solid.ae, *holed.ae);
            EXPECT_LT(*solid.c1, *holed.c1);
        }
    EXPECT_GT(pairs, 0);
}

// The check itself: one true row (Ferroxcube ETD29/16/10) and the slips a
// transcription makes — a dropped digit, swapped digits, Ae and Amin
// exchanged, a figure from the next row.
TEST(Datasheets, ConsistencyCheckCatchesTranscriptionSlips) {
    const DatasheetValues good{.core = "ETD 29/16/10",
                               .c1 = 0.947,
                               .le = 72.0,
                               .ae = 76.0,
                               .ve = 5470,
                               .amin = 71.0,
                               .source = "test",
                               .maker_size = {}};
    EXPECT_EQ(Inconsistency(good), "");

    struct Slip {
        const char* what;
        void (*make)(DatasheetValues&);
    };
    const Slip slips[] = {
        {"Ve with a dropped digit", [](DatasheetValues& d) { d.ve = 547; }},
        {"le with swapped digits", [](DatasheetValues& d) { d.le = 27.0; }},
        {"Ve with swapped digits", [](DatasheetValues& d) { d.ve = 5740; }},
        {"C1 off in the second digit", [](DatasheetValues& d) { d.c1 = 0.974; }},
        {"Ae and Amin exchanged", [](DatasheetValues& d) { d.ae = 71.0, d.amin = 76.0, d.c1 = d.ve = {}; }},
        {"Ae of another size", [](DatasheetValues& d) { d.ae = 97.1; }},
        {"a zero figure", [](DatasheetValues& d) { d.amin = 0.0; }},
    };
    for (const Slip& s : slips) {
        SCOPED_TRACE(s.what);
        DatasheetValues slipped = good;
        s.make(slipped);
        EXPECT_NE(Inconsistency(slipped), "");
    }
}

}  // namespace

// A printed figure is met within 1 % of its printed range; a volume that is
// the sheet's own le x Ae is known only as well as they are.
TEST(Datasheets, MeetingASheetAllowsItsRounding) {
    using corecalc::standard_cores::MeetsSheets;
    const DatasheetValues product{.core = "X", .le = 42, .ae = 83, .ve = 3490, .source = "s"};
    const DatasheetValues* sheets[] = {&product};
    EXPECT_TRUE(MeetsSheets(42.5 * 1.0099, sheets, &DatasheetValues::le));
    EXPECT_FALSE(MeetsSheets(42.5 * 1.0101, sheets, &DatasheetValues::le));
    // 42.5 x 83.5 = 3548.75 is the top of the product's range
    EXPECT_TRUE(MeetsSheets(3548.75 * 1.0099, sheets, &DatasheetValues::ve));
    EXPECT_FALSE(MeetsSheets(3548.75 * 1.0101, sheets, &DatasheetValues::ve));
    // a volume printed apart from le x Ae keeps its own digits
    const DatasheetValues own{.core = "X", .le = 42, .ae = 83, .ve = 3520, .source = "s"};
    const DatasheetValues* apart[] = {&own};
    EXPECT_FALSE(MeetsSheets(3525 * 1.0101, apart, &DatasheetValues::ve));
    EXPECT_FALSE(MeetsSheets(3548.75 * 1.0099 + 50, sheets, &DatasheetValues::ve));
}
