// model/vocabulary: every name, preset and usual range that a front end shows or reads, in one
// place. The command line, the batch, the window, the page (one reply) and Python (constants of
// its core) all take them from here, so a new gas, standard, key or preset is one new row.
#pragma once

#include <array>
#include <string_view>

#include "model/laminate.h"
#include "model/solar_ratings.h"
#include "model/standard_id.h"

// --- Gases -----------------------------------------------------------------------------------

struct GasWords {
    GasKind kind;
    std::string_view name;     // in a batch line, its outputs and messages: "argon"
    std::string_view symbol;   // in the notation, as it is written back: "Ar"
    std::string_view label;    // short, in drawings and the window's structure: "Ar", "Air"
    std::string_view caption;  // in full, in lists and printed sheets: "Argon"
    std::string_view chinese;  // "氩气"
};

// In GasKind order, the order in which every writer lists a blend's gases.
inline constexpr std::array<GasWords, kGasKindCount> kGasWords = {{
    {Air, "air", "A", "Air", "Air", "空气"},
    {Argon, "argon", "Ar", "Ar", "Argon", "氩气"},
    {Krypton, "krypton", "Kr", "Kr", "Krypton", "氪气"},
    {Xenon, "xenon", "Xe", "Xe", "Xenon", "氙气"},
    {SF6, "sf6", "SF6", "SF6", "SF6", "六氟化硫"},
}};

// Words of a GasKind code; those of air for a code that is none.
inline constexpr const GasWords& WordsOfGas(int gas) {
    return kGasWords[IsGasKind(gas) ? gas : Air];
}

inline constexpr std::string_view GasName(int gas) {
    return WordsOfGas(gas).name;
}

// The gases that the gap chart compares, each at the fraction a designer orders it with.
struct ChartGas {
    GasKind kind;
    double fractionPercent;
};
inline constexpr std::array<ChartGas, 3> kChartGases = {{
    {Air, 100.0},
    {Argon, 90.0},
    {Krypton, 90.0},
}};

// --- Standards -------------------------------------------------------------------------------

// Names of the standards as users read them (output keys, table rows, messages), indexed by
// StandardId.
inline constexpr std::array<const char*, kStandardCount> kStandardNames = {
    "GB/T 22476", "ISO 10292", "EN 673", "JGJ/T 151", "ISO 15099", "NFRC 100",
};

// The result under the user's own conditions, shown beside the six standards' as they are.
inline constexpr const char* kCustomResultName = "Custom";

// The two families of standards, by the method they compute with.
inline constexpr std::string_view FamilyName(int id) {
    return IsSimplifiedStandard(id) ? "simplified" : "detailed";
}

// The four standards the window and the page label, in the order they are evaluated and copied.
struct DisplayedStandard {
    StandardId id;
    const char* caption;  // the caption beside the result, e.g. "JGJ/T 151:"
    const char* prefix;   // "K = " or "U = "
};

inline constexpr std::array<DisplayedStandard, 4> kDisplayedStandards = {{
    {JgjT151, "JGJ/T 151:", "K = "},
    {En673, "EN 673:", "U = "},
    {Iso15099, "ISO15099:", "U = "},
    {Nfrc100, "NFRC 100:", "U = "},
}};

// --- Solar results ---------------------------------------------------------------------------

// Names as every output writes them, indexed by SolarRating.
inline constexpr std::array<const char*, kSolarRatingCount> kSolarRatingNames = {
    "g EN 410", "g JGJ/T 151", "g ISO 15099", "SHGC NFRC 200"};
// JGJ/T 151's shading coefficient, g JGJ/T 151 / 0.87.
inline constexpr const char* kShadingCoefficientName = "SC JGJ/T 151";

// The members of an output's "optics", in their order: light, then solar, each transmittance
// and reflectance from outdoors and from the room, then each pane's absorptance from outdoors.
enum UnitOpticsMember : int {
    LightTransmittanceMember,
    LightReflectanceMember,
    LightReflectanceIndoorMember,
    SolarTransmittanceMember,
    SolarReflectanceMember,
    SolarReflectanceIndoorMember,
    AbsorptanceMember,
};
inline constexpr std::array<const char*, 7> kUnitOpticsMemberNames = {
    "tau_v", "rho_v", "rho_v_indoor", "tau_e", "rho_e", "rho_e_indoor", "absorptance"};

// --- Interlayers -----------------------------------------------------------------------------

// Names as the notation, the batch line and every output write them, indexed by InterlayerKind.
inline constexpr std::array<const char*, kInterlayerKindCount> kInterlayerNames = {"PVB", "SGP",
                                                                                   "EVA"};

// --- Presets of the window's edit pages and the page -----------------------------------------

inline constexpr std::array<double, 8> kGlassThicknessPresets_mm = {3.0, 4.0,  5.0,  6.0,
                                                                    8.0, 10.0, 12.0, 15.0};
