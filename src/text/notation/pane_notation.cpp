/*
 * Converts panes between text such as "6+1.52PVB+6" and lists of plies. Reading cuts the text at
 * its joining plus signs, then takes each part as a thickness with an optional interlayer name,
 * and one bad part refuses the whole pane. Writing goes the other way from a description, a
 * laminate or a pane of a unit, with PlyText giving the form of a ply.
 */
#include "text/notation/pane_notation.h"

#include <algorithm>
#include <vector>

#include "model/vocabulary.h"
#include "text/notation/equals_ignoring_case.h"
#include "text/numbers/number_parse.h"
#include "text/numbers/shortest_number.h"

namespace {

constexpr std::string_view kFullStop = ".";

// "1.52PVB": the thickness, then the interlayer's name at the end.
std::optional<PlyDescription> ReadPly(std::string_view text) {
    // Trailing blanks go first so that the name is the very end of the text; a blank part holds no
    // ply.
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) return std::nullopt;
    text = text.substr(0, last + 1);
    PlyDescription ply;
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        const std::string_view name = kInterlayerNames[kind];
        // The name must leave something in front of it for the thickness, so a bare "PVB" goes
        // whole to the number parser.
        if (text.size() > name.size() &&
            EqualsIgnoringCase(text.substr(text.size() - name.size()), name)) {
            ply.interlayer = kind;
            text.remove_suffix(name.size());
            break;
        }
    }
    const std::optional<double> thickness = TryParseNumber(text, kFullStop);
    if (!thickness) return std::nullopt;
    ply.thicknessMm = *thickness;
    return ply;
}

std::string PlyText(int interlayer, double thicknessMm) {
    std::string text = ShortestNumberText(thicknessMm);
    if (IsInterlayerKind(interlayer)) text += kInterlayerNames[interlayer];
    return text;
}

// The plies between the "+" that join them; a "+" after an exponent's "e", or with nothing before
// it, is a sign ("1e+300", "+6").
std::vector<std::string_view> Plies(std::string_view text) {
    std::vector<std::string_view> plies;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '+') continue;
        // Looks back over blanks for the character the sign follows: "6 +1.52PVB" is cut at the
        // plus because a 6 comes before it, while "1e+3" stays whole.
        const std::size_t before = text.find_last_not_of(' ', at == 0 ? 0 : at - 1);
        if (at == 0 || before == std::string_view::npos) continue;
        if (text[before] == 'e' || text[before] == 'E') continue;
        plies.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The last part is added even when empty, so "6+" gives "6" and an empty ply that ReadPly
    // refuses.
    plies.push_back(text.substr(start));
    return plies;
}

}  // namespace

std::optional<PaneDescription> ReadPaneText(std::string_view text) {
    PaneDescription pane;
    for (const std::string_view part : Plies(text)) {
        const std::optional<PlyDescription> ply = ReadPly(part);
        if (!ply) return std::nullopt;
        pane.plies.push_back(*ply);
    }
    return pane;
}

std::string PaneText(const PaneDescription& pane) {
    std::string text;
    for (const PlyDescription& ply : pane.plies) {
        if (!text.empty()) text += "+";
        text += PlyText(ply.interlayer, ply.thicknessMm);
    }
    return text;
}

std::string LaminateText(const Laminate& laminate) {
    std::string text = PlyText(kGlassPly, laminate.GlassPlyThickness[0]);
    // n interlayers lie between n + 1 glass plies, hence the one ply written ahead of the loop.
    for (int i = 0; i < laminate.InterlayerCount; ++i) {
        text += "+" + PlyText(laminate.InterlayerType[i], laminate.InterlayerThickness[i]);
        text += "+" + PlyText(kGlassPly, laminate.GlassPlyThickness[i + 1]);
    }
    return text;
}

std::string PaneText(const GlazingUnit& unit, int pane) {
    return IsLaminated(unit, pane) ? LaminateText(unit.PaneLaminate[pane])
                                   : ShortestNumberText(unit.GlassThickness[pane]);
}
