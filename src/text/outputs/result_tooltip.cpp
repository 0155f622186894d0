/*
 * Builds the multi-line tooltip of one result from its make-up. ResultTooltip picks one of two
 * layouts by whether the make-up is detailed. Both layouts share GasSpaceLine and IterationLine,
 * which start with a line feed so that they can be appended to the text before them. Figures
 * carries the decimal separator through the helpers.
 */
#include "text/outputs/result_tooltip.h"

#include "text/outputs/make_up_figures.h"

namespace {

constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kConductanceUnit = " W/(m²·K)";

// A typographic minus, as a reader expects it in running text.
std::string Signed(std::string text) {
    // The hyphen takes one byte and the typographic minus three in UTF-8, so the text grows; the
    // digits after the sign stay as they are.
    if (!text.empty() && text.front() == '-') text.replace(0, 1, kMinusSign);
    return text;
}

// Holds a view of the separator and no copy, so an instance must not outlive the text behind it;
// ResultTooltip makes one per call.
struct Figures {
    std::string_view separator;

    std::string Temperature(double celsius) const {
        return Signed(TemperatureText(celsius, separator)) + " °C";
    }
    std::string Air(double celsius) const {
        return Signed(AirTemperatureText(celsius, separator)) + " °C";
    }
    std::string Three(double value) const { return ThreeFigures(value, separator); }
};

std::string GasSpaceLine(const ResultMakeUp& makeUp, int k, const Figures& f) {
    const GasSpaceMakeUp& space = makeUp.gasSpaces[k];
    const std::string number = std::to_string(k + 1);
    std::string line = "\nGas space " + number + " 气体间层 " + number + ": ";
    if (makeUp.Detailed()) line += "Ra " + RayleighText(space.rayleigh, f.separator) + ", ";
    // The convective figure is labelled h in a detailed result and hg in a simplified one, which
    // also has no Ra in front.
    line += "Nu " + f.Three(space.nusselt) + (makeUp.Detailed() ? ", h " : ", hg ") +
            f.Three(space.convective_W_per_m2K) + ", hr " + f.Three(space.radiative_W_per_m2K) +
            std::string(kConductanceUnit) + ", R " + f.Three(space.resistance_m2K_per_W) +
            " m²·K/W";
    return line;
}

std::string IterationLine(int count, bool detailed) {
    const std::string number = std::to_string(count);
    const char* english =
        detailed ? (count == 1 ? " sweep" : " sweeps") : (count == 1 ? " pass" : " passes");
    return "\n" + number + english + ", 迭代 " + number + " 次";
}

std::string DetailedTooltip(const ResultMakeUp& makeUp, const Figures& f) {
    const std::string glass = f.Temperature(makeUp.IndoorGlass_C());
    const std::string inside = f.Air(makeUp.indoorAir_C);
    const std::string outside = f.Air(makeUp.outdoorAir_C);
    const std::string humidity =
        HumidityLimitText(makeUp.condensationFreeUpToRh_percent, f.separator);
    std::string text = "Indoor glass " + glass + " at " + inside + " inside, " + outside +
                       " outside; no condensation up to " + humidity + " % RH";
    // The Chinese line reuses the strings formatted above, so both languages show identical
    // figures.
    text += "\n室内侧玻璃 " + glass + "（室内 " + inside + "，室外 " + outside + "），相对湿度 " +
            humidity + " % 以下不结露";
    text += "\nTemperature factor 温度因子 " + f.Three(makeUp.temperatureFactor);
    text += "\nSurfaces from outdoors 各表面温度（由室外起）:";
    for (int s = 0; s < makeUp.surfaceCount; ++s) {
        text += " " + f.Temperature(makeUp.surfaceTemperature_C[s]);
    }
    text += "\nFilms 表面换热系数: outdoor 室外 " + f.Three(makeUp.outdoorFilm_W_per_m2K) +
            ", indoor 室内 " + f.Three(makeUp.indoorFilm_W_per_m2K) + std::string(kConductanceUnit);
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) text += GasSpaceLine(makeUp, k, f);
    return text + IterationLine(makeUp.iterations, true);
}

std::string SimplifiedTooltip(const ResultMakeUp& makeUp, const Figures& f) {
    // Without a gas space the loop below would add nothing, and the tooltip would be left with
    // just the count of passes.
    if (makeUp.gasSpaceCount < 1) return "A single pane, no iteration 单片玻璃，无需迭代";
    std::string text;
    for (int k = 0; k < makeUp.gasSpaceCount; ++k) text += GasSpaceLine(makeUp, k, f);
    // GasSpaceLine opens with a line feed, and the check above makes sure that at least one such
    // line is there to trim.
    text.erase(0, 1);  // no line feed before the first line
    return text + IterationLine(makeUp.iterations, false);
}

}  // namespace

std::string ResultTooltip(const ResultMakeUp& makeUp, std::string_view decimalSeparator) {
    const Figures figures{decimalSeparator};
    return makeUp.Detailed() ? DetailedTooltip(makeUp, figures)
                             : SimplifiedTooltip(makeUp, figures);
}
