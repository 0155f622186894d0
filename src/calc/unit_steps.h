#pragma once

#include <vector>

#include "calc/stop_request.h"
#include "calc/unit_evaluation.h"
#include "calc/uvalue_engine.h"

// One unit's evaluation on an engine of its own, zeroed as a freshly opened window: the standards
// in the evaluation order up to `last`, then the unit's own conditions when `last` ends the
// order, and last the whole window's U when the unit has a window. It pauses wherever a detailed
// solve waits for its sweeps, so that the sweeps of several units can run interleaved; each unit's
// order, and the radiosities each of its detailed solves leaves to the next, stay exactly as in an
// evaluation alone. `stop` (kept by reference) is handed to a refusal's bound search.
class UnitSteps {
public:
    UnitSteps(const GlazingUnit& unit, ResultDetail detail, StandardId last, UnitResults& results,
              const StopRequest& stop);
    UnitSteps(const UnitSteps&) = delete;
    UnitSteps& operator=(const UnitSteps&) = delete;

    // Goes on to the next detailed solve that waits for its sweeps (true; run them on Engine()
    // until SweepTemperatures says they are over, then call Advance again) or to the end of the
    // unit (false; the results are complete).
    bool Advance();
    UValueEngine& Engine() { return engine_; }

private:
    enum class Stage { Standards, Custom, Solar, Done };

    bool StartNextStandard();
    void RecordStandard(StandardId id);
    bool StartCustom();
    void RecordCustom();
    void StartSolar();
    bool StartNextSolarSolve();
    void RecordSolarSolve();
    void RecordEn410();
    void Finish();

    const GlazingUnit& unit_;
    UValueEngine engine_;
    UnitResults& results_;
    const StandardId last_;
    const StopRequest& stop_;
    Stage stage_ = Stage::Standards;
    std::size_t next_ = 0;  // index into the evaluation order
    bool sweeping_ = false;
    std::vector<StandardId> refusing_;
    // The detailed solar solves: two for each rating, the sunlit one first.
    int solarSolve_ = 0;
    double sunlitIndoorFlux_W_per_m2_ = 0.0;
};
