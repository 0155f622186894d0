/*
 * Translates between the typed option texts and the position, conditions, interlayer, solar and
 * window data of a unit. ReadPositionOptions takes the options in a fixed order, hands the longer
 * ones to helpers and stops at the first message that is not empty; an empty string means success.
 * It writes into the caller's structure as it goes, so after a refusal the options read before it
 * are already stored there. WritePositionOptions goes the other way and leaves out a vertical
 * tilt, a standard indoor film and typical interlayers.
 */
#include "text/notation/position_options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/vocabulary.h"
#include "text/checks/quoted_text.h"
#include "text/notation/equals_ignoring_case.h"
#include "text/notation/split_text.h"
#include "text/numbers/number_parse.h"
#include "text/numbers/shortest_number.h"

namespace {

constexpr std::string_view kFullStop = ".";

constexpr std::string_view kStandardFilm = "standard";
constexpr std::string_view kComputedFilm = "computed";
constexpr std::size_t kConditionValues = 5;
constexpr const char* kConditionsForm =
    "INDOOR_C,OUTDOOR_C,INDOOR_H|computed,OUTDOOR_H,ROOM_EMISSIVITY (e.g. --conditions "
    "20,-10,3.6,20,0.9)";

std::string ReadConditions(std::string_view text, CustomConditions& conditions) {
    // Built before parsing because a wrong count and an unreadable number are refused with the
    // same text.
    const std::string refusal =
        std::string(kConditionsOption) + " " + QuotedText(text) + " is not " + kConditionsForm +
        " (" + std::string(kConditionsOption) + " " + QuotedText(text) +
        " 须为室内气温、室外气温、室内对流换热系数或 computed、室外对流换热系数、室内环境发射率，"
        "例如 20,-10,3.6,20,0.9)";
    // SplitAt keeps empty parts, so a value left blank still holds its place and the later ones do
    // not move up.
    const std::vector<std::string_view> parts = SplitAt(text, ',');
    if (parts.size() != kConditionValues) return refusal;
    // Listed in the order of the typed values, so that value i goes to target i: in
    // "20,-10,3.6,20,0.9" the 3.6 at index 2 is the indoor convective coefficient.
    double* const targets[kConditionValues] = {
        &conditions.IndoorTemperature, &conditions.OutdoorTemperature,
        &conditions.IndoorConvectiveCoefficient, &conditions.OutdoorConvectiveCoefficient,
        &conditions.RoomEmissivity};
    constexpr std::size_t kIndoorCoefficient = 2;
    // Standard holds unless the third value is the word "computed", in which case the coefficient
    // keeps the value it came with.
    conditions.IndoorConvection = IndoorFilm::Standard;
    for (std::size_t i = 0; i < kConditionValues; ++i) {
        if (i == kIndoorCoefficient && parts[i] == kComputedFilm) {
            conditions.IndoorConvection = IndoorFilm::Computed;
            continue;
        }
        const std::optional<double> value = TryParseNumber(parts[i], kFullStop);
        if (!value) return refusal;
        *targets[i] = *value;
    }
    return {};
}

// "PVB=0.20": the kind by name in either case, and its conductivity.
std::string ReadInterlayer(std::string_view text, std::array<double, kInterlayerKindCount>& of,
                           std::array<bool, kInterlayerKindCount>& given) {
    const std::size_t equals = text.find('=');
    // Without "=" the name is empty and no number is read, which ends in the same refusal as an
    // unknown kind.
    const std::string_view name = text.substr(0, equals == std::string_view::npos ? 0 : equals);
    int kind = 0;
    while (kind < kInterlayerKindCount && !EqualsIgnoringCase(name, kInterlayerNames[kind])) {
        ++kind;
    }
    const std::optional<double> value =
        equals == std::string_view::npos || kind == kInterlayerKindCount
            ? std::nullopt
            : TryParseNumber(text.substr(equals + 1), kFullStop);
    if (!value) {
        return std::string(kInterlayerOption) + " " + QuotedText(text) +
               " is not KIND=CONDUCTIVITY with KIND PVB, SGP or EVA (e.g. --interlayer "
               "PVB=0.20) (" +
               std::string(kInterlayerOption) + " " + QuotedText(text) +
               " 须为“胶片=导热系数”，胶片为 PVB、SGP 或 EVA，例如 PVB=0.20)";
    }
    // A value was read only if the kind was found, so kind is a valid index from here on. The flag
    // is needed because the stored conductivity cannot tell a typed value from one that was there
    // before.
    if (given[kind]) {
        return std::string(kInterlayerOption) + " " + kInterlayerNames[kind] +
               " is given twice (胶片 " + kInterlayerNames[kind] + " 的导热系数给了两次)";
    }
    given[kind] = true;
    of[kind] = *value;
    return {};
}

std::string Number(double value) {
    return ShortestNumberText(value);
}

// Splits at commas and gives up on the first part that is not a number, so a result holds as many
// values as there are parts, never fewer than one.
std::optional<std::vector<double>> Numbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string_view part : SplitAt(text, ',')) {
        const std::optional<double> value = TryParseNumber(part, kFullStop);
        if (!value) return std::nullopt;
        numbers.push_back(*value);
    }
    return numbers;
}

