/*
 * Answers the page's requests: text comes in, is read into a unit, goes through the engine and
 * leaves as JSON text. The functions that take a unit or a notation check the reading first and
 * return its error before anything is computed. ComputeReply joins the U-values, their texts in
 * each unit, and the solar and window parts built by the sibling reply functions. Engines and
 * settings are local to a call, so no request affects the next.
 */
#include "web/web_replies.h"

#include <nlohmann/json.hpp>

#include "calc/simplified_conditions.h"
#include "calc/unit_evaluation.h"
#include "calc/uvalue_engine.h"
#include "model/boundary_conditions.h"
#include "model/vocabulary.h"
#include "text/batch/batch_line.h"
#include "text/batch/json_unit_line.h"
#include "text/checks/refusal_text.h"
#include "text/notation/notation_line.h"
#include "text/outputs/result_output.h"
#include "text/outputs/result_texts.h"
#include "text/outputs/u_value_unit.h"
#include "web/reply_text.h"
#include "web/solar_reply.h"
#include "web/window_reply.h"

namespace {

// Shared by WriteNotationReply and ComputeReply, so that both give the same notation for the same
// unit.
std::string Notation(const GlazingUnit& unit) {
    return NotationLineText(WriteUnitNotation(unit));
}

// Reads the conditions off an engine that has just computed its default unit. The order matters:
// the defaults are loaded, Calculate runs for this standard, and the unit is read afterwards. The
// temperature difference and the indoor convective coefficient are constants, the same whichever
// id is given.
Reply SimplifiedConditions(StandardId id) {
    UValueEngine engine;
    engine.LoadDefaults();
    engine.Calculate(id);
    const GlazingUnit& used = engine.Unit;
    return {{"standard", kStandardNames[id]},
            {"method", "simplified"},
            {"mean_gas_temperature_K", used.MeanTemperature},
            {"gas_temperature_difference_K", kTotalGapDeltaT_K},
            {"outdoor_film_W_m2K", used.ExternalCoefficient},
            {"indoor_convective_W_m2K", kIndoorConvective_W_per_m2K},
            {"indoor_radiative_factor_W_m2K", used.InternalRadiativeFactor},
            {"clear_glass_emissivity", used.ClearGlassEmissivity}};
}

// Needs no engine run, since the conditions are loaded directly for the standard. The keys differ
// from those of SimplifiedConditions, and "method" tells a reader which set to expect.
Reply DetailedConditions(StandardId id) {
    BoundaryConditions conditions;
    LoadBoundaryConditions(conditions, id);
    return {{"standard", kStandardNames[id]},
            {"method", "detailed"},
            {"indoor_C", conditions.IndoorTemperature},
            {"outdoor_C", conditions.OutdoorTemperature},
            {"indoor_convective_W_m2K", conditions.IndoorConvectiveCoefficient},
            {"outdoor_convective_W_m2K", conditions.OutdoorConvectiveCoefficient},
            {"solar_irradiance_W_m2", conditions.SolarIrradiance},
            {"indoor_environment_emissivity", conditions.IndoorEnvironmentEmissivity}};
}

// The four-decimal texts and the window's labels of the values converted to each unit a
// U-value can be shown in, keyed by the unit's name.
Reply TextsInEachUnit(const UnitResults& results, std::string_view decimalSeparator) {
    Reply units = Reply::object();
    for (const UValueUnit& unit : kUValueUnits) {
        // Converts the full-precision value, so that rounding to decimals happens once, in the
        // target unit. Converting an already rounded text would add its rounding error to the
        // result.
        const auto converted = [&](StandardId id) {
            return results.uValue[id] * unit.perWattPerSquareMetreKelvin;
        };
        Reply fixed = Reply::object();
        for (int id = 0; id < kStandardCount; ++id) {
            // HasValue is asked before converting, so a standard without a value keeps its key and
            // shows the not-computable text.
            fixed[kStandardNames[id]] =
                results.HasValue(id)
                    ? FixedDecimals(converted(static_cast<StandardId>(id)), decimalSeparator)
                    : kNotComputableText;
        }
        Reply labels = Reply::array();
        for (const DisplayedStandard& shown : kDisplayedStandards) {
            labels.push_back(ResultLabelText(shown.prefix, converted(shown.id), decimalSeparator));
        }
        Reply texts{{"fixed4", fixed}, {"labels", labels}};
        // There are three cases: a value gives its converted text, a reason without a value gives
        // the not-computable text, and with neither the key is left out, which means the unit has
        // no conditions of its own.
        if (results.custom) {
            texts["custom"] =
                FixedDecimals(*results.custom * unit.perWattPerSquareMetreKelvin, decimalSeparator);
        } else if (!results.customNoValueReason.empty()) {
            texts["custom"] = kNotComputableText;
        }
        if (results.window) {
            // The whole window reply is built for this unit's factor, but just its texts are kept:
            // areas, perimeter and solar figures do not depend on the unit of U.
            const Reply window =
                WholeWindowReply(results, decimalSeparator, unit.perWattPerSquareMetreKelvin);
            texts["window"] = {{"fixed4", window["fixed4"]}, {"labels", window["labels"]}};
        }
        units[std::string(unit.name)] = texts;
    }
    return units;
}

}  // namespace

