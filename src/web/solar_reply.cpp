/*
 * Turns solar results that are already computed into JSON, for a glazing unit or a whole window.
 * Figures collects each figure under one name in parallel lists: the number, its text with the
 * given separator, and the reason when it has no value. The reply functions then assemble these
 * lists; the unit's reply adds figures for each pane and a note on their source.
 */
#include "web/solar_reply.h"

#include <cmath>
#include <optional>

#include "model/vocabulary.h"
#include "text/outputs/result_output.h"
#include "text/outputs/result_texts.h"
#include "text/outputs/solar_output.h"

namespace {

// One figure of each of the three keyed lists.
struct Figures {
    explicit Figures(std::string_view decimalSeparator) : separator(decimalSeparator) {}

    // Only a view is kept, so the caller's separator must outlive this object.
    std::string_view separator;
    // Started as objects so that a list without entries is written as {} rather than null.
    Reply values = Reply::object();
    Reply fixed = Reply::object();
    Reply notes = Reply::object();

    // JSON has no infinity or NaN, so such a value is treated like a missing one: null among the
    // values and kNotComputableText among the texts. A note is added only when a reason is given.
    void Add(const char* name, std::optional<double> value, const std::string& reason) {
        if (value && std::isfinite(*value)) {
            values[name] = *value;
            fixed[name] = FixedDecimals(*value, separator);
            return;
        }
        values[name] = nullptr;
        fixed[name] = kNotComputableText;
        if (!reason.empty()) notes[name] = reason;
    }
};

// Absorptances are present for the whole unit or not at all, so one missing set leaves every pane
// without a value.
std::optional<double> PaneAbsorptance(const UnitOpticsFigures& optics, int pane) {
    if (!optics.absorptance) return std::nullopt;
    return (*optics.absorptance)[pane];
}

}  // namespace

Reply SolarReply(const SolarResults& solar, std::string_view decimalSeparator) {
    const UnitOpticsFigures& optics = solar.optics;
    Figures results(decimalSeparator);
    for (int rating = 0; rating < kSolarRatingCount; ++rating) {
        results.Add(kSolarRatingNames[rating], solar.value[rating], solar.noValueReason[rating]);
    }
    results.Add(kShadingCoefficientName, solar.shadingCoefficient, solar.shadingNoValueReason);
    // The order must follow kUnitOpticsMemberNames, since the loop below pairs names and values by
    // position and stops before AbsorptanceMember.
    const std::optional<double> single[] = {
        optics.lightTransmittance, optics.lightReflectance, optics.lightReflectanceIndoor,
        optics.solarTransmittance, optics.solarReflectance, optics.solarReflectanceIndoor};
    Figures unit(decimalSeparator);
    for (int member = 0; member < AbsorptanceMember; ++member) {
        unit.Add(kUnitOpticsMemberNames[member], single[member], optics.missingPaneData);
    }
    Reply absorptance = Reply::array();
    Reply absorptanceFixed = Reply::array();
    Reply builtIn = Reply::array();
    for (int p = 0; p < optics.paneCount; ++p) {
        const std::optional<double> a = PaneAbsorptance(optics, p);
        absorptance.push_back(a ? Reply(*a) : Reply(nullptr));
        absorptanceFixed.push_back(a ? FixedDecimals(*a, decimalSeparator) : kNotComputableText);
        builtIn.push_back(optics.builtInClearFloat[p]);
    }
    const char* absorptanceName = kUnitOpticsMemberNames[AbsorptanceMember];
    // Set directly because Add takes a single figure, while this member holds one entry per pane.
    unit.values[absorptanceName] = absorptance;
    unit.fixed[absorptanceName] = absorptanceFixed;
    // The notes gathered in `unit` are not sent: they would repeat the same missingPaneData under
    // each member's name, so it goes out once as "optics".
    Reply notes = results.notes;
    if (!optics.missingPaneData.empty()) notes["optics"] = optics.missingPaneData;
    return {{"values", results.values},
            {"fixed4", results.fixed},
            {"optics", unit.values},
            {"optics_fixed4", unit.fixed},
            {"notes", notes},
            {"built_in_clear_float", builtIn},
            {"source", SolarSourceNote(solar)}};
}

Reply WholeWindowSolarReply(const WholeWindowSolar& solar, std::string_view decimalSeparator) {
    Figures window(decimalSeparator);
    window.Add(kUnitOpticsMemberNames[LightTransmittanceMember], solar.lightTransmittance,
               solar.lightReason);
    // Uses the same name tables as SolarReply, so a figure has the same key for the window as for
    // the unit.
    window.Add(kSolarRatingNames[GJgjT151], solar.solarFactor, solar.solarFactorReason);
    return {{"values", window.values}, {"fixed4", window.fixed}, {"notes", window.notes}};
}
