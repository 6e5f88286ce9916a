#include "calculators/core_loss.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "calculators/air_gap.hpp"
#include "calculators/magnetic_constants.hpp"
#include "calculators/temperature_rise.hpp"
#include "materials/lookup.hpp"
#include "numbers/calculation_error.hpp"
#include "numbers/folded_name.hpp"
#include "numbers/real.hpp"
#include "standard_cores/iec_figures.hpp"

namespace corecalc {

namespace {

using materials::FluxShape;

// The shortest text that reads back as the same double, for the rules that
// read texts.
std::string Exact(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

double Required(const std::optional<double>& value, const char* what) {
    if (!value) throw std::invalid_argument(std::string("the drive needs ") + what);
    return *value;
}

}  // namespace

Flux FluxOf(const FluxDrive& drive, std::optional<double> ae_mm2) {
    Flux out;
    const Real f = Real(drive.f_kHz) * Real(1000);
    out.wave = {drive.shape, f.Value(), 0, drive.duty};
    if (drive.bpk_mT) {
        out.bpk_mT = *drive.bpk_mT;
        out.delta_b_mT = 2 * *drive.bpk_mT;
        out.wave.b_peak_T = *drive.bpk_mT / 1000;
        return out;
    }
    const Real ae = Real(Required(ae_mm2, "a core's section Ae")) / Real(1e6);  // m²
    const Real n(Required(drive.turns, "the turns"));
    if (drive.inductance_mH) {
        // An inductor: the flux linkage L i over N turns and the section.
        const Real l = Real(*drive.inductance_mH) / Real(1000);
        const Real i(Required(drive.current_A, "the current"));
        const Real ripple(drive.ripple_A.value_or(0));
        const Real peak = l * (i + ripple / Real(2)) / (n * ae);
        const Real swing = l * ripple / (n * ae);
        out.bpk_mT = (peak * Real(1000)).Value();
        out.delta_b_mT = (swing * Real(1000)).Value();
        out.wave = {FluxShape::Triangle, f.Value(), swing.Value() / 2, drive.duty};
        out.loss_is_ripple = true;
        if (!drive.ripple_A)
            out.note = "no ripple given: no loss (DC bias is not modelled)";
        else
            out.note = "the loss is the ripple's; DC bias is not modelled";
        return out;
    }
    const Real u(Required(drive.voltage_V, "a voltage"));
    if (drive.shape == FluxShape::Sine) {
        const Real peak = u / (Real(kSineVoltageFactor) * f * n * ae);
        out.bpk_mT = (peak * Real(1000)).Value();
        out.delta_b_mT = 2 * out.bpk_mT;
        out.wave.b_peak_T = peak.Value();
        return out;
    }
    // The pulse raises the flux for t = D/f (triangle) or D/(2f) (trapezoid).
    const Real t = drive.shape == FluxShape::Triangle ? Real(drive.duty) / f : Real(drive.duty) / (Real(2) * f);
    const Real swing = u * t / (n * ae);
    out.delta_b_mT = (swing * Real(1000)).Value();
    out.bpk_mT = out.delta_b_mT / 2;
    out.wave.b_peak_T = swing.Value() / 2;
    return out;
}

Saturation SaturationOf(const materials::Material& material, double bpk_mT, std::optional<CoreSection> core,
                        double t_C) {
    Saturation out;
    out.in_amin = core && core->amin_mm2;
    // The same flux B̂ Ae through the narrowest section.
    out.b_section_mT = out.in_amin ? (Real(bpk_mT) * Real(core->ae_mm2) / Real(*core->amin_mm2)).Value() : bpk_mT;
    const OrReason<materials::SaturationPoint> bsat = materials::SaturationAt(material, t_C);
    if (!bsat) {
        out.bsat_mT = OrReason<double>::Missing(bsat.reason());
        return out;
    }
    out.bsat_mT = bsat->b_T * 1000;
    out.margin = out.b_section_mT / *out.bsat_mT;
    out.saturates = out.b_section_mT >= *out.bsat_mT;
    // Where within the curve Bsat comes down to B̂: between the two points it
    // lies between, read linearly.
    for (std::size_t i = 0; i + 1 < material.bsat.size(); ++i) {
        const double b1 = material.bsat[i].b_T * 1000, b2 = material.bsat[i + 1].b_T * 1000;
        const double t1 = material.bsat[i].t_C, t2 = material.bsat[i + 1].t_C;
        if ((b1 - out.b_section_mT) * (b2 - out.b_section_mT) <= 0 && b1 != b2) {
            out.saturates_from_C = t1 + (t2 - t1) * (b1 - out.b_section_mT) / (b1 - b2);
            break;
        }
    }
    return out;
}

std::optional<PrintedBeside> PrintedNearest(const materials::Material& material,
                                            const standard_cores::StandardCore& size, double f_kHz, double bpk_mT,
                                            double t_C) {
    const materials::PrintedLoss* nearest = nullptr;
    double best = 0;
    for (const materials::PrintedLoss* p : materials::PrintedLossesOf(material)) {
        if (FoldedName(p->core) != FoldedName(size.name)) continue;
        const double distance = std::fabs(std::log(f_kHz / p->f_kHz)) + std::fabs(std::log(bpk_mT / p->b_mT)) +
                                std::fabs(t_C - p->t_C) / 100;
        if (nearest == nullptr || distance < best) {
            nearest = p;
            best = distance;
        }
    }
    if (nearest == nullptr) return std::nullopt;
    PrintedBeside out{nearest, std::nullopt};
    if (const auto loss = materials::SineLossOf(material, nearest->f_kHz * 1000, nearest->b_mT / 1000, nearest->t_C)) {
        out.ratio = loss->pv_W_m3 / 1000 / nearest->pv_kW_m3;
    }
    return out;
}

OrReason<CoreLoss> CoreLossOf(const materials::Material& material, const materials::FluxWave& wave, double t_C,
                              std::optional<CoreSection> core) {
    const OrReason<materials::LossDensity> density = materials::LossDensityOf(material, wave, t_C);
    if (!density) return OrReason<CoreLoss>::Missing(density.reason());
    CoreLoss out{*density, std::nullopt};
    if (core) out.p_W = (Real(density->pv_W_m3) * Real(core->ve_mm3) / Real(1e9)).Value();
    return out;
}

UngappedAtTemperature UngappedAt(const materials::Material& material, double t_C, std::optional<double> c1_mm) {
    UngappedAtTemperature out;
    out.mu_i = materials::AtTemperature(material.mu_i, t_C);
    if (out.mu_i && c1_mm) {
        out.al0_nH = UngappedAl(*out.mu_i, *c1_mm);
    }
    return out;
}

double AlNeededNh(double inductance_mH, double turns) {
    const Real n(turns);
    return (Real(inductance_mH) * Real(1e6) / (n * n)).Value();
}

OrReason<double> GapNeededMm(const standard_cores::StandardCore& size, double mu_i, double al_needed_nH) {
    std::string why;
    const std::optional<GapCore> core = GapCoreOf(size, &why);
    if (!core) return OrReason<double>::Missing("\"" + std::string(size.name) + "\" has no gap figures: " + why);
    const GapAnswer answer = AnswerGap(*core, {.known = mu_i,
                                               .known_is_mu_i = true,
                                               .kind = GapKind::Centre,
                                               .wanted = al_needed_nH,
                                               .wanted_is_target_al = true});
    if (answer.failure != GapAnswer::Failure::None)
        return OrReason<double>::Missing("no gap reaches the AL needed: " + answer.why);
    return answer.gap_mm;
}

OrReason<TemperatureRiseOfLoss> RiseOf(double pv_kW_m3, double ve_mm3, double copper_W, std::optional<double> area_cm2,
                                       const standard_cores::StandardCore* size) {
    TemperatureRiseOfLoss out{0, 0, false};
    if (area_cm2) {
        out.area_cm2 = *area_cm2;
    } else if (size != nullptr) {
        double a = 0, b = 0, c = 0;
        for (const iec60205::Dimension& d : standard_cores::IecDimensions(*size)) {
            if (d.letter == "A") a = d.mm;
            if (d.letter == "B") b = d.mm;
            if (d.letter == "C") c = d.mm;
        }
        if (!(a > 0 && b > 0))
            return OrReason<TemperatureRiseOfLoss>::Missing("the size gives no envelope: give --area");
        // A ring is one piece, B its inner diameter and C its height; a pair
        // of halves stands 2 B high, C deep (A where it has no depth).
        const bool ring = size->family == "t";
        const double width = a, height = ring ? c : 2 * b, depth = ring ? a : (c > 0 ? c : a);
        out.area_cm2 =
            (Real(2) * (Real(width) * Real(height) + Real(height) * Real(depth) + Real(depth) * Real(width)) /
             Real(100))
                .Value();
        out.area_estimated = true;
    } else {
        return OrReason<TemperatureRiseOfLoss>::Missing("no surface: give --area (cm²) or a library size");
    }
    out.rise_K = TemperatureRise({Exact(pv_kW_m3), Exact(copper_W), Exact(out.area_cm2), Exact(ve_mm3)});
    return out;
}

}  // namespace corecalc