// "1=0.42,0.33,0.28,0.70,0.06,0.05": the pane from 1 and its six values.
std::string ReadPaneOptics(std::string_view text, SolarRequest& request) {
    const std::size_t equals = text.find('=');
    const std::optional<double> pane = equals == std::string_view::npos
                                           ? std::nullopt
                                           : TryParseNumber(text.substr(0, equals), kFullStop);
    const std::optional<std::vector<double>> values =
        equals == std::string_view::npos ? std::nullopt : Numbers(text.substr(equals + 1));
    // The tests run in this order because the pane may be looked at only once it is known to
    // exist. Comparing with the floor turns away 1.5, and the range check ahead of the cast keeps
    // the index from 0 to kMaxPanes - 1.
    if (!pane || *pane != std::floor(*pane) || *pane < 1 || *pane > kMaxPanes || !values ||
        values->size() != 6) {
        return std::string(kOpticsOption) + " " + QuotedText(text) +
               " is not P=TAU_E,RHO_E,RHO_E_BACK,TAU_V,RHO_V,RHO_V_BACK, all six values of pane "
               "P from 1 (e.g. --optics 1=0.42,0.33,0.28,0.70,0.06,0.05)";
    }
    const std::vector<double>& v = *values;
    // Pane 1 is stored as index 0, and the six values go in by position, so their order must match
    // the fields of PaneOptics.
    request.paneOptics.push_back(
        {static_cast<int>(*pane) - 1, PaneOptics{v[0], v[1], v[2], v[3], v[4], v[5]}});
    return {};
}

std::string ReadSolarOptions(const SolarOptions& options, SolarRequest& request) {
    if (options.solar) request.wanted = true;
    // Typed pane data replace the whole list already in the request; without any, that list stays.
    if (!options.optics.empty()) request.paneOptics.clear();
    for (const std::string& optics : options.optics) {
        std::string error = ReadPaneOptics(optics, request);
        if (!error.empty()) return error;
    }
    if (options.unitOptics) {
        request.unitOptics = Numbers(*options.unitOptics);
        // One transmittance and at least one absorptance are needed; "0.38,0.31,0.04" gives three
        // numbers, for a unit of two panes. The unit's pane count is not known here, so the two
        // are not compared.
        if (!request.unitOptics || request.unitOptics->size() < 2) {
            return std::string(kUnitOpticsOption) + " " + QuotedText(*options.unitOptics) +
                   " is not TAU_E,A1,...,AN, the unit's solar transmittance and each pane's "
                   "absorptance from outdoors (e.g. --unit-optics 0.38,0.31,0.04)";
        }
    }
    if (options.frameAbsorptance) {
        request.frameAbsorptance = TryParseNumber(*options.frameAbsorptance, kFullStop);
        if (!request.frameAbsorptance) {
            return std::string(kFrameAbsorptanceOption) + " " +
                   QuotedText(*options.frameAbsorptance) +
                   " is not the frame's solar absorptance, 0 to 1 (e.g. --frame-absorptance 0.5)";
        }
    }
    return {};
}

}  // namespace

