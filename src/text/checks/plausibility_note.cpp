/*
 * Compares a unit's glass thicknesses, gas space widths and emissivities with what is usual and
 * words a note for each value outside. PlausibilityNotes goes through panes, then gas spaces, then
 * surfaces, so the notes come in that order. Note fills an English and a Chinese pattern from the
 * same fields by way of Filled. The unit is not changed, and one with usual values throughout
 * gives an empty list.
 */
#include "text/checks/plausibility_note.h"

#include <algorithm>

#include "text/numbers/shortest_number.h"

namespace {

// Both ends of the range still count as usual.
bool Outside(double value, UsualRange range) {
    return value < range.low || value > range.high;
}

struct NoteFields {
    int n;  // from 1
    std::string value;
    std::string low;
    std::string high;
};

// `pattern` with each of its fields written in.
std::string Filled(std::string_view pattern, const NoteFields& fields) {
    const std::pair<std::string_view, std::string> values[] = {{"{n}", std::to_string(fields.n)},
                                                               {"{value}", fields.value},
                                                               {"{low}", fields.low},
                                                               {"{high}", fields.high}};
    std::string text;
    while (!pattern.empty()) {
        const auto field = std::find_if(std::begin(values), std::end(values), [&](const auto& v) {
            return pattern.starts_with(v.first);
        });
        // What starts no field is copied byte by byte, which leaves Chinese characters and unknown
        // braces as they are. A value written in below is not searched again, so it cannot be
        // mistaken for a field.
        if (field == std::end(values)) {
            text += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        text += field->second;
        pattern.remove_prefix(field->first.size());
    }
    return text;
}

// "English (Chinese)", as every note of the window is written.
std::string Note(const NoteWords& words, const NoteFields& fields) {
    return Filled(words.english, fields) + " (" + Filled(words.chinese, fields) + ")";
}

}  // namespace

std::vector<std::string> PlausibilityNotes(const GlazingUnit& unit,
                                           std::string_view decimalSeparator) {
    const auto number = [decimalSeparator](double value) {
        return EditableNumberText(value, decimalSeparator);
    };
    std::vector<std::string> notes;
    // Bounds all three loops, whatever PaneCount holds; a count of 0 or less gives no notes.
    const int panes = std::clamp(unit.PaneCount, 0, kMaxPanes);
    for (int p = 0; p < panes; ++p) {
        const double thickness = unit.GlassThickness[p];
        if (!Outside(thickness, kUsualGlassThickness_mm)) continue;
        notes.push_back(Note(kUnusualThicknessNote,
                             {p + 1, number(thickness), number(kUsualGlassThickness_mm.low),
                              number(kUsualGlassThickness_mm.high)}));
    }
    for (int k = 0; k + 1 < panes; ++k) {
        const double width = unit.GapWidth[k];
        if (!Outside(width, kUsualGapWidth_mm)) continue;
        notes.push_back(Note(
            kUnusualWidthNote,
            {k + 1, number(width), number(kUsualGapWidth_mm.low), number(kUsualGapWidth_mm.high)}));
    }
    // Two surfaces to a pane: 2 panes give s from 0 to 3, named surfaces 1 to 4.
    for (int s = 0; s < 2 * panes; ++s) {
        const double emissivity = unit.SurfaceEmissivity[s];
        // Only a low emissivity is noted, so the note's upper bound is left empty.
        if (emissivity >= kLowestUsualEmissivity) continue;
        notes.push_back(Note(kUnusualEmissivityNote,
                             {s + 1, number(emissivity), number(kLowestUsualEmissivity), {}}));
    }
    return notes;
}
