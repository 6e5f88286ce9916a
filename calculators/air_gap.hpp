#pragma once

// Gapped cores: the inductance factor AL of a core set with an air gap, and
// the gap that gives a wanted AL. The gap's reluctance is added to the
// ungapped set's, 1/AL = 1/AL0 + R_gap; the flux that fringes around the gap
// widens its section, which a fringing model accounts for. Lengths in mm,
// AL in nH (per turn squared); arithmetic in doubles.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numbers/real.hpp"
#include "shapes/iec60205.hpp"
#include "standard_cores/standard_core.hpp"

namespace corecalc {

// Where the gap is: ground into the centre leg only (gap_mm: the set's
// total gap s in it, as the makers state it), or a spacer between the halves
// (gap_mm: its thickness t; every leg is gapped by t, so the closed path
// crosses 2t).
enum class GapKind { Centre, Spacer };

// How the fringing flux is reckoned.
enum class FringingModel {
    None,     // the gap's own section: 1/AL = 1/AL0 + s / (mu0 A)
    McLyman,  // the fringing flux factor of McLyman
};
std::string_view ModelName(FringingModel model);  // "none", "mclyman"

// The model the program uses. (The tests hold it against two more, beside
// the makers' tables.)
inline constexpr FringingModel kGapModel = FringingModel::McLyman;

struct GapCore {
    iec60205::GapFaces faces;
    double c1 = 0;  // the set's IEC 60205 C1, mm^-1
};

struct GappedAl {
    double al_nh = 0;              // with fringing, by the model
    double ue = 0;                 // effective permeability, AL C1 / mu0
    double al_no_fringing_nh = 0;  // the same gap without fringing
    double fringing_factor = 0;    // al_nh / al_no_fringing_nh
};

// The gap figures of a standard size: its legs' faces and its IEC C1. Empty,
// with the reason in *why, where its family has no legs to gap or no
// sections, or a dimension they need is missing.
std::optional<GapCore> GapCoreOf(const standard_cores::StandardCore& core, std::string* why = nullptr);

// The ungapped AL of a material of initial permeability mu_i on a set:
// mu0 mu_i / C1, without the residual gap of the mating faces that a data
// sheet's AL0 holds.
double UngappedAl(double mu_i, double c1_mm);

// AL in nH of a set of ungapped AL0 (nH) with a gap of that reluctance
// (1/H) in its path: 1/AL = 1/AL0 + R. Throws CalculationError unless both
// are positive.
double AlWithGap(double al0_nh, Real gap_reluctance);

// AL of the set with the gap. Throws CalculationError for a gap that is not
// positive or not finite, an AL0 that is not positive, or a geometry whose
// faces give no finite reluctance.
GappedAl GapAl(const GapCore& core, double al0_nh, GapKind kind, double gap_mm, FringingModel model = kGapModel);

// The largest gap the model is taken to: the window's height, beyond which
// no ground or spacer gap of the set stands.
double LargestGap(const GapCore& core, GapKind kind);

// Why a gap is beyond what the set can hold (above LargestGap), or empty.
std::optional<std::string> GapBeyondReach(const GapCore& core, GapKind kind, double gap_mm);

// The gap that gives the target AL, found to the last bits of a double.
// Empty, with the reason in *why, where no gap up to LargestGap reaches it
// (a target at or above AL0, or below AL at the largest gap).
std::optional<double> GapForAl(const GapCore& core, double al0_nh, GapKind kind, double target_al_nh,
                               FringingModel model = kGapModel, std::string* why = nullptr);

// The question of the command line and the window in one: AL0 (or the
// material's mu_i), the kind of gap, and either the gap (AL wanted) or the
// target AL (the gap wanted). Throws CalculationError where the figures give
// no finite number.
struct GapQuestion {
    double known;  // AL0 in nH, or mu_i
    bool known_is_mu_i = false;
    GapKind kind = GapKind::Centre;
    double wanted;  // the gap in mm, or the target AL in nH
    bool wanted_is_target_al = false;
};
struct GapAnswer {
    enum class Failure { None, GapBeyondReach, AlUnreachable };
    Failure failure = Failure::None;
    std::string why;  // of a failure
    double gap_mm = 0;
    GappedAl al;
};
GapAnswer AnswerGap(const GapCore& core, const GapQuestion& question);

}  // namespace corecalc
