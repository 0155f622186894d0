#include "web/design_replies.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "calc/condensation.h"
#include "calc/unit_evaluation.h"
#include "model/gas_filling.h"
#include "text/batch_line.h"
#include "text/json_unit_line.h"
#include "text/make_up_figures.h"
#include "text/make_up_output.h"
#include "text/notation_line.h"
#include "text/number_parse.h"
#include "text/refusal_text.h"
#include "text/result_output.h"
#include "text/u_value_unit.h"
#include "web/reply_text.h"

namespace {

// The gases the chart compares, each as a designer orders it.
struct ChartGas {
    const char* name;
    GasKind kind;
    double fractionPercent;
};
constexpr std::array<ChartGas, 3> kChartGases = {{
    {"air", Air, 100.0},
    {"argon", Argon, 90.0},
    {"krypton", Krypton, 90.0},
}};

// Every whole millimetre of the widths that units are built with.
constexpr int kChartNarrowestMm = 4;
constexpr int kChartWidestMm = 30;

constexpr double kHighestHumidityPercent = 100.0;

Reply GasSpaceTexts(const GasSpaceMakeUp& space, std::string_view separator) {
    return {{"rayleigh", RayleighText(space.rayleigh, separator)},
            {"nusselt", ThreeFigures(space.nusselt, separator)},
            {"convective", ThreeFigures(space.convective_W_per_m2K, separator)},
            {"radiative", ThreeFigures(space.radiative_W_per_m2K, separator)},
            {"resistance", ThreeFigures(space.resistance_m2K_per_W, separator)}};
}

// The figures of one detailed standard's make-up, each exactly as the readable block writes it.
Reply StandardTexts(const ResultMakeUp& makeUp, std::string_view separator, double humidity) {
    Reply surfaces = Reply::array();
    for (int s = 0; s < makeUp.surfaceCount; ++s) {
        surfaces.push_back(TemperatureText(makeUp.surfaceTemperature_C[s], separator));
    }
    Reply gaps = Reply::array();
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) {
        gaps.push_back(GasSpaceTexts(makeUp.gasSpaces[k], separator));
    }
    const double dewPoint = DewPoint_C(makeUp.indoorAir_C, humidity);
    return {
        {"standard", kStandardNames[makeUp.standard]},
        {"indoorAir", AirTemperatureText(makeUp.indoorAir_C, separator)},
        {"outdoorAir", AirTemperatureText(makeUp.outdoorAir_C, separator)},
        {"surfaces", surfaces},
        {"outdoorFilm", ThreeFigures(makeUp.outdoorFilm_W_per_m2K, separator)},
        {"indoorFilm", ThreeFigures(makeUp.indoorFilm_W_per_m2K, separator)},
        {"gaps", gaps},
        {"indoorGlass", TemperatureText(makeUp.IndoorGlass_C(), separator)},
        {"temperatureFactor", ThreeFigures(makeUp.temperatureFactor, separator)},
        {"condensationLimit", HumidityLimitText(makeUp.condensationFreeUpToRh_percent, separator)},
        {"dewPoint", TemperatureText(dewPoint, separator)},
        {"dewPoint_C", dewPoint},
        {"mists", humidity > makeUp.condensationFreeUpToRh_percent}};
}

int StandardNamed(std::string_view name) {
    for (int id = 0; id < kStandardCount; ++id) {
        if (name == kStandardNames[id]) return id;
    }
    return -1;
}

const ChartGas* ChartGasNamed(std::string_view name) {
    for (const ChartGas& gas : kChartGases) {
        if (name == gas.name) return &gas;
    }
    return nullptr;
}

}  // namespace

