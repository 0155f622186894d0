#include "ui/pages/preset_group.h"

#include <QLineEdit>
#include <QRadioButton>

void ShowStoredValue(const PresetGroup& group, double stored, NumberPattern pattern,
                     std::string_view decimalSeparator) {
    group.edit->setText(QString::fromStdString(FormatNumber(stored, pattern, decimalSeparator)));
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

void FocusChoice(const PresetGroup& group) {
    if (group.other->isChecked()) {
        group.edit->setFocus();
        return;
    }
    for (const Preset& preset : group.presets) {
        if (preset.button->isChecked()) preset.button->setFocus();
    }
}

std::optional<double> ChosenValue(const PresetGroup& group, std::string_view decimalSeparator) {
    for (const Preset& preset : group.presets) {
        if (preset.button->isChecked()) return preset.value;
    }
    if (!group.other->isChecked()) return std::nullopt;
    return ReadTypedNumber(group.edit->text().toStdString(), decimalSeparator, group.quantity);
}
