#include "web/design_replies.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "calc/condensation.h"
#include "calc/unit_evaluation.h"
#include "model/gas_filling.h"
#include "model/vocabulary.h"
#include "text/batch/batch_line.h"
#include "text/batch/json_unit_line.h"
#include "text/checks/refusal_text.h"
#include "text/notation/notation_line.h"
#include "text/numbers/number_parse.h"
#include "text/outputs/make_up_figures.h"
#include "text/outputs/make_up_output.h"
#include "text/outputs/result_output.h"
#include "text/outputs/spreadsheet_csv.h"
#include "text/outputs/u_value_unit.h"
#include "web/reply_text.h"

namespace {

// The chart's widths in hundredths of a millimetre, so that every width is an exact step: first
// every whole millimetre of the widths units are built with, then tenths around each dip of
// those samples, then hundredths around the lowest tenth. The sloped-glazing law turns sharply
// where convection sets in, between two whole millimetres.
constexpr int kChartNarrowestHundredths = 400;
constexpr int kChartWidestHundredths = 3000;
constexpr int kWholeMmStep = 100;
constexpr int kTenthStep = 10;
constexpr int kHundredthStep = 1;
constexpr double kHundredthsPerMm = 100.0;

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
    const std::array<std::string, 2> glassAndDewPoint =
        DistinctTemperatureTexts(makeUp.IndoorGlass_C(), dewPoint, separator);
    return {
        {"standard", makeUp.Name()},
        {"indoor_air", AirTemperatureText(makeUp.indoorAir_C, separator)},
        {"outdoor_air", AirTemperatureText(makeUp.outdoorAir_C, separator)},
        {"surfaces", surfaces},
        {"outdoor_film", ThreeFigures(makeUp.outdoorFilm_W_per_m2K, separator)},
        {"indoor_film", ThreeFigures(makeUp.indoorFilm_W_per_m2K, separator)},
        {"gaps", gaps},
        {"indoor_glass", TemperatureText(makeUp.IndoorGlass_C(), separator)},
        {"temperature_factor", ThreeFigures(makeUp.temperatureFactor, separator)},
        {"condensation_limit", HumidityLimitText(makeUp.condensationFreeUpToRh_percent, separator)},
        {"dew_point", TemperatureText(dewPoint, separator)},
        {"dew_point_C", dewPoint},
        // The note compares the two, so it writes them with the digits that tell them apart.
        {"note_indoor_glass", glassAndDewPoint[0]},
        {"note_dew_point", glassAndDewPoint[1]},
        {"mists", humidity > makeUp.condensationFreeUpToRh_percent}};
}

int StandardNamed(std::string_view name) {
    for (int id = 0; id < kStandardCount; ++id) {
        if (name == kStandardNames[id]) return id;
    }
    return -1;
}

// U of the chart's standard (or of the unit's own conditions, `id` below 0) for every gas space
// at each of the widths, as the batch gives it for that unit; empty where there is no value. The
// widths of one round are evaluated together, their sweeps interleaved as a batch's.
std::vector<std::optional<double>> ChartValues(const GlazingUnit& unit, int id, const ChartGas& gas,
                                               const std::vector<int>& hundredths) {
    std::vector<GlazingUnit> units(hundredths.size(), unit);
    for (std::size_t i = 0; i < units.size(); ++i) {
        for (int k = 0; k + 1 < unit.PaneCount; ++k) {
            units[i].GapWidth[k] = hundredths[i] / kHundredthsPerMm;
            SetSingleGas(units[i], k, gas.kind, gas.fractionPercent);
        }
    }
    std::vector<std::optional<double>> values(units.size());
    if (id >= 0) {
        EvaluateStandardOfUnits(units, static_cast<StandardId>(id), values);
        return values;
    }
    std::vector<UnitResults> results(units.size());
    EvaluateUnits(units, results);
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].ok()) values[i] = results[i].custom;
    }
    return values;
}

