/*
 * Reads a unit from its layer text, its coatings and its position options, and returns either what
 * BuildUnit makes of them or a message. The layers are split at slashes and alternate between
 * panes, read by ReadPaneText, and gas spaces, read by ReadGasSpace, where LeadingGas finds a gas
 * and PercentageEnd the end of its percentage. The pane count then fixes the number of surfaces,
 * so coatings can only be applied once the layers are read. Everything is gathered in one
 * UnitDescription, and the first refusal ends the reading.
 */
#include "text/notation/unit_notation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "model/vocabulary.h"
#include "text/checks/field_refusal.h"
#include "text/checks/quoted_text.h"
#include "text/notation/pane_notation.h"
#include "text/notation/split_text.h"
#include "text/numbers/number_parse.h"

namespace {

constexpr std::string_view kNotationSeparator = ".";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // The casts matter because tolower is undefined for negative values other than EOF, and a
    // plain char of UTF-8 text can be negative.
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
        return std::tolower(static_cast<unsigned char>(p)) ==
               std::tolower(static_cast<unsigned char>(t));
    });
}

// The gas whose symbol or label `text` starts with, the longest that fits, so that "Air" and
// "Ar" are not read as "A" followed by junk; its kind and the length of what it matched.
std::optional<std::pair<GasKind, std::size_t>> LeadingGas(std::string_view text) {
    std::optional<std::pair<GasKind, std::size_t>> found;
    for (const GasWords& gas : kGasWords) {
        for (const std::string_view written : {gas.symbol, gas.label}) {
            // For "Ar90" both "A" and "Ar" fit and the longer one wins, whatever the order of the
            // table; equal lengths keep the first.
            if (StartsWithIgnoringCase(text, written) &&
                (!found || written.size() > found->second)) {
                found = std::pair{gas.kind, written.size()};
            }
        }
    }
    return found;
}

// The first letters of every symbol and label in both cases: where a gas can begin.
std::string SymbolStarts() {
    std::string starts;
    for (const GasWords& gas : kGasWords) {
        for (const std::string_view written : {gas.symbol, gas.label}) {
            const unsigned char first = static_cast<unsigned char>(written.front());
            starts += static_cast<char>(std::toupper(first));
            starts += static_cast<char>(std::tolower(first));
        }
    }
    return starts;
}

// "A, Air, or Ar, Kr, Xe, SF6": air as written both ways, then the other gases' symbols.
std::string GasSymbolList() {
    std::string list =
        std::string(kGasWords[Air].symbol) + ", " + std::string(kGasWords[Air].label) + ", or ";
    // Relies on kGasWords standing in GasKind order with Air ahead of the other gases.
    for (int gas = Air + 1; gas < kGasKindCount; ++gas) {
        list += std::string(gas > Air + 1 ? ", " : "") + std::string(kGasWords[gas].symbol);
    }
    return list;
}

std::optional<double> ReadNumber(std::string_view text) {
    return TryParseNumber(text, kNotationSeparator);
}

std::string GasSpaceFormError(std::size_t index, std::string_view text) {
    const std::string number = std::to_string(index + 1);
    const std::string quoted = QuotedText(text);
    return "gas space " + number + ": " + quoted + " is not a width in mm followed by " +
           GasSymbolList() + " with their percentages (e.g. 12A, 16Ar90, 16Ar60Kr30) (第 " +
           number + " 个气体间隔层：" + quoted + " 不是以 mm 为单位的厚度加上 " + GasSymbolList() +
           " 及其百分比，例如 12A、16Ar90、16Ar60Kr30)";
}

// Where the percentage after a gas symbol ends: at the next gas symbol that follows a number, or
// that follows the symbol at once and is itself followed by nothing, a number or a symbol
// ("ArKr30"). Anything else, letters that merely start like a symbol ("Arabc"), is the
// percentage, so that the message names the gas it was written for.
std::size_t PercentageEnd(std::string_view filling, const std::string& symbolStarts) {
    // Traced for "16Ar60Kr30": after "Ar" the filling is "60Kr30", the K at 2 follows a digit, so
    // 2 is returned and "60" is the percentage.
    for (std::size_t at = filling.find_first_of(symbolStarts); at != std::string_view::npos;
         at = filling.find_first_of(symbolStarts, at + 1)) {
        const auto symbol = LeadingGas(filling.substr(at));
        if (!symbol) continue;
        // A symbol right after a letter is passed over, since it may lie inside a word; one after
        // a digit, a "%" or a blank starts the next gas.
        if (at > 0 && !std::isalpha(static_cast<unsigned char>(filling[at - 1]))) return at;
        if (at == 0) {
            const std::string_view after = filling.substr(symbol->second);
            const bool followedByNumber =
                !after.empty() && std::isdigit(static_cast<unsigned char>(after.front()));
            if (after.empty() || followedByNumber || LeadingGas(after)) return 0;
        }
    }
    // No further gas: the rest is this one's percentage, or nothing, as after the A of "12A".
    return filling.size();
}

