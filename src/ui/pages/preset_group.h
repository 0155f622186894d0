#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "model/vocabulary.h"
#include "text/numbers/number_format.h"
#include "ui/pages/typed_number.h"

class QLineEdit;
class QRadioButton;
class QWidget;

// A radio button that stands for one fixed value.
struct Preset {
    QRadioButton* button;
    double value;
};

// The page's buttons, in the order of the vocabulary's presets, each with its preset's value.
template <class Button, std::size_t N>
std::vector<Preset> PresetsOf(const std::array<Button*, N>& buttons,
                              const std::array<double, N>& values) {
    std::vector<Preset> presets;
    for (std::size_t i = 0; i < N; ++i) presets.push_back({buttons[i], values[i]});
    return presets;
}
template <class Button, std::size_t N>
std::vector<Preset> PresetsOf(const std::array<Button*, N>& buttons,
                              const std::array<CoatingPreset, N>& coatings) {
    std::vector<Preset> presets;
    for (std::size_t i = 0; i < N; ++i) presets.push_back({buttons[i], coatings[i].emissivity});
    return presets;
}

// One radio group of an edit page: fixed values and an "Other" choice whose value is typed into
// an edit field.
struct PresetGroup {
    std::vector<Preset> presets;  // in the order that preselection and "OK" try them
    QRadioButton* other;
    QLineEdit* edit;
    UnitField field;        // what the typed number is
    int gas = kNoGasNamed;  // of which gas, for a percentage
};

// Ends each preset's caption, after its last blank, with the preset's value in the given
// decimals, so the captions use the regional decimal separator.
void CaptionPresetValues(const PresetGroup& group, NumberPattern pattern,
                         std::string_view decimalSeparator);

// Puts `stored` into the edit field exactly, as the shortest text that reads back to it
// (EditableNumberText), so that "OK" on an untouched "Other" stores the very same value.
void ShowStoredValue(const PresetGroup& group, double stored, std::string_view decimalSeparator);

// Checks the first preset whose value `matches`, or "Other" when none does. The comparison is
// the caller's; the pages compare stored doubles exactly, so a typed 6 selects "6mm" next time.
void CheckFirstMatch(const PresetGroup& group, const std::function<bool(double)>& matches);

// Where the keyboard focus starts on the page: the edit field when "Other" is checked, else the
// checked preset (null when none is).
QWidget* ChoiceToFocus(const PresetGroup& group);

// The value the group stands for: that of the first checked preset; else, when "Other" is
// checked, the number typed for the pane, gas space or surface `index` (raising TypedValueError
// for a refused text); else none.
std::optional<double> ChosenValue(const PresetGroup& group, int index,
                                  std::string_view decimalSeparator);
