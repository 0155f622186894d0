/*
 * Takes one unit through its evaluation in resumable stages: the standards, the custom conditions,
 * the solar solves and the whole window. Advance returns true when a solve has been started that
 * waits for sweeps; these must be run on the engine before the next call, which ends the solve,
 * records it and starts what follows. Solves that need no sweeps are recorded within the same
 * call. One engine serves every stage, so a result must be read before the next solve starts. A
 * refusing standard ends the evaluation before the custom and solar stages.
 */
#include "calc/unit_steps.h"

#include <limits>
#include <utility>

#include "calc/computability.h"
#include "calc/simplified_solar_factor.h"
#include "calc/unit_refusal.h"

namespace {

// Two solves, with and without the sun, for each rating from GJgjT151 on; EN 410's g needs none of
// its own.
constexpr int kDetailedSolarSolves = 2 * (kSolarRatingCount - GJgjT151);
constexpr double kKelvinAtZeroCelsius = 273.15;
constexpr const char* kUnsettledUnderSunReason =
    "the surface temperatures do not settle under the sun; 日照下表面温度不收敛";

}  // namespace

UnitSteps::UnitSteps(const GlazingUnit& unit, ResultDetail detail, StandardId last,
                     UnitResults& results, const StopRequest& stop)
    : unit_(unit), results_(results), last_(last), stop_(stop) {
    engine_.Unit = unit;
    // Clears whatever the caller's entry held, so no old refusal or reason survives.
    results_ = {};
    if (detail == ResultDetail::WithMakeUp) results_.makeUp.emplace();
    // A run that stops at an earlier standard leaves `solar` empty, and the later steps test for
    // that.
    if (unit.SolarWanted && last == kEvaluationOrder.back()) {
        SolarResults& solar = results_.solar.emplace();
        solar.optics = UnitOpticsOf(unit);
        solar.value.fill(std::numeric_limits<double>::quiet_NaN());
        solar.shadingCoefficient = std::numeric_limits<double>::quiet_NaN();
        // Without τe and absorptances no rating can be computed; a reason set here makes HasValue
        // false, which keeps the later steps from reading the empty optionals.
        if (!solar.optics.HasSolar()) solar.noValueReason.fill(solar.optics.missingPaneData);
    }
}

bool UnitSteps::Advance() {
    if (sweeping_) {
        sweeping_ = false;
        engine_.EndDetailedCalculate();
        if (stage_ == Stage::Standards) {
            // StartNextStandard left next_ on the standard whose sweeps have just ended, so it is
            // advanced only here.
            RecordStandard(kEvaluationOrder[next_++]);
        } else if (stage_ == Stage::Custom) {
            RecordCustom();
        } else {
            RecordSolarSolve();
        }
    }
    // These tests are not chained with else: a stage that ends without sweeps moves stage_ on, and
    // the next one starts in the same call. Once the stage is Done, further calls return false.
    if (stage_ == Stage::Standards) sweeping_ = StartNextStandard();
    if (stage_ == Stage::Custom) sweeping_ = StartCustom();
    if (stage_ == Stage::Solar) sweeping_ = StartNextSolarSolve();
    return sweeping_;
}

// Runs the standards that need no sweeps until one does or the order ends.
bool UnitSteps::StartNextStandard() {
    // Ends after last_ has been handled: with last_ En673, at place 1, the loop stops at next_ 2.
    // The test for 0 keeps the index from going below the array.
    while (next_ < kEvaluationOrder.size() &&
           (next_ == 0 || kEvaluationOrder[next_ - 1] != last_)) {
        const StandardId id = kEvaluationOrder[next_];
        if (const char* reason = NoValueReason(unit_, id)) {
            results_.uValue[id] = std::numeric_limits<double>::quiet_NaN();
            results_.noValueReason[id] = reason;
            // EN 410's g is taken from the EN 673 solve, so it shares that standard's reason
            // unless it already has one.
            if (id == En673 && results_.solar && results_.solar->HasValue(GEn410)) {
                results_.solar->noValueReason[GEn410] = reason;
            }
        } else {
            if (engine_.StartCalculate(id)) return true;
            RecordStandard(id);
        }
        ++next_;
    }
    stage_ = Stage::Custom;
    // Explained only after the loop, so that the refusal covers every standard that failed. Finish
    // sets Done, which keeps the custom stage from starting.
    if (!refusing_.empty()) {
        results_.refusal = ExplainRefusal(unit_, std::move(refusing_), std::nullopt, stop_);
        results_.solar.reset();
        Finish();
    }
    return false;
}