// "16Ar60Kr30": the width runs up to the first gas symbol ("e" starts none, so an exponent stays
// with the number), each symbol's percentage up to the next symbol (PercentageEnd).
std::optional<GasSpaceDescription> ReadGasSpace(std::string_view text, std::string& error,
                                                std::size_t index) {
    text = Trimmed(text);
    static const std::string symbolStarts = SymbolStarts();
    const int gasSpace = static_cast<int>(index);
    std::size_t symbolStart = text.find_first_of(symbolStarts);
    // A start letter alone proves nothing, so the search moves on until a whole symbol or label
    // fits there.
    while (symbolStart != std::string_view::npos && !LeadingGas(text.substr(symbolStart))) {
        symbolStart = text.find_first_of(symbolStarts, symbolStart + 1);
    }
    // No gas, as in "16", or no width, as in "Ar90", is refused for its form.
    if (symbolStart == std::string_view::npos || symbolStart == 0) {
        error = GasSpaceFormError(index, text);
        return std::nullopt;
    }
    const std::string_view widthText = Trimmed(text.substr(0, symbolStart));
    const std::optional<double> width = ReadNumber(widthText);
    if (!width) {
        error = NotANumberText({UnitField::GapWidth, gasSpace}, widthText);
        return std::nullopt;
    }
    const std::string name = "gas space " + std::to_string(index + 1);
    GasSpaceDescription space{*width, {}, false};
    bool everyPercentage = true;
    for (std::string_view filling = text.substr(symbolStart); !filling.empty();) {
        // symbolStart and PercentageEnd both point to a matched gas or to the end, so the filling
        // begins with a gas on each pass; removing that gas shortens it, which ends the loop.
        const auto symbol = LeadingGas(filling);
        if (!symbol) {
            error = GasSpaceFormError(index, text);
            return std::nullopt;
        }
        filling.remove_prefix(symbol->second);
        const std::size_t next = PercentageEnd(filling, symbolStarts);
        std::string_view percentage = filling.substr(0, next);
        filling.remove_prefix(next);
        // A gas without a percentage counts as 100, so "16Ar" is pure argon; the missing number is
        // remembered because a blend does not allow it.
        GasShare share{symbol->first, 100.0};
        if (percentage.empty()) {
            everyPercentage = false;
        } else if (symbol->first == Air) {
            error = name + ": air takes no percentage, got " + QuotedText(text) + " (第 " +
                    std::to_string(index + 1) + " 个气体间隔层：空气不带百分比，输入为 " +
                    QuotedText(text) + ")";
            return std::nullopt;
        } else {
            // An optional percent sign is dropped, so "90%" and "90" read alike; back() is valid
            // because the empty case was handled above.
            if (percentage.back() == '%') percentage.remove_suffix(1);
            const std::optional<double> fraction = ReadNumber(percentage);
            if (!fraction) {
                error =
                    NotANumberText({UnitField::GasFraction, gasSpace, symbol->first}, percentage);
                return std::nullopt;
            }
            share.percent = *fraction;
        }
        space.gases.push_back(share);
    }
    // Only known after the last gas: "16Ar" passes without a percentage, "16ArKr30" does not.
    space.blend = space.gases.size() > 1;
    if (space.blend && !everyPercentage) {
        error = name + ": in a blend every gas carries its percentage (e.g. 16Ar60Kr30), got " +
                QuotedText(text) + " (第 " + std::to_string(index + 1) +
                " 个气体间隔层：混合气体中每种气体都须带比例，例如 16Ar60Kr30，输入为 " +
                QuotedText(text) + ")";
        return std::nullopt;
    }
    return space;
}