// The curve's samples by width, with more of them where its lowest point is.
using Curve = std::map<int, std::optional<double>>;

bool Lower(const std::optional<double>& a, const std::optional<double>& b) {
    return a && (!b || *a < *b);
}

using CurveValues = std::function<std::vector<std::optional<double>>(const std::vector<int>&)>;

void Sample(Curve& curve, int from, int to, int step, const CurveValues& values) {
    std::vector<int> widths;
    for (int h = std::max(from, kChartNarrowestHundredths);
         h <= std::min(to, kChartWidestHundredths); h += step) {
        if (!curve.contains(h)) widths.push_back(h);
    }
    const std::vector<std::optional<double>> sampled = values(widths);
    for (std::size_t i = 0; i < widths.size(); ++i) curve.emplace(widths[i], sampled[i]);
}

// The narrowest of the lowest values from `from` to `to`; curve.end() when there is none.
Curve::const_iterator Lowest(const Curve& curve, int from = kChartNarrowestHundredths,
                             int to = kChartWidestHundredths) {
    auto lowest = curve.end();
    for (auto at = curve.lower_bound(from); at != curve.upper_bound(to); ++at) {
        if (Lower(at->second, lowest == curve.end() ? std::nullopt : lowest->second)) lowest = at;
    }
    return lowest;
}

Curve RefinedCurve(const CurveValues& values) {
    Curve curve;
    Sample(curve, kChartNarrowestHundredths, kChartWidestHundredths, kWholeMmStep, values);
    // Every dip of the whole millimetres (a sample no higher than its neighbours), to the tenth
    // and then to the hundredth of a millimetre: the lowest of them all may be any one.
    std::vector<int> dips;
    for (auto at = curve.begin(); at != curve.end(); ++at) {
        if (!at->second) continue;
        const auto next = std::next(at);
        const bool belowPrevious = at == curve.begin() || !Lower(std::prev(at)->second, at->second);
        const bool belowNext = next == curve.end() || !Lower(next->second, at->second);
        if (belowPrevious && belowNext) dips.push_back(at->first);
    }
    for (const int dip : dips) {
        Sample(curve, dip - kWholeMmStep, dip + kWholeMmStep, kTenthStep, values);
        const int tenth = Lowest(curve, dip - kWholeMmStep, dip + kWholeMmStep)->first;
        Sample(curve, tenth - kTenthStep, tenth + kTenthStep, kHundredthStep, values);
    }
    return curve;
}