void UnitSteps::RecordStandard(StandardId id) {
    if (engine_.HasValidResult()) {
        results_.uValue[id] = engine_.Unit.UValue;
        if (results_.makeUp) (*results_.makeUp)[id] = MakeUpOfLastResult(engine_);
        if (id == En673) RecordEn410();
    } else {
        refusing_.push_back(id);
    }
}

// After the six, so that adding conditions changes none of them.
bool UnitSteps::StartCustom() {
    // Both early exits go through StartSolar, which moves the stage on.
    if (!unit_.Custom || last_ != kEvaluationOrder.back()) {
        StartSolar();
        return false;
    }
    if (!HasDetailedGasLaws(unit_)) {
        results_.customNoValueReason = kNoDetailedGasLawsReason;
        StartSolar();
        return false;
    }
    if (engine_.StartCustomCalculate()) return true;
    RecordCustom();
    return false;
}

void UnitSteps::RecordCustom() {
    if (engine_.HasValidResult()) {
        results_.custom = engine_.Unit.UValue;
        if (results_.makeUp) results_.customMakeUp = MakeUpOfLastResult(engine_);
    } else {
        // A non-empty error makes ok() false, so StartSolar then finishes without any solar solve.
        results_.error =
            "the unit cannot be computed under the custom conditions: the surface "
            "temperatures do not settle (lower film coefficients would help)";
    }
    StartSolar();
}

// From the converged gas-space resistances the EN 673 solve has just left in the engine.
void UnitSteps::RecordEn410() {
    // HasValue also guards the two dereferences below, since missing solar figures gave every
    // rating a reason.
    if (!results_.solar || !results_.solar->HasValue(GEn410)) return;
    SolarResults& solar = *results_.solar;
    const SimplifiedSolarFactor factor =
        En410SolarFactor(engine_.Unit, *solar.optics.solarTransmittance, *solar.optics.absorptance);
    solar.value[GEn410] = factor.g;
    SolarMakeUp& makeUp = solar.makeUp[GEn410];
    makeUp.secondaryHeatTransfer = factor.secondaryHeatTransfer;
    makeUp.outdoorFilm_W_per_m2K = factor.outdoorFilm_W_per_m2K;
    makeUp.indoorFilm_W_per_m2K = factor.indoorFilm_W_per_m2K;
    makeUp.paneCount = unit_.PaneCount;
}

// After the U-values, so that asking for the solar figures changes none of them.
void UnitSteps::StartSolar() {
    // Set before Finish can run, as Finish replaces it with Done.
    stage_ = Stage::Solar;
    if (!results_.solar || !results_.ok()) {
        Finish();
        return;
    }
    // EN 410's value, recorded earlier, stays; a rating that already has a reason keeps it.
    if (!HasDetailedGasLaws(unit_)) {
        for (int rating = GJgjT151; rating < kSolarRatingCount; ++rating) {
            if (results_.solar->HasValue(rating)) {
                results_.solar->noValueReason[rating] = kNoDetailedGasLawsReason;
            }
        }
    }
}

