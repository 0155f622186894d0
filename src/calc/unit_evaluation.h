// The evaluation layer: every front end (the window, tavrilo-calc and its batch, the page's
// module, Python) computes a unit here and nowhere else. A GlazingUnit goes in; UnitResults come
// out, holding each standard's U-value or the reason it has none, the refusal of a unit that some
// standard cannot compute, and on request each result's make-up and the whole window's results.
// Evaluation starts from a fresh engine every time, so a unit gives the same bits whatever was
// computed before; many units together (EvaluateUnits) interleave their sweeps and give the same
// bits as one by one. The text layer words these results; nothing here knows of texts.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "calc/result_make_up.h"
#include "calc/stop_request.h"
#include "calc/unit_refusal.h"
#include "calc/unit_solar_optics.h"
#include "calc/whole_window_u.h"
#include "model/glazing_unit.h"
#include "model/solar_ratings.h"
#include "model/standard_id.h"
#include "model/vocabulary.h"

// The window's display order first, then the two standards it does not show. Each detailed
// solve starts from the radiosities the one before it left, so this order makes the four shown
// values equal what the window shows when this unit is the first it computes.
inline constexpr std::array<StandardId, kStandardCount> kEvaluationOrder = {
    JgjT151, En673, Iso15099, Nfrc100, GbT22476, Iso10292,
};

// What one solar result is made of. EN 410's has its films and qi only; the detailed family's
// the flux each pane absorbs and the surface temperatures of its sunlit solve as well.
struct SolarMakeUp {
    double secondaryHeatTransfer = 0.0;  // qi = g − τe
    double outdoorFilm_W_per_m2K = 0.0;  // EN 410's only
    double indoorFilm_W_per_m2K = 0.0;   // EN 410's only
    double irradiance_W_per_m2 = 0.0;    // the detailed family's
    int paneCount = 0;
    std::array<double, kMaxPanes> absorbed_W_per_m2{};
    int surfaceCount = 0;
    std::array<double, kMaxSurfaces> surfaceTemperature_C{};  // from the outdoor face
};

// The unit's solar and light figures, when they were asked for.
struct SolarResults {
    UnitOpticsFigures optics;
    // Indexed by SolarRating; NaN where a rating has no value, with the reason beside it.
    std::array<double, kSolarRatingCount> value{};
    std::array<std::string, kSolarRatingCount> noValueReason;
    double shadingCoefficient = 0.0;  // JGJ/T 151's; NaN where its g has no value
    std::string shadingNoValueReason;
    std::array<SolarMakeUp, kSolarRatingCount> makeUp{};

    bool HasValue(int rating) const { return noValueReason[rating].empty(); }
    bool HasShadingCoefficient() const { return shadingNoValueReason.empty(); }
};

struct UnitResults {
    // Provided, not defaulted: value-initialising a class whose constructor is not user-provided
    // zeroes all of it first, about 8 KB that is mostly the make-up only a detailed evaluation
    // fills; every member below starts as it should by its own initialiser.
    UnitResults() {}

    // W/(m²·K), indexed by StandardId; NaN where a standard has no value for the unit.
    std::array<double, kStandardCount> uValue{};
    // Why, where a standard has no value (empty where it has one); not an error of the unit.
    std::array<std::string, kStandardCount> noValueReason;
    std::optional<double> custom;  // W/(m²·K), under the unit's own conditions when it has them
    // Why the unit's own conditions give no value although it has them; empty otherwise.
    std::string customNoValueReason;
    // Why some standards cannot compute the unit, worded for users by RefusalText.
    std::optional<UnitRefusal> refusal;
    std::string error;  // why the unit's own conditions give no result; empty when they do
    // Indexed by StandardId; only when asked for, so that plain results cost nothing more. The
    // entry of a standard without a value means nothing.
    std::optional<std::array<ResultMakeUp, kStandardCount>> makeUp;
    std::optional<ResultMakeUp> customMakeUp;
    // When the unit has a window: its areas and U from the values above, so each follows its
    // glazing value's tilt and films and is NaN where that value is.
    std::optional<WholeWindowResults> window;
    // Only when the unit wants them (GlazingUnit::SolarWanted).
    std::optional<SolarResults> solar;

    bool ok() const { return !refusal && error.empty(); }
    bool HasValue(int standard) const { return noValueReason[standard].empty(); }
};

enum class ResultDetail { ValuesOnly, WithMakeUp };

// Why `standard` gives no value for the unit, or nullptr when it does: the simplified family
// has no gas-space law at tilts other than 0, 45 and 90 degrees, and the detailed family no gas
// properties for SF6 (nor has the unit's own conditions then).
const char* NoValueReason(const GlazingUnit& unit, int standard);

// Evaluates all six standards on an engine of its own, zeroed as a freshly opened window, then
// the unit's own conditions when it has them, on the same engine, then the solar figures when
// the unit wants them (EN 410's g right after EN 673, whose gas-space resistances it takes; the
// detailed family's each as two solves from a fresh start, so that none moves a U-value). A
// standard without a value for the unit (NoValueReason) is skipped, not an error. The make-up of
// each result is read right after its own solve, before the next one starts. When any standard
// cannot compute the unit, `refusal` names every such standard, the two the window does not show
// after its four. Last, the whole window's U when the unit has one.
UnitResults EvaluateUnit(const GlazingUnit& unit, ResultDetail detail = ResultDetail::ValuesOnly);

// The U-value of one standard, equal to EvaluateUnit's bit for bit: the solves before it in
// the evaluation order run too, as its start depends on them, and none after it (nor the unit's
// own conditions). Empty when this or an earlier standard cannot compute the unit, or when the
// standard has no value for it.
std::optional<double> EvaluateStandard(const GlazingUnit& unit, StandardId standard);

// EvaluateUnit of each unit into the entry of `results` at the same place, equal to it bit for
// bit. Several units' detailed sweeps run interleaved on this thread (each unit's long chain of
// dependent sweeps overlaps the others'), so many units take far less time this way than one by
// one. `results` must hold as many entries as `units` (std::invalid_argument otherwise). `stop`
// is asked between rounds of sweeps and within refusals' bound searches; once stopped, the
// results mean nothing.
void EvaluateUnits(std::span<const GlazingUnit> units, std::span<UnitResults> results,
                   ResultDetail detail = ResultDetail::ValuesOnly, const StopRequest& stop = {});

// EvaluateStandard of each unit, interleaved as EvaluateUnits; `uValues` as many as `units`.
void EvaluateStandardOfUnits(std::span<const GlazingUnit> units, StandardId standard,
                             std::span<std::optional<double>> uValues);

// The four displayed values, in the display order.
std::array<double, kDisplayedStandards.size()> DisplayedValues(const UnitResults& results);
