/*
 * Turns a unit's whole-window results into the page's JSON: U-values scaled by the caller's
 * factor, their texts, labels, geometry, and reasons for missing values. The caller must have
 * checked that results.window is set.
 */
#include "web/window_reply.h"

#include <cmath>

#include "text/outputs/result_output.h"
#include "text/outputs/result_texts.h"
#include "text/outputs/whole_window_output.h"
#include "web/solar_reply.h"

Reply WholeWindowReply(const UnitResults& results, std::string_view decimalSeparator,
                       double perWattPerSquareMetreKelvin) {
    // A copy, since the scaling below works in place and TextsInEachUnit calls this repeatedly
    // with the same results.
    WholeWindowResults window = *results.window;
    // Scaling keeps a non-finite value non-finite, so the test for a missing value still works
    // afterwards.
    for (double& u : window.u) u *= perWattPerSquareMetreKelvin;
    const WindowGeometry& g = window.geometry;
    Reply values = Reply::object();
    Reply fixed = Reply::object();
    Reply notes = Reply::object();
    for (std::size_t i = 0; i < kWholeWindowMethods.size(); ++i) {
        const WholeWindowMethod& method = kWholeWindowMethods[i];
        // The methods and window.u share one index. A missing value is explained by the reason of
        // the standard that the method takes its glazing from.
        if (std::isfinite(window.u[i])) {
            values[method.name] = window.u[i];
            fixed[method.name] = FixedDecimals(window.u[i], decimalSeparator);
        } else {
            values[method.name] = nullptr;
            fixed[method.name] = kNotComputableText;
            notes[method.name] = results.noValueReason[method.glazing];
        }
    }
    Reply reply{{"glass_area_m2", g.glassArea_m2},
                {"frame_area_m2", g.frameArea_m2},
                {"glass_perimeter_m", g.glassPerimeter_m},
                {"frame_fraction", g.frameFraction},
                {"field_width_mm", g.fieldWidthMm},
                {"field_height_mm", g.fieldHeightMm},
                {"values", values},
                {"fixed4", fixed},
                {"labels", WholeWindowLabels(window, decimalSeparator)}};
    if (!notes.empty()) reply["notes"] = notes;
    if (window.solar) reply["solar"] = WholeWindowSolarReply(*window.solar, decimalSeparator);
    return reply;
}