// Runs the solves of the ratings that have a value until one waits for its sweeps; last the
// shading coefficient.
bool UnitSteps::StartNextSolarSolve() {
    SolarResults& solar = *results_.solar;
    while (solarSolve_ < kDetailedSolarSolves) {
        // Solves 0 and 1 are the sunlit and the dark one of GJgjT151, 2 and 3 those of the next
        // rating, and so on.
        const int rating = GJgjT151 + solarSolve_ / 2;
        if (!solar.HasValue(rating)) {
            solarSolve_ += 2;
            continue;
        }
        const bool sunlit = solarSolve_ % 2 == 0;
        if (engine_.StartSolarCalculate(rating, *solar.optics.absorptance, sunlit)) return true;
        RecordSolarSolve();
    }
    if (solar.HasValue(GJgjT151)) {
        solar.shadingCoefficient = solar.value[GJgjT151] / kReferenceClearGlassSolarFactor;
    } else {
        solar.shadingNoValueReason = solar.noValueReason[GJgjT151];
    }
    Finish();
    return false;
}

// g = τe + (qn without the sun − qn with it)/Is, qn the indoor heat flux of each solve.
void UnitSteps::RecordSolarSolve() {
    SolarResults& solar = *results_.solar;
    const int rating = GJgjT151 + solarSolve_ / 2;
    const bool sunlit = solarSolve_ % 2 == 0;
    if (!engine_.HasValidResult()) {
        solar.noValueReason[rating] = kUnsettledUnderSunReason;
        // A failed sunlit solve skips its dark partner, which would have nothing to be compared
        // with: from solve 2 the count goes to 4. A failed dark solve 3 also leads to 4.
        solarSolve_ += sunlit ? 2 : 1;
        return;
    }
    const LayerSystem& layers = engine_.Layers;
    const int n = layers.PaneCount;
    const double indoorFlux = layers.HeatFlux[n];
    SolarMakeUp& makeUp = solar.makeUp[rating];
    if (sunlit) {
        // Kept for the dark solve, which must come next, before another rating overwrites it.
        sunlitIndoorFlux_W_per_m2_ = indoorFlux;
        makeUp.irradiance_W_per_m2 = engine_.Conditions.SolarIrradiance;
        makeUp.paneCount = n;
        makeUp.surfaceCount = 2 * n;
        for (int j = 0; j < n; ++j) {
            makeUp.absorbed_W_per_m2[j] = layers.AbsorbedSolar[j];
            makeUp.surfaceTemperature_C[OutdoorSurface(j)] =
                layers.FrontTemperature[j] - kKelvinAtZeroCelsius;
            makeUp.surfaceTemperature_C[IndoorSurface(j)] =
                layers.BackTemperature[j] - kKelvinAtZeroCelsius;
        }
    } else {
        // The irradiance is the one stored by the sunlit solve. With fluxes of 60 without the sun
        // and 10 with it at 500 W/m², qi is 50/500 = 0.1, and a τe of 0.5 gives g = 0.6.
        makeUp.secondaryHeatTransfer =
            (indoorFlux - sunlitIndoorFlux_W_per_m2_) / makeUp.irradiance_W_per_m2;
        solar.value[rating] = *solar.optics.solarTransmittance + makeUp.secondaryHeatTransfer;
    }
    ++solarSolve_;
}

// Last, the whole window's U from the values above, when the unit has a window.
void UnitSteps::Finish() {
    stage_ = Stage::Done;
    // A run for an earlier standard lacks the later U-values, and a refused or failed unit has no
    // full set either, so neither gets window results.
    if (last_ == kEvaluationOrder.back() && results_.ok() && unit_.Window) {
        results_.window = EvaluateWholeWindow(*unit_.Window, results_.uValue);
        if (results_.solar) {
            const SolarResults& solar = *results_.solar;
            const UnitOpticsFigures& optics = solar.optics;
            // Light transmittance can be missing while g has a value, when the maker's figures
            // stand in for pane data; NaN then goes along with the pane reason.
            results_.window->solar = EvaluateWholeWindowSolar(
                *unit_.Window, results_.window->geometry,
                optics.lightTransmittance ? *optics.lightTransmittance
                                          : std::numeric_limits<double>::quiet_NaN(),
                optics.missingPaneData, solar.value[GJgjT151], solar.noValueReason[GJgjT151]);
        }
    }
}
