/*
 * Carries numbers between the unit's stored values and a radio group with an edit field. An
 * opening page fills the field with ShowStoredValue and checks a button with CheckFirstMatch; on
 * OK, ChosenValue reads the choice back. The state lives in the widgets, so a group can be rebuilt
 * for each call.
 */
#include "ui/pages/preset_group.h"

#include <QLineEdit>
#include <QRadioButton>

#include "text/numbers/shortest_number.h"

void CaptionPresetValues(const PresetGroup& group, NumberPattern pattern,
                         std::string_view decimalSeparator) {
    for (const Preset& preset : group.presets) {
        const QString caption = preset.button->text();
        // Without a blank, lastIndexOf gives -1, left(0) is empty and the number becomes the whole
        // caption.
        preset.button->setText(
            caption.left(caption.lastIndexOf(u' ') + 1) +
            QString::fromStdString(FormatNumber(preset.value, pattern, decimalSeparator)));
    }
}

void ShowStoredValue(const PresetGroup& group, double stored, std::string_view decimalSeparator) {
    group.edit->setText(QString::fromStdString(EditableNumberText(stored, decimalSeparator)));
}

void CheckFirstMatch(const PresetGroup& group, const std::function<bool(double)>& matches) {
    for (const Preset& preset : group.presets) {
        if (matches(preset.value)) {
            preset.button->setChecked(true);
            return;
        }
    }
    group.other->setChecked(true);
}

QWidget* ChoiceToFocus(const PresetGroup& group) {
    if (group.other->isChecked()) return group.edit;
    for (const Preset& preset : group.presets) {
        if (preset.button->isChecked()) return preset.button;
    }
    return nullptr;
}

std::optional<double> ChosenValue(const PresetGroup& group, int index,
                                  std::string_view decimalSeparator) {
    for (const Preset& preset : group.presets) {
        if (preset.button->isChecked()) return preset.value;
    }
    if (!group.other->isChecked()) return std::nullopt;
    // The field is parsed only when "Other" is checked, so leftover text cannot block a preset.
    return ReadTypedNumber(group.edit->text().toStdString(), decimalSeparator,
                           {group.field, index, group.gas});
}