const ChartGas* ChartGasNamed(std::string_view name) {
    for (const ChartGas& gas : kChartGases) {
        if (name == GasName(gas.kind)) return &gas;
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
    if (results.customMakeUp) {
        standards.push_back(StandardTexts(*results.customMakeUp, decimalSeparator, *humidity));
    }
    return "{\"batch\":" + ResultJson(results, ".") + ",\"standards\":" + ReplyText(standards) +
           "}";
}

std::string GapWidthReply(std::string_view unitLine, std::string_view standard,
                          std::string_view gas) {
    const UnitReading reading = ReadJsonUnit(unitLine);
    if (!reading.ok()) return ErrorReply(reading.error);
    const bool custom = standard == kCustomResultName;
    const int id = custom ? -1 : StandardNamed(standard);
    if (!custom && id < 0) return ErrorReply("unknown standard '" + std::string(standard) + "'");
    if (custom && !reading.unit.Custom) return ErrorReply("the unit has no conditions of its own");
    const ChartGas* chartGas = ChartGasNamed(gas);
    if (!chartGas) return ErrorReply("the chart has no gas '" + std::string(gas) + "'");
    if (reading.unit.PaneCount < 2) return ErrorReply("a single pane has no gas space");
    const Curve curve = RefinedCurve([&](const std::vector<int>& hundredths) {
        return ChartValues(reading.unit, id, *chartGas, hundredths);
    });
    Reply widths = Reply::array();
    Reply uValues = Reply::array();
    for (const auto& [hundredths, uValue] : curve) {
        widths.push_back(hundredths / kHundredthsPerMm);
        uValues.push_back(uValue ? Reply(*uValue) : Reply(nullptr));
    }
    Reply lowest = nullptr;
    if (const auto at = Lowest(curve); at != curve.end()) {
        lowest = {{"width", at->first / kHundredthsPerMm}, {"u", *at->second}};
    }
    return ReplyText(Reply{{"standard", custom ? kCustomResultName : kStandardNames[id]},
                           {"gas", GasName(chartGas->kind)},
                           {"fraction", chartGas->fractionPercent},
                           {"widths", widths},
                           {"u", uValues},
                           {"lowest", lowest}});
}

namespace {

// One kept row: its notation and the indoor humidity it was kept at, as the page typed it.
struct KeptRow {
    std::string_view notation;
    std::string_view humidity;
};

// The comparison's CSV with its labels written with `decimalSeparator`.
std::string ComparisonCsv(const std::vector<KeptRow>& rows,
                          const std::vector<UnitReading>& readings, BatchLineSettings settings,
                          std::string_view decimalSeparator) {
    settings.decimalSeparator = std::string(decimalSeparator);
    std::string csv = "notation,indoor_rh_percent," +
                      CsvHeader(true, DetailPanes(settings), settings.customColumns,
                                settings.windowColumns, settings.solarColumns) +
                      "\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::uint64_t lineNumber = i + 1;
        InputLine line;
        if (readings[i].ok()) line.text = WriteJsonUnit(readings[i].unit);
        csv += CsvField(rows[i].notation) + "," + CsvField(rows[i].humidity) + "," +
               (readings[i].ok() ? EvaluateBatchLine(line, lineNumber, settings).text
                                 : BatchErrorCsv(lineNumber, readings[i].error,
                                                 DetailPanes(settings), settings.customColumns,
                                                 settings.windowColumns, settings.solarColumns)) +
               "\n";
    }
    return csv;
}

}  // namespace

std::string ComparisonCsvReply(std::string_view keptLines) {
    std::vector<KeptRow> rows;
    while (!keptLines.empty()) {
        const std::size_t end = keptLines.find('\n');
        const std::string_view kept = keptLines.substr(0, end);
        const std::size_t tab = kept.find('\t');
        rows.push_back(tab == std::string_view::npos
                           ? KeptRow{kept, {}}
                           : KeptRow{kept.substr(0, tab), kept.substr(tab + 1)});
        keptLines.remove_prefix(end == std::string_view::npos ? keptLines.size() : end + 1);
    }
    std::vector<UnitReading> readings;
    BatchLineSettings settings;
    settings.format = OutputFormat::Csv;
    settings.maxLineBytes = kMaxBatchLineBytes;
    settings.detail = true;
    // The page computes the solar figures of every unit, as the command line with --solar.
    settings.solarColumns = true;
    for (const KeptRow& row : rows) {
        readings.push_back(ReadNotationLine(row.notation));
        readings.back().unit.SolarWanted = true;
        // As the command line with --conditions: the Custom columns once any unit has its own.
        if (readings.back().ok() && readings.back().unit.Custom) settings.customColumns = true;
        if (readings.back().ok() && readings.back().unit.Window) settings.windowColumns = true;
    }
    // The spreadsheet's labels as its figures, with a decimal comma: "K = 1,65".
    return ReplyText(Reply{
        {"csv", ComparisonCsv(rows, readings, settings, ".")},
        {"decimal_comma_csv", DecimalCommaCsv(ComparisonCsv(rows, readings, settings, ","))}});
}

std::string UValueUnitsReply() {
    Reply units = Reply::array();
    for (const UValueUnit& unit : kUValueUnits) {
        units.push_back({{"name", unit.name}, {"per_W_m2K", unit.perWattPerSquareMetreKelvin}});
    }
    return ReplyText(units);
}