std::string ReadPositionOptions(const PositionOptions& options, PositionAndConditions& position) {
    if (options.tilt) {
        const std::optional<double> tilt = TryParseNumber(*options.tilt, kFullStop);
        if (!tilt) {
            return std::string(kTiltOption) + " " + QuotedText(*options.tilt) +
                   " is not a number of degrees from horizontal (e.g. --tilt 20) (" +
                   std::string(kTiltOption) + " " + QuotedText(*options.tilt) +
                   " 不是与水平面夹角的度数，例如 --tilt 20)";
        }
        position.tiltDegrees = *tilt;
    }
    if (options.indoorFilm) {
        // The modes are compared exactly, so "Computed" with a capital is refused.
        if (*options.indoorFilm == kStandardFilm) {
            position.indoorFilm = IndoorFilm::Standard;
        } else if (*options.indoorFilm == kComputedFilm) {
            position.indoorFilm = IndoorFilm::Computed;
        } else {
            return std::string(kIndoorFilmOption) + " must be standard or computed, got " +
                   QuotedText(*options.indoorFilm) + " (" + std::string(kIndoorFilmOption) +
                   " 须为 standard 或 computed，输入为 " + QuotedText(*options.indoorFilm) + ")";
        }
    }
    if (options.conditions) {
        // Read into a fresh object and stored only once complete, so a refusal does not leave half
        // of the conditions behind.
        CustomConditions conditions;
        const std::string error = ReadConditions(*options.conditions, conditions);
        if (!error.empty()) return error;
        position.conditions = conditions;
    }
    // Shared by all interlayers of one call, so "PVB=0.20" followed by "pvb=0.25" is refused as a
    // duplicate.
    std::array<bool, kInterlayerKindCount> given{};
    for (const std::string& interlayer : options.interlayers) {
        const std::string error =
            ReadInterlayer(interlayer, position.interlayerConductivity, given);
        if (!error.empty()) return error;
    }
    std::string error = ReadSolarOptions(options.solar, position.solar);
    if (!error.empty()) return error;
    return ReadWindowOptions(options.window, position.window);
}

PositionOptions WritePositionOptions(const GlazingUnit& unit) {
    PositionOptions options;
    if (unit.Tilt != kVerticalTilt) options.tilt = Number(unit.Tilt);
    if (unit.IndoorFilmMode == IndoorFilm::Computed) options.indoorFilm = kComputedFilm;
    if (unit.Custom) {
        const CustomConditions& c = *unit.Custom;
        // The word takes the place of the coefficient, so five values are written in either case,
        // as ReadConditions expects.
        const std::string indoor = c.IndoorConvection == IndoorFilm::Computed
                                       ? std::string(kComputedFilm)
                                       : Number(c.IndoorConvectiveCoefficient);
        options.conditions = Number(c.IndoorTemperature) + "," + Number(c.OutdoorTemperature) +
                             "," + indoor + "," + Number(c.OutdoorConvectiveCoefficient) + "," +
                             Number(c.RoomEmissivity);
    }
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        const double conductivity = unit.InterlayerConductivity[kind];
        if (conductivity == kTypicalInterlayerConductivity_W_per_mK[kind]) continue;
        options.interlayers.push_back(std::string(kInterlayerNames[kind]) + "=" +
                                      Number(conductivity));
    }
    options.window = WriteWindowOptions(unit.Window);
    // Panes without data are passed over but the number still comes from p, so data on the second
    // pane alone are written with "2=".
    for (int p = 0; p < unit.PaneCount; ++p) {
        if (!unit.PaneOpticalData[p]) continue;
        const PaneOptics& o = *unit.PaneOpticalData[p];
        options.solar.optics.push_back(
            std::to_string(p + 1) + "=" + Number(o.solarTransmittance) + "," +
            Number(o.solarReflectance) + "," + Number(o.solarReflectanceBack) + "," +
            Number(o.lightTransmittance) + "," + Number(o.lightReflectance) + "," +
            Number(o.lightReflectanceBack));
    }
    // The transmittance comes first and then one absorptance per pane, the order in which
    // --unit-optics is read: two panes give three numbers.
    if (unit.MakerSolarFigures) {
        std::string figures = Number(unit.MakerSolarFigures->solarTransmittance);
        for (int p = 0; p < unit.PaneCount; ++p) {
            figures += "," + Number(unit.MakerSolarFigures->absorptance[p]);
        }
        options.solar.unitOptics = figures;
    }
    // The frame's absorptance is kept with the window, so without a window there is none to write.
    if (unit.Window && unit.Window->frameSolarAbsorptance) {
        options.solar.frameAbsorptance = Number(*unit.Window->frameSolarAbsorptance);
    }
    // Data of their own ask for the figures already.
    options.solar.solar = unit.SolarWanted && options.solar.optics.empty() &&
                          !options.solar.unitOptics && !options.solar.frameAbsorptance;
    return options;
}
