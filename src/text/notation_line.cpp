/*
 * Joins a unit's layers and coatings into one line of text, and reads such a line back into a
 * unit. Reading cuts the line where the options begin, splits only the part after the cut into
 * words, and collects the coatings from them. The layers before the cut are trimmed at both ends
 * and handed with the coatings to ReadUnitNotation, which gives the result.
 */
#include "text/notation_line.h"

#include <vector>

#include "text/quoted_text.h"
#include "text/unit_notation.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kOptionStart = "--";
constexpr std::string_view kCoatOption = "--coat";

// The words are views into `text`, so they last only as long as its characters do.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;
         start = text.find_first_not_of(kBlanks, start)) {
        // The last word may have no blank after it; the search then gives npos, which the minimum
        // turns into the end of the text.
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
        // The test for 0 must come first, since it guards line[at - 1]. A "--" inside a word is
        // passed over.
        if (at == 0 || kBlanks.find(line[at - 1]) != std::string_view::npos) return at;
    }
    return line.size();
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string NotationLineText(const UnitNotation& notation) {
    std::string line = notation.layers;
    for (const std::string& coating : notation.coatings) {
        line += " ";
        line += kCoatOption;
        line += " " + coating;
    }
    return line;
}

UnitReading ReadNotationLine(std::string_view line) {
    const std::size_t optionsStart = OptionsStart(line);
    const std::vector<std::string_view> words = Words(line.substr(optionsStart));
    std::vector<std::string> coatings;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // The next word is taken as the value whatever it holds; a "--coat" that ends the line
        // falls through to the refusal.
        if (word == kCoatOption && i + 1 < words.size()) {
            coatings.emplace_back(words[++i]);
        } else if (word.substr(0, kCoatOption.size() + 1) == std::string(kCoatOption) + "=") {
            // Only the first seven characters go, so "--coat=2=0.04" leaves "2=0.04".
            coatings.emplace_back(word.substr(kCoatOption.size() + 1));
        } else {
            // The first word that does not fit ends the reading before the layers are looked at.
            UnitReading refused;
            refused.error =
                word == kCoatOption
                    ? "--coat needs SURFACE=EMISSIVITY (e.g. --coat 2=0.04)"
                    : QuotedText(word) + " is not --coat SURFACE=EMISSIVITY (e.g. --coat 2=0.04)";
            return refused;
        }
    }
    return ReadUnitNotation(Trimmed(line.substr(0, optionsStart)), coatings);
}
