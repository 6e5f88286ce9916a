#include "calculators/air_gap.hpp"

#include <cmath>
#include <cstdio>

#include "calculators/magnetic_constants.hpp"
#include "numbers/calculation_error.hpp"
#include "numbers/real.hpp"
#include "standard_cores/iec_figures.hpp"

namespace corecalc {

namespace {

using iec60205::LegFace;

// Reluctance in 1/H of a gap `length` mm long across a face, the leg
// running on `window` mm beside it, by the model. Lengths in mm go to
// metres here, once.
Real GapReluctance(const LegFace& face, Real length, Real window, FringingModel model) {
    const Real area = Real(face.area) / 1000000;  // m^2
    const Real l = length / 1000;                 // m
    switch (model) {
        case FringingModel::None: break;
        case FringingModel::McLyman: {
            // W. T. McLyman, "Transformer and Inductor Design Handbook",
            // the fringing flux factor F = 1 + (lg / sqrt(Ac)) ln(2G / lg),
            // G the winding length: the set's window, twice a half's.
            const Real g = 2 * window;
            const Real factor = 1 + length / Sqrt(Real(face.area)) * Log(2 * g / length);
            return l / (kMu0FourPi * area * factor);
        }
    }
    return l / (kMu0FourPi * area);
}

// The gap's reluctance in the set's path, 1/H.
Real PathGapReluctance(const GapCore& core, GapKind kind, Real gap, FringingModel model) {
    const iec60205::GapFaces& f = core.faces;
    const Real window = f.window;
    Real r = GapReluctance(f.centre, gap, window, model);
    if (kind == GapKind::Spacer) {
        // Each outer leg gapped as well, the legs side by side.
        LegFace leg = f.outer;
        leg.area = f.outer.area / f.outer_legs;
        r = r + GapReluctance(leg, gap, window, model) / f.outer_legs;
    }
    return r;
}

}  // namespace

std::string_view ModelName(FringingModel model) {
    switch (model) {
        case FringingModel::None: return "none";
        case FringingModel::McLyman: return "mclyman";
    }
    return "none";
}

std::optional<GapCore> GapCoreOf(const standard_cores::StandardCore& core, std::string* why) {
    const std::optional<iec60205::Family> family = standard_cores::IecFamily(core.family);
    if (!family || *family == iec60205::Family::Ring) {
        if (why != nullptr) *why = "the family " + std::string(core.family) + " has no legs to gap by the IEC sections";
        return std::nullopt;
    }
    try {
        const OrReason<iec60205::Figures> figures = standard_cores::IecFiguresAlone(core);
        if (!figures) {
            if (why != nullptr) *why = figures.reason();
            return std::nullopt;
        }
        return GapCore{iec60205::GapLegFaces(*family, standard_cores::IecDimensions(core), core.subtype), figures->c1};
    } catch (const CalculationError&) {
        if (why != nullptr) *why = "the dimensions give no valid section";
    } catch (const std::invalid_argument& e) {
        if (why != nullptr) *why = e.what();
    }
    return std::nullopt;
}

double UngappedAl(double mu_i, double c1_mm) {
    // C1 in mm^-1 is 1000 C1 in m^-1; AL in nH is 1e9 AL in H.
    return (Real(kMu0FourPi) * mu_i / (Real(c1_mm) * 1000) * 1e9).Value();
}

double AlWithGap(double al0_nh, Real gap_reluctance) {
    if (!(al0_nh > 0) || !(gap_reluctance.Value() > 0)) throw CalculationError();
    const Real ungapped = 1 / (Real(al0_nh) / 1e9);  // 1/H
    return (1 / (ungapped + gap_reluctance) * 1e9).Value();
}

GappedAl GapAl(const GapCore& core, double al0_nh, GapKind kind, double gap_mm, FringingModel model) {
    if (!(gap_mm > 0) || !(al0_nh > 0)) throw CalculationError();
    const auto al = [&](FringingModel m) { return AlWithGap(al0_nh, PathGapReluctance(core, kind, gap_mm, m)); };
    GappedAl out;
    out.al_nh = al(model);
    out.al_no_fringing_nh = al(FringingModel::None);
    out.fringing_factor = out.al_nh / out.al_no_fringing_nh;
    out.ue = (Real(out.al_nh) / 1e9 * (Real(core.c1) * 1000) / kMu0FourPi).Value();
    return out;
}

double LargestGap(const GapCore& core, GapKind kind) {
    // A ground gap takes the centre leg of both halves down at most to
    // their windows' floor; a spacer stands between the halves' faces, and
    // is no thicker than a half's window.
    return kind == GapKind::Centre ? 2 * core.faces.window : core.faces.window;
}

std::optional<std::string> GapBeyondReach(const GapCore& core, GapKind kind, double gap_mm) {
    const double largest = LargestGap(core, kind);
    if (gap_mm <= largest) return std::nullopt;
    char text[160];
    std::snprintf(text, sizeof text, "%g mm is beyond the %g mm the set can hold (%s)", gap_mm, largest,
                  kind == GapKind::Centre ? "both halves' windows" : "a half's window");
    return std::string(text);
}

GapAnswer AnswerGap(const GapCore& core, const GapQuestion& q) {
    GapAnswer answer;
    const double al0 = q.known_is_mu_i ? UngappedAl(q.known, core.c1) : q.known;
    answer.gap_mm = q.wanted;
    if (q.wanted_is_target_al) {
        const std::optional<double> gap = GapForAl(core, al0, q.kind, q.wanted, kGapModel, &answer.why);
        if (!gap) {
            answer.failure = GapAnswer::Failure::AlUnreachable;
            return answer;
        }
        answer.gap_mm = *gap;
    } else if (std::optional<std::string> beyond = GapBeyondReach(core, q.kind, q.wanted)) {
        answer.failure = GapAnswer::Failure::GapBeyondReach;
        answer.why = std::move(*beyond);
        return answer;
    }
    answer.al = GapAl(core, al0, q.kind, answer.gap_mm);
    return answer;
}

std::optional<double> GapForAl(const GapCore& core, double al0_nh, GapKind kind, double target_al_nh,
                               FringingModel model, std::string* why) {
    const auto fail = [why](std::string reason) {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    if (!(target_al_nh > 0)) return fail("the target AL is not positive");
    if (target_al_nh >= al0_nh) return fail("a gap only lowers AL below the ungapped AL0");
    double hi = LargestGap(core, kind);
    if (GapAl(core, al0_nh, kind, hi, model).al_nh > target_al_nh) {
        return fail("even a gap of " + std::to_string(hi) + " mm, the window's height, leaves AL above the target");
    }
    // AL falls as the gap grows: halve the bracket on a log scale until it
    // closes on adjacent doubles.
    double lo = hi;
    while (GapAl(core, al0_nh, kind, lo, model).al_nh <= target_al_nh) {
        lo /= 2;
        if (lo < 1e-12) return fail("the target AL needs a gap below 1e-12 mm");
    }
    for (int i = 0; i < 200 && std::nextafter(lo, hi) < hi; ++i) {
        const double mid = std::sqrt(lo * hi);
        const double at = (mid > lo && mid < hi) ? mid : lo + (hi - lo) / 2;
        if (GapAl(core, al0_nh, kind, at, model).al_nh > target_al_nh) {
            lo = at;
        } else {
            hi = at;
        }
    }
    return hi;
}

}  // namespace corecalc
