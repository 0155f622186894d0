/*
 * Converts between a unit's notation on one line and its separate parts. ReadNotationLine cuts the
 * line at the first option, splits the rest into words, sorts the option values by name and hands
 * everything to ReadUnitNotation. It keeps the values as text and checks only that options are
 * known, complete and not wrongly repeated. NotationLineText goes the other way and writes the
 * layers first, then the options in a fixed order.
 */
#include "text/notation/notation_line.h"

#include <array>
#include <optional>
#include <vector>

#include "text/checks/quoted_text.h"
#include "text/notation/split_text.h"
#include "text/notation/unit_notation.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kOptionStart = "--";
constexpr std::string_view kCoatOption = "--coat";

// The words are views into `text`, which must outlive them. Blanks in a row give no empty words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;
         start = text.find_first_not_of(kBlanks, start)) {
        // The last word has no blank after it, so find_first_of returns npos; the minimum turns
        // that into the end of the text, from where the next search finds nothing and ends the
        // loop.
        const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

// Where the options begin: the first word that starts with "--", or the end of the line.
std::size_t OptionsStart(std::string_view line) {
    for (std::size_t at = line.find(kOptionStart); at != std::string_view::npos;
         at = line.find(kOptionStart, at + 1)) {
        // A "--" inside a word does not count. In "6+12A+6 --coat 2=0.04" the match at 8 follows a
        // blank and is returned. Testing for 0 first keeps line[at - 1] within the line.
        if (at == 0 || kBlanks.find(line[at - 1]) != std::string_view::npos) return at;
    }
    return line.size();
}

// An option with one value, written "--name VALUE" or "--name=VALUE".
struct ValueOption {
    std::string_view name;
    const char* example;  // what the option takes, for the message when its value is missing
};

// Options that may be given once, besides those in kWindowOptionNames. A new entry also needs a
// line in Target, which otherwise treats it as the conditions.
constexpr std::array<ValueOption, 5> kPositionOptions = {{
    {kTiltOption, "DEGREES (e.g. --tilt 20)"},
    {kIndoorFilmOption, "standard or computed (e.g. --indoor-film computed)"},
    {kConditionsOption, "INDOOR_C,OUTDOOR_C,INDOOR_H|computed,OUTDOOR_H,ROOM_EMISSIVITY"},
    {kUnitOpticsOption, "TAU_E,A1,...,AN (e.g. --unit-optics 0.38,0.31,0.04)"},
    {kFrameAbsorptanceOption, "A from 0 to 1 (e.g. --frame-absorptance 0.5)"},
}};

// Returns the field itself, so the caller can see whether it was already set and then fill it. The
// name must be a known one, since whatever matches nothing else yields `conditions`.
std::optional<std::string>& Target(PositionOptions& options, std::string_view name) {
    for (const WindowOptionName& option : kWindowOptionNames) {
        if (name == option.name) return options.window.*option.value;
    }
    if (name == kTiltOption) return options.tilt;
    if (name == kIndoorFilmOption) return options.indoorFilm;
    if (name == kUnitOpticsOption) return options.solar.unitOptics;
    if (name == kFrameAbsorptanceOption) return options.solar.frameAbsorptance;
    return options.conditions;
}

// The value is written without quotes, so it must hold no blank: Words would split it there on
// reading.
void AppendOption(std::string& line, std::string_view name, const std::string& value) {
    line += " ";
    line += name;
    line += " " + value;
}

}  // namespace

std::string NotationLineText(const UnitNotation& notation) {
    // The layers must come first, because the reader takes everything before the first option as
    // layers.
    std::string line = notation.layers;
    for (const std::string& coating : notation.coatings) AppendOption(line, kCoatOption, coating);
    const PositionOptions& position = notation.position;
    if (position.tilt) AppendOption(line, kTiltOption, *position.tilt);
    if (position.indoorFilm) AppendOption(line, kIndoorFilmOption, *position.indoorFilm);
    if (position.conditions) AppendOption(line, kConditionsOption, *position.conditions);
    for (const WindowOptionName& option : kWindowOptionNames) {
        if (position.window.*option.value) {
            // The parentheses are needed: a unary * binds tighter than .* and would otherwise
            // apply to `position.window`.
            AppendOption(line, option.name, *(position.window.*option.value));
        }
    }
    for (const std::string& interlayer : position.interlayers) {
        AppendOption(line, kInterlayerOption, interlayer);
    }
    for (const std::string& optics : position.solar.optics) {
        AppendOption(line, kOpticsOption, optics);
    }
    if (position.solar.unitOptics) {
        AppendOption(line, kUnitOpticsOption, *position.solar.unitOptics);
    }
    if (position.solar.frameAbsorptance) {
        AppendOption(line, kFrameAbsorptanceOption, *position.solar.frameAbsorptance);
    }
    if (position.solar.solar) {
        line += " ";
        line += kSolarOption;
    }
    return line;
}

