#include "text/notation/position_options.h"

#include <algorithm>
#include <array>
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
    const std::string refusal =
        std::string(kConditionsOption) + " " + QuotedText(text) + " is not " + kConditionsForm;
    const std::vector<std::string_view> parts = SplitAt(text, ',');
    if (parts.size() != kConditionValues) return refusal;
    double* const targets[kConditionValues] = {
        &conditions.IndoorTemperature, &conditions.OutdoorTemperature,
        &conditions.IndoorConvectiveCoefficient, &conditions.OutdoorConvectiveCoefficient,
        &conditions.RoomEmissivity};
    constexpr std::size_t kIndoorCoefficient = 2;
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
               "PVB=0.20)";
    }
    if (given[kind]) {
        return std::string(kInterlayerOption) + " " + kInterlayerNames[kind] + " is given twice";
    }
    given[kind] = true;
    of[kind] = *value;
    return {};
}

std::string Number(double value) {
    return ShortestNumberText(value);
}

}  // namespace

std::string ReadPositionOptions(const PositionOptions& options, PositionAndConditions& position) {
    if (options.tilt) {
        const std::optional<double> tilt = TryParseNumber(*options.tilt, kFullStop);
        if (!tilt) {
            return std::string(kTiltOption) + " " + QuotedText(*options.tilt) +
                   " is not a number of degrees from horizontal (e.g. --tilt 20)";
        }
        position.tiltDegrees = *tilt;
    }
    if (options.indoorFilm) {
        if (*options.indoorFilm == kStandardFilm) {
            position.indoorFilm = IndoorFilm::Standard;
        } else if (*options.indoorFilm == kComputedFilm) {
            position.indoorFilm = IndoorFilm::Computed;
        } else {
            return std::string(kIndoorFilmOption) + " must be standard or computed, got " +
                   QuotedText(*options.indoorFilm);
        }
    }
    if (options.conditions) {
        CustomConditions conditions;
        const std::string error = ReadConditions(*options.conditions, conditions);
        if (!error.empty()) return error;
        position.conditions = conditions;
    }
    std::array<bool, kInterlayerKindCount> given{};
    for (const std::string& interlayer : options.interlayers) {
        const std::string error =
            ReadInterlayer(interlayer, position.interlayerConductivity, given);
        if (!error.empty()) return error;
    }
    return ReadWindowOptions(options.window, position.window);
}

PositionOptions WritePositionOptions(const GlazingUnit& unit) {
    PositionOptions options;
    if (unit.Tilt != kVerticalTilt) options.tilt = Number(unit.Tilt);
    if (unit.IndoorFilmMode == IndoorFilm::Computed) options.indoorFilm = kComputedFilm;
    if (unit.Custom) {
        const CustomConditions& c = *unit.Custom;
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
    return options;
}
