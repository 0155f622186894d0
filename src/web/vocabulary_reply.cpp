/*
 * Gathers the constant tables of the model's vocabulary into one JSON object and returns it as
 * text. Small helpers each turn a table or a pair of values into JSON, and VocabularyReply nests
 * their results under the keys the page reads. Nothing is computed from input and no state is
 * kept, so a new entry in a table reaches the page without a change here, while a new table needs
 * its own key.
 */
#include "web/vocabulary_reply.h"

#include <nlohmann/json.hpp>

#include "model/vocabulary.h"
#include "web/reply_text.h"

namespace {

// For key tables whose entries carry a kind as well as a name. Tables of bare names go through
// List instead, so the page gets objects for the unit and option keys and plain strings for the
// others.
template <class Keys>
Reply LineKeys(const Keys& keys) {
    // Started as an array because a default Reply is null, which is what an empty table would
    // otherwise send in place of [].
    Reply names = Reply::array();
    for (const LineKey& key : keys)
        names.push_back({{"name", key.name}, {"kind", KeyKindName(key.kind)}});
    return names;
}

// A template, so that one body serves tables of names and tables of numbers, whatever their
// lengths. The table's order is kept.
template <class Values>
Reply List(const Values& values) {
    Reply list = Reply::array();
    for (const auto& value : values) list.push_back(value);
    return list;
}

Reply Gases() {
    Reply gases = Reply::array();
    for (const GasWords& gas : kGasWords) {
        gases.push_back({{"name", gas.name},
                         {"symbol", gas.symbol},
                         {"label", gas.label},
                         {"caption", gas.caption},
                         {"chinese", gas.chinese},
                         // Air is the rest of a blend, never one of its named gases.
                         {"in_blend", gas.kind != Air}});
    }
    return gases;
}

Reply Standards() {
    Reply standards = Reply::array();
    // The loop's id indexes the names and the families alike, so an entry's place in the array
    // equals its standard's id.
    for (int id = 0; id < kStandardCount; ++id) {
        standards.push_back({{"name", kStandardNames[id]}, {"family", FamilyName(id)}});
    }
    return standards;
}

Reply DisplayedStandards() {
    Reply displayed = Reply::array();
    for (const DisplayedStandard& shown : kDisplayedStandards) {
        // The name is looked up by the entry's own id, as this table has its own order and need
        // not follow the ids.
        displayed.push_back({{"name", kStandardNames[shown.id]},
                             {"caption", shown.caption},
                             {"prefix", shown.prefix}});
    }
    return displayed;
}

// The words go out as the table holds them, with fields such as {n} still to be filled in by the
// reader of the reply.
Reply Notes(const NoteWords& words) {
    return {{"english", words.english}, {"chinese", words.chinese}};
}

Reply Range(const UsualRange& range) {
    return {{"low", range.low}, {"high", range.high}};
}

}  // namespace

std::string VocabularyReply() {
    Reply chartGases = Reply::array();
    for (const ChartGas& gas : kChartGases) {
        chartGases.push_back(
            {{"name", GasName(gas.kind)}, {"fraction_percent", gas.fractionPercent}});
    }
    Reply coatings = Reply::array();
    for (const CoatingPreset& coating : kCoatingPresets) {
        coatings.push_back({{"emissivity", coating.emissivity}, {"caption", coating.caption}});
    }
    // A braced list becomes a JSON object when each of its items is a pair that starts with a
    // string. An item of another shape would turn the whole list into an array.
    return ReplyText(Reply{{"gases", Gases()},
                           {"chart_gases", chartGases},
                           {"standards", Standards()},
                           {"custom_result", kCustomResultName},
                           {"displayed_standards", DisplayedStandards()},
                           {"interlayers", List(kInterlayerNames)},
                           {"presets",
                            {{"glass_thickness_mm", List(kGlassThicknessPresets_mm)},
                             {"gap_width_mm", List(kGapWidthPresets_mm)},
                             {"gas_fraction_percent", List(kGasFractionPresets_percent)},
                             {"glass_ply_mm", List(kGlassPlyPresets_mm)},
                             {"interlayer_thickness_mm", List(kInterlayerThicknessPresets_mm)},
                             {"tilt_degrees", List(kTiltPresets_degrees)}}},
                           {"coatings", coatings},
                           {"usual",
                            {{"glass_thickness_mm", Range(kUsualGlassThickness_mm)},
                             {"gap_width_mm", Range(kUsualGapWidth_mm)},
                             {"lowest_emissivity", kLowestUsualEmissivity}}},
                           {"notes",
                            {{"thickness", Notes(kUnusualThicknessNote)},
                             {"width", Notes(kUnusualWidthNote)},
                             {"emissivity", Notes(kUnusualEmissivityNote)}}},
                           {"keys",
                            {{"unit", LineKeys(kUnitKeys)},
                             {"options", LineKeys(kOptionKeys)},
                             {"gap", List(kGapKeys)},
                             {"conditions", List(kConditionsKeys)},
                             {"window", List(kWindowKeys)},
                             {"frame", List(kFrameKeys)},
                             {"pane_optics", List(kPaneOpticsKeys)},
                             {"unit_optics", List(kUnitOpticsKeys)}}},
                           {"solar",
                            {{"ratings", List(kSolarRatingNames)},
                             {"shading_coefficient", kShadingCoefficientName},
                             {"optics", List(kUnitOpticsMemberNames)}}},
                           {"indoor_films", List(kIndoorFilmNames)}});
}