UnitReading ReadNotationLine(std::string_view line) {
    const std::size_t optionsStart = OptionsStart(line);
    const std::vector<std::string_view> words = Words(line.substr(optionsStart));
    std::vector<std::string> coatings;
    PositionOptions position;
    UnitReading refused;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Only the first "=" separates name and value, so "--coat=2=0.04" gives "--coat" and
        // "2=0.04". For "--coat 2=0.04" the name is the whole word and the value is the next one.
        const std::string_view name = word.substr(0, word.find('='));
        const bool joined = name.size() < word.size();
        const bool hasValue = joined || i + 1 < words.size();
        const std::string_view value = joined     ? word.substr(name.size() + 1)
                                       : hasValue ? words[i + 1]
                                                  : std::string_view();
        if (name == kCoatOption && hasValue) {
            coatings.emplace_back(value);
            // A value in a word of its own is skipped here, or the next round would take it for an
            // option; a joined value used up no extra word.
            i += joined ? 0 : 1;
            continue;
        }
        if (name == kInterlayerOption && hasValue) {
            position.interlayers.emplace_back(value);
            i += joined ? 0 : 1;
            continue;
        }
        if (name == kOpticsOption && hasValue) {
            position.solar.optics.emplace_back(value);
            i += joined ? 0 : 1;
            continue;
        }
        // The whole word is compared, as this flag takes no value. Giving it again changes
        // nothing.
        if (word == kSolarOption) {
            position.solar.solar = true;
            continue;
        }
        std::optional<ValueOption> option;
        for (const ValueOption& known : kPositionOptions) {
            if (name == known.name) option = known;
        }
        for (const WindowOptionName& known : kWindowOptionNames) {
            if (name == known.name) option = ValueOption{known.name, known.example};
        }
        // A --coat or --interlayer at the end of the line also arrives here, as its branch above
        // requires a value; it gets a text showing the form expected.
        if (!option) {
            refused.error =
                word == kCoatOption
                    ? "--coat needs SURFACE=EMISSIVITY (e.g. --coat 2=0.04) (--coat "
                      "缺少“表面=校正辐射率”，例如 --coat 2=0.04)"
                : word == kInterlayerOption
                    ? "--interlayer needs KIND=CONDUCTIVITY (e.g. --interlayer PVB=0.20) "
                      "(--interlayer 缺少“胶片=导热系数”，例如 --interlayer PVB=0.20)"
                    : QuotedText(word) +
                          " is not --coat SURFACE=EMISSIVITY (e.g. --coat 2=0.04) (" +
                          QuotedText(word) + " 不是选项，镀膜应写成 --coat 2=0.04)";
            return refused;
        }
        std::optional<std::string>& target = Target(position, option->name);
        if (!hasValue) {
            refused.error = std::string(option->name) + " needs " + option->example + " (" +
                            std::string(option->name) + " 缺少取值，应为 " + option->example + ")";
            return refused;
        }
        // A repeated option is refused, so that a later value cannot silently replace an earlier
        // one. Coatings, interlayers and optics are lists and may repeat.
        if (target) {
            refused.error = std::string(option->name) + " is given twice (" +
                            std::string(option->name) + " 给了两次)";
            return refused;
        }
        target = std::string(value);
        i += joined ? 0 : 1;
    }
    // Without options the start is the line's length, so the whole line is read as layers.
    return ReadUnitNotation(Trimmed(line.substr(0, optionsStart), kBlanks), coatings, position);
}