// "S=E" with S a surface number from 1 and E the emissivity.
std::string ApplyCoating(std::string_view coating, std::vector<double>& emissivity,
                         std::vector<bool>& coated) {
    const std::size_t equals = coating.find('=');
    const std::string_view surfaceText =
        Trimmed(coating.substr(0, equals == std::string_view::npos ? 0 : equals));
    // At most three digits keeps stoi below from overflowing: 999 is the largest number it can
    // get.
    const bool surfaceIsNumber = !surfaceText.empty() && surfaceText.size() <= 3 &&
                                 std::all_of(surfaceText.begin(), surfaceText.end(),
                                             [](char c) { return c >= '0' && c <= '9'; });
    const std::string_view valueText =
        equals == std::string_view::npos ? std::string_view{} : coating.substr(equals + 1);
    if (!surfaceIsNumber || valueText.empty()) {
        return "coating " + QuotedText(coating) +
               " is not SURFACE=EMISSIVITY (e.g. 2=0.04) (镀膜 " + QuotedText(coating) +
               " 不是 面=校正辐射率 的形式，例如 2=0.04)";
    }
    const std::size_t surface = static_cast<std::size_t>(std::stoi(std::string(surfaceText)));
    const std::optional<double> value = ReadNumber(valueText);
    // An unreadable value is reported under its surface when that surface exists; when it does
    // not, the next check names the surfaces the unit has instead.
    if (!value && surface >= 1 && surface <= emissivity.size()) {
        return NotANumberText({UnitField::Emissivity, static_cast<int>(surface - 1)}, valueText);
    }
    // Each pane has two surfaces, so a unit of two panes has four entries and takes 1 to 4;
    // "0=0.04" and "5=0.04" end here. Past this check surface - 1 is a valid index.
    if (!value || surface < 1 || surface > emissivity.size()) {
        return "coating " + QuotedText(coating) + ": a unit of " +
               std::to_string(emissivity.size() / 2) + " panes has surfaces 1 to " +
               std::to_string(emissivity.size()) + " (镀膜 " + QuotedText(coating) + "：" +
               std::to_string(emissivity.size() / 2) + " 片玻璃的中空玻璃只有第 1 到第 " +
               std::to_string(emissivity.size()) + " 面)";
    }
    // The flags are needed because a coating may be given the clear-glass value, which the
    // emissivity alone could not tell from no coating.
    if (coated[surface - 1]) {
        return "surface " + std::to_string(surface) + " is coated twice (第 " +
               std::to_string(surface) + " 面镀膜给了两次)";
    }
    coated[surface - 1] = true;
    emissivity[surface - 1] = *value;
    return {};
}

}  // namespace

UnitReading ReadUnitNotation(std::string_view notation, const std::vector<std::string>& coatings,
                             const PositionOptions& position) {
    UnitReading refused;
    const std::vector<std::string_view> layers = SplitAt(notation, '/');
    // Panes and gas spaces alternate from pane to pane, so the count must be odd: "6/16Ar90/6"
    // gives 3, "6/16Ar90" gives 2. An empty text gives one empty layer and fails later as a pane.
    if (layers.size() % 2 == 0) {
        refused.error = "unit " + QuotedText(notation) +
                        " must start and end with a pane, layers separated by '/' (组合 " +
                        QuotedText(notation) + " 须以玻璃开始和结束，各层之间用“/”分隔)";
        return refused;
    }
    UnitDescription description;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Halving the index numbers both kinds from 0: layers 0 and 2 are panes 0 and 1, layer 1
        // is gas space 0.
        if (i % 2 == 0) {
            const std::optional<PaneDescription> pane = ReadPaneText(Trimmed(layers[i]));
            if (!pane) {
                // A plus sign shows that a laminate was meant, which picks the message.
                refused.error =
                    layers[i].find('+') == std::string_view::npos
                        ? NotANumberText({UnitField::GlassThickness, static_cast<int>(i / 2)},
                                         Trimmed(layers[i]))
                        : "pane " + std::to_string(i / 2 + 1) + ": " + QuotedText(layers[i]) +
                              " is not a laminate of glass and interlayers (e.g. 6+1.52PVB+6) "
                              "(第 " +
                              std::to_string(i / 2 + 1) + " 片玻璃：" + QuotedText(layers[i]) +
                              " 不是由玻璃和胶片组成的夹层玻璃，例如 6+1.52PVB+6)";
                return refused;
            }
            description.panes.push_back(*pane);
        } else {
            const std::optional<GasSpaceDescription> space =
                ReadGasSpace(layers[i], refused.error, i / 2);
            if (!space) return refused;
            description.gasSpaces.push_back(*space);
        }
    }
    // Tested before the coatings, so that a unit with too many panes is refused for that and not
    // for a coating.
    if (description.panes.size() > static_cast<std::size_t>(kMaxPanes)) {
        return BuildUnit(description);  // refuses the pane count with the common message
    }
    // Two surfaces per pane, all clear glass until a coating replaces the value; coating "2=0.04"
    // sets entry 1.
    description.surfaceEmissivity.assign(2 * description.panes.size(), kClearGlassEmissivity);
    std::vector<bool> coated(description.surfaceEmissivity.size(), false);
    for (const std::string& coating : coatings) {
        refused.error = ApplyCoating(coating, description.surfaceEmissivity, coated);
        if (!refused.ok()) return refused;
    }
    refused.error = ReadPositionOptions(position, description.position);
    if (!refused.ok()) return refused;
    return BuildUnit(description);
}