std::string EvaluateReply(std::string_view line) {
    // As the batch's line reader hands it over: a line beyond the limit keeps only its mark.
    InputLine input;
    // A line of exactly kMaxBatchLineBytes bytes is still accepted; one byte more is refused.
    input.tooLong = line.size() > kMaxBatchLineBytes;
    if (!input.tooLong) input.text = line;
    BatchLineSettings settings;
    settings.maxLineBytes = kMaxBatchLineBytes;
    // The 1 is the line number, which is why a refusal here reports "line":1 whatever the page was
    // showing.
    return EvaluateBatchLine(input, 1, settings).text;
}

std::string ReadNotationReply(std::string_view notationLine) {
    const UnitReading reading = ReadNotationLine(notationLine);
    if (!reading.ok()) return ErrorReply(reading.error);
    // WriteJsonUnit already returns JSON text, so it is placed between the braces as it is.
    // Putting it in a Reply as a string would quote and escape it.
    return "{\"unit\":" + WriteJsonUnit(reading.unit) + "}";
}

std::string WriteNotationReply(std::string_view unitLine) {
    const UnitReading reading = ReadJsonUnit(unitLine);
    if (!reading.ok()) return ErrorReply(reading.error);
    return ReplyText(Reply{{"notation", Notation(reading.unit)}});
}

std::string ComputeReply(std::string_view unitLine, std::string_view decimalSeparator) {
    const UnitReading reading = ReadJsonUnit(unitLine);
    if (!reading.ok()) return ErrorReply(reading.error);
    // The page shows the solar figures of every unit; the notation asks for them only where
    // the unit itself does.
    GlazingUnit unit = reading.unit;
    // Set on the copy, because the notation below is written from reading.unit and must keep the
    // unit's own choice.
    unit.SolarWanted = true;
    const UnitResults results = EvaluateUnit(unit, ResultDetail::ValuesOnly);
    // A failed evaluation ends here, so the code below may rely on results that hold at least some
    // values.
    if (!results.ok()) return ErrorReply(ResultsErrorText(results, decimalSeparator));
    Reply values = Reply::object();
    Reply fixed = Reply::object();
    Reply notes = Reply::object();
    for (int id = 0; id < kStandardCount; ++id) {
        if (!results.HasValue(id)) {
            // The key stays with null, so the page can tell a missing value from an unknown
            // standard. The same id then gets its text and its reason in the other two objects.
            values[kStandardNames[id]] = nullptr;
            fixed[kStandardNames[id]] = kNotComputableText;
            notes[kStandardNames[id]] = results.noValueReason[id];
            continue;
        }
        values[kStandardNames[id]] = results.uValue[id];
        fixed[kStandardNames[id]] = FixedDecimals(results.uValue[id], decimalSeparator);
    }
    Reply labels = Reply::array();
    for (const DisplayedStandard& shown : kDisplayedStandards) {
        labels.push_back(ResultLabelText(shown.prefix, results.uValue[shown.id], decimalSeparator));
    }
    Reply reply{{"values", values},
                {"fixed4", fixed},
                {"labels", labels},
                {"units", TextsInEachUnit(results, decimalSeparator)},
                {"clipboard", ClipboardText(DisplayedValues(results), decimalSeparator)},
                {"notation", Notation(reading.unit)}};
    // Left out when empty, so the presence of "notes" itself tells that some standard has no
    // value.
    if (!notes.empty()) reply["notes"] = notes;
    if (results.custom) {
        reply["custom"] = {{"value", *results.custom},
                           {"fixed4", FixedDecimals(*results.custom, decimalSeparator)}};
    } else if (!results.customNoValueReason.empty()) {
        reply["custom"] = {{"value", nullptr},
                           {"fixed4", kNotComputableText},
                           {"note", results.customNoValueReason}};
    }
    // Dereferenced without a check: this relies on SolarWanted having been set before EvaluateUnit
    // ran.
    reply["solar"] = SolarReply(*results.solar, decimalSeparator);
    // Uses the default factor of 1, so these values stay in the engine's own unit; the converted
    // texts are under "units".
    if (results.window) reply["window"] = WholeWindowReply(results, decimalSeparator);
    return ReplyText(reply);
}

std::string ConditionsReply() {
    // Every standard the six values are computed for, in their order, so that each printed
    // value has its conditions beside it.
    Reply conditions = Reply::array();
    for (int id = 0; id < kStandardCount; ++id) {
        const auto standard = static_cast<StandardId>(id);
        // Each id goes to exactly one of the two helpers, so the array has one object per
        // standard, at the index of its id.
        conditions.push_back(IsDetailedStandard(standard) ? DetailedConditions(standard)
                                                          : SimplifiedConditions(standard));
    }
    return ReplyText(conditions);
}