std::string MakeUpReply(std::string_view unitLine, std::string_view decimalSeparator,
                        std::string_view indoorHumidity) {
    const UnitReading reading = ReadJsonUnit(unitLine);
    if (!reading.ok()) return ErrorReply(reading.error);
    const std::optional<double> humidity = TryParseNumber(indoorHumidity, ".");
    if (!humidity || !(*humidity > 0.0 && *humidity <= kHighestHumidityPercent)) {
        return ErrorReply("indoor relative humidity must be above 0 and at most 100 %, got " +
                          std::string(indoorHumidity) + " %");
    }
    const UnitResults results = EvaluateUnit(reading.unit, ResultDetail::WithMakeUp);
    if (!results.ok()) return ErrorReply(ResultsErrorText(results, "."));
    Reply standards = Reply::array();
    for (const StandardId id : kEvaluationOrder) {
        // A unit a detailed standard has no gas properties for has no make-up by it.
        if (!IsDetailedStandard(id) || !results.HasValue(id)) continue;
        standards.push_back(StandardTexts((*results.makeUp)[id], decimalSeparator, *humidity));
    }
    return "{\"batch\":" + ResultJson(results, ".") + ",\"standards\":" + ReplyText(standards) +
           "}";
}

std::string GapWidthReply(std::string_view unitLine, std::string_view standard,
                          std::string_view gas) {
    const UnitReading reading = ReadJsonUnit(unitLine);
    if (!reading.ok()) return ErrorReply(reading.error);
    const int id = StandardNamed(standard);
    if (id < 0) return ErrorReply("unknown standard '" + std::string(standard) + "'");
    const ChartGas* chartGas = ChartGasNamed(gas);
    if (!chartGas) return ErrorReply("the chart has no gas '" + std::string(gas) + "'");
    if (reading.unit.PaneCount < 2) return ErrorReply("a single pane has no gas space");
    Reply widths = Reply::array();
    Reply uValues = Reply::array();
    GlazingUnit unit = reading.unit;
    for (int width = kChartNarrowestMm; width <= kChartWidestMm; ++width) {
        for (int k = 0; k + 1 < unit.PaneCount; ++k) {
            unit.GapWidth[k] = width;
            SetSingleGas(unit, k, chartGas->kind, chartGas->fractionPercent);
        }
        const std::optional<double> uValue = EvaluateStandard(unit, static_cast<StandardId>(id));
        widths.push_back(width);
        uValues.push_back(uValue ? Reply(*uValue) : Reply(nullptr));
    }
    return ReplyText(Reply{{"standard", kStandardNames[id]},
                           {"gas", chartGas->name},
                           {"fraction", chartGas->fractionPercent},
                           {"widths", widths},
                           {"u", uValues}});
}

std::string ComparisonCsvReply(std::string_view notationLines) {
    std::vector<std::string_view> notations;
    while (!notationLines.empty()) {
        const std::size_t end = notationLines.find('\n');
        notations.push_back(notationLines.substr(0, end));
        notationLines.remove_prefix(end == std::string_view::npos ? notationLines.size() : end + 1);
    }
    std::vector<UnitReading> readings;
    BatchLineSettings settings;
    settings.format = OutputFormat::Csv;
    settings.maxLineBytes = kMaxBatchLineBytes;
    settings.detail = true;
    for (const std::string_view notation : notations) {
        readings.push_back(ReadNotationLine(notation));
        // As the command line with --conditions: the Custom columns once any unit has its own.
        if (readings.back().ok() && readings.back().unit.Custom) settings.customColumns = true;
    }
    std::string csv =
        "notation," + CsvHeader(true, DetailPanes(settings), settings.customColumns) + "\n";
    for (std::size_t i = 0; i < notations.size(); ++i) {
        const std::uint64_t lineNumber = i + 1;
        InputLine line;
        if (readings[i].ok()) line.text = WriteJsonUnit(readings[i].unit);
        csv += CsvField(notations[i]) + "," +
               (readings[i].ok() ? EvaluateBatchLine(line, lineNumber, settings).text
                                 : BatchErrorCsv(lineNumber, readings[i].error,
                                                 DetailPanes(settings), settings.customColumns)) +
               "\n";
    }
    return ReplyText(Reply{{"csv", csv}});
}

std::string UValueUnitsReply() {
    Reply units = Reply::array();
    for (const UValueUnit& unit : kUValueUnits) {
        units.push_back({{"name", unit.name},
                         {"perWattPerSquareMetreKelvin", unit.perWattPerSquareMetreKelvin}});
    }
    return ReplyText(units);
}