inline constexpr std::array<double, 4> kGapWidthPresets_mm = {6.0, 9.0, 12.0, 16.0};
inline constexpr std::array<double, 4> kGasFractionPresets_percent = {100.0, 90.0, 80.0, 70.0};
// The page's laminate editor and position only.
inline constexpr std::array<double, 7> kGlassPlyPresets_mm = {3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 12.0};
inline constexpr std::array<double, 5> kInterlayerThicknessPresets_mm = {0.38, 0.76, 1.14, 1.52,
                                                                         2.28};
inline constexpr std::array<double, 5> kTiltPresets_degrees = {90.0, 60.0, 45.0, 20.0, 0.0};

struct CoatingPreset {
    double emissivity;
    std::string_view caption;  // English, then Chinese
};
inline constexpr std::array<CoatingPreset, 4> kCoatingPresets = {{
    {0.16, "Online Low-E 在线Low-E"},
    {0.09, "Single Silver 单银Low-E"},
    {0.04, "Double Silver 双银Low-E"},
    {0.02, "Triple Silver 三银Low-E"},
}};

// --- Usual ranges ----------------------------------------------------------------------------

// Values that every standard computes with but that no real unit has: the window and the page
// name them beside the results with the usual range, so that a slip of the keyboard (a gas space
// of 1,000,000 mm shown with a tiny U) is not taken for a result. Nothing is refused for them.
struct UsualRange {
    double low;
    double high;
};
inline constexpr UsualRange kUsualGlassThickness_mm{2.0, 50.0};
inline constexpr UsualRange kUsualGapWidth_mm{4.0, 30.0};
inline constexpr double kLowestUsualEmissivity = 0.01;  // of a real coating

// The note for one such value, in English and in Chinese, with the fields {n} (the pane, gas
// space or surface from 1), {value}, {low} and {high} to fill in.
struct NoteWords {
    std::string_view english;
    std::string_view chinese;
};
inline constexpr NoteWords kUnusualThicknessNote = {
    "Pane {n} is {value} mm thick; panes are usually {low} to {high} mm.",
    "玻璃 {n} 厚 {value} mm，常见厚度为 {low} 至 {high} mm。"};
inline constexpr NoteWords kUnusualWidthNote = {
    "Gas space {n} is {value} mm wide; gas spaces are usually {low} to {high} mm.",
    "气体间隔层 {n} 厚 {value} mm，常见厚度为 {low} 至 {high} mm。"};
inline constexpr NoteWords kUnusualEmissivityNote = {
    "Surface {n} has an emissivity of {value}; coatings usually have {low} or more.",
    "第 {n} 面的校正辐射率为 {value}，镀膜通常不低于 {low}。"};

// --- Batch keys ------------------------------------------------------------------------------

// What a key of the batch line holds.
enum class KeyKind { Number, Text, Object, Array, Boolean };
inline constexpr std::string_view KeyKindName(KeyKind kind) {
    switch (kind) {
        case KeyKind::Number:
            return "number";
        case KeyKind::Text:
            return "text";
        case KeyKind::Object:
            return "object";
        case KeyKind::Array:
            return "array";
        case KeyKind::Boolean:
            break;
    }
    return "boolean";
}
struct LineKey {
    std::string_view name;
    KeyKind kind;
};

// The keys of one batch line: the unit's three, then the optional ones beyond it, which Python
// takes as keyword arguments of the same names.
inline constexpr std::array<LineKey, 3> kUnitKeys = {{
    {"panes", KeyKind::Array},
    {"gaps", KeyKind::Array},
    {"emissivity", KeyKind::Array},
}};
inline constexpr std::array<LineKey, 9> kOptionKeys = {{
    {"tilt", KeyKind::Number},
    {"indoor_film", KeyKind::Text},
    {"conditions", KeyKind::Object},
    {"interlayer_conductivity", KeyKind::Object},
    {"window", KeyKind::Object},
    {"optics", KeyKind::Array},
    {"unit_optics", KeyKind::Object},
    {"solar", KeyKind::Boolean},
    {"frame_absorptance", KeyKind::Number},
}};

inline constexpr std::array<std::string_view, 3> kGapKeys = {"width", "gas", "fraction"};
inline constexpr std::array<std::string_view, 5> kConditionsKeys = {
    "indoor_C", "outdoor_C", "indoor_convective_W_m2K", "outdoor_convective_W_m2K",
    "room_emissivity"};
inline constexpr std::array<std::string_view, 8> kWindowKeys = {
    "width_mm", "height_mm", "frame_mm", "frame_u_W_m2K",
    "psi_W_mK", "mullions",  "transoms", "bar_mm"};
inline constexpr std::array<std::string_view, 4> kFrameKeys = {"left", "right", "top", "bottom"};
// A pane's optical data in "optics", in PaneOptics order, and the maker's unit figures.
inline constexpr std::array<std::string_view, 6> kPaneOpticsKeys = {"tau_e", "rho_e", "rho_e_back",
                                                                    "tau_v", "rho_v", "rho_v_back"};
inline constexpr std::array<std::string_view, 2> kUnitOpticsKeys = {"tau_e", "absorptance"};

// The indoor film's sources by IndoorFilm code, as the line names them.
inline constexpr std::array<std::string_view, 2> kIndoorFilmNames = {"standard", "computed"};
