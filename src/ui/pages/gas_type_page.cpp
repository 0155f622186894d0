// Page "TypeofGas": air, or argon or krypton at a fixed or typed percentage, for one gas space.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "model/standard_id.h"
#include "ui/main_form.h"
#include "ui/pages/edit_page_forms.h"
#include "ui/pages/preset_group.h"
#include "ui/pages/tagged_target.h"

namespace {

// Argon and krypton share one list of percentages, paired with the buttons by position. The groups
// differ in their buttons, their edit field and the gas that goes along with a typed number.
PresetGroup ArgonChoices(const Ui::GasTypePage& page) {
    const std::array buttons = {page.RadioButton20, page.RadioButton21, page.RadioButton22,
                                page.RadioButton23};
    return {PresetsOf(buttons, kGasFractionPresets_percent), page.RadioButton24, page.Edit3,
            UnitField::GasFraction, Argon};
}

PresetGroup KryptonChoices(const Ui::GasTypePage& page) {
    const std::array buttons = {page.RadioButtonKr100, page.RadioButtonKr90, page.RadioButtonKr80,
                                page.RadioButtonKr70};
    return {PresetsOf(buttons, kGasFractionPresets_percent), page.RadioButtonKrOther, page.EditKr,
            UnitField::GasFraction, Krypton};
}

// Tells whether the choice lies in this group, "Other" included, without reading the edit field,
// so a text that would be refused raises nothing here.
bool AnyChecked(const PresetGroup& group) {
    for (const Preset& preset : group.presets) {
        if (preset.button->isChecked()) return true;
    }
    return group.other->isChecked();
}

}  // namespace

void TMainForm::PanelA1Click(QObject* sender) {
    const int gap = TaggedIndex(sender, kMaxGasSpaces);
    const Ui::GasTypePage& page = EditForms->GasType;
    const PresetGroup argon = ArgonChoices(page);
    const PresetGroup krypton = KryptonChoices(page);
    const double fraction = Engine.Unit.GasFraction[gap];
    ShowPage("TypeofGas");
    // BitBtn7Click reads the gas space back from this Tag, which counts from 1 while gap counts
    // from 0.
    page.LabelGasType->setProperty("Tag", gap + 1);
    // The percentage is shown whatever the kind, so air keeps offering the last share of either
    // gas.
    ShowStoredValue(argon, fraction, DecimalSeparator());
    ShowStoredValue(krypton, fraction, DecimalSeparator());
    const auto matches = [fraction](double preset) { return preset == fraction; };
    const int kind = Engine.Unit.GasType[gap];
    if (kind == Air) {
        page.RadioButton19->setChecked(true);
    } else {
        // Kinds the page cannot choose open as an argon share.
        CheckFirstMatch(kind == Krypton ? krypton : argon, matches);
    }
    // Called directly because toggled fires only on a change, and the right button may already be
    // checked. It also comes before the focus is set, so that a typed share's edit field is
    // visible by then.
    RadioButton24Click(page.RadioButton24);
    QWidget* choice = page.RadioButton19;
    if (kind != Air) choice = ChoiceToFocus(kind == Krypton ? krypton : argon);
    FocusOpenedPage(choice);
}

// Looks at the buttons rather than the sender, so one handler serves all the page's choices as
// well as the direct call from PanelA1Click.
void TMainForm::RadioButton24Click(QObject* /*sender*/) {
    const Ui::GasTypePage& page = EditForms->GasType;
    const bool argonTyped = page.RadioButton24->isChecked();
    page.Edit3->setVisible(argonTyped);
    page.Label2->setVisible(argonTyped);
    const bool kryptonTyped = page.RadioButtonKrOther->isChecked();
    page.EditKr->setVisible(kryptonTyped);
    page.LabelKrPercent->setVisible(kryptonTyped);
}

void TMainForm::BitBtn7Click(QObject* /*sender*/) {
    const Ui::GasTypePage& page = EditForms->GasType;
    const int gap = TaggedIndex(page.LabelGasType, kMaxGasSpaces);
    GlazingUnit edited = Engine.Unit;
    const PresetGroup krypton = KryptonChoices(page);
    if (page.RadioButton19->isChecked()) {
        // Air keeps the percentage: it has no effect on air and comes back with either gas.
        edited.GasType[gap] = Air;
    } else {
        // Air is ruled out by now, so no checked krypton button means argon. If no argon button is
        // checked either, ChosenValue returns none and the stored percentage stays.
        const bool isKrypton = AnyChecked(krypton);
        const auto fraction =
            ChosenValue(isKrypton ? krypton : ArgonChoices(page), gap, DecimalSeparator());
        edited.GasType[gap] = isKrypton ? Krypton : Argon;
        if (fraction) edited.GasFraction[gap] = *fraction;
    }
    // Reached only if ChosenValue did not throw; until then the changes exist only in the copy.
    StoreEdit(edited, {UnitValueKind::GasFilling, gap});
}
