// Page "TypeofGas": air, or argon at a fixed or typed percentage, for one gas space.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "model/standard_id.h"
#include "ui/main_form.h"
#include "ui/pages/edit_page_forms.h"
#include "ui/pages/preset_group.h"
#include "ui/pages/tagged_target.h"

namespace {

PresetGroup ArgonChoices(const Ui::GasTypePage& page) {
    return {{{page.RadioButton20, 100.0},
             {page.RadioButton21, 90.0},
             {page.RadioButton22, 80.0},
             {page.RadioButton23, 70.0}},
            page.RadioButton24,
            page.Edit3,
            TypedQuantity::GasPercentage};
}

}  // namespace

void TMainForm::PanelA1Click(QObject* sender) {
    const int gap = TaggedIndex(sender, kMaxGasSpaces);
    const Ui::GasTypePage& page = EditForms->GasType;
    const PresetGroup argon = ArgonChoices(page);
    const double fraction = Engine.Unit.GasFraction[gap];
    ShowPage("TypeofGas");
    page.LabelGasType->setProperty("Tag", gap + 1);
    // The percentage is shown whatever the kind, so air keeps offering the last argon share.
    ShowStoredValue(argon, fraction, DecimalSeparator());
    if (Engine.Unit.GasType[gap] == Air) {
        page.RadioButton19->setChecked(true);
    } else {
        CheckFirstMatch(argon, [fraction](double preset) { return preset == fraction; });
    }
    RadioButton24Click(page.RadioButton24);
    FocusOpenedPage(page.RadioButton19->isChecked() ? page.RadioButton19 : ChoiceToFocus(argon));
}

void TMainForm::RadioButton24Click(QObject* /*sender*/) {
    const Ui::GasTypePage& page = EditForms->GasType;
    const bool typed = page.RadioButton24->isChecked();
    page.Edit3->setVisible(typed);
    page.Label2->setVisible(typed);
}

void TMainForm::BitBtn7Click(QObject* /*sender*/) {
    const Ui::GasTypePage& page = EditForms->GasType;
    const int gap = TaggedIndex(page.LabelGasType, kMaxGasSpaces);
    GlazingUnit edited = Engine.Unit;
    if (page.RadioButton19->isChecked()) {
        // Air keeps the percentage: it has no effect on air and comes back with "Ar".
        edited.GasType[gap] = Air;
    } else {
        const auto fraction = ChosenValue(ArgonChoices(page), DecimalSeparator());
        edited.GasType[gap] = Argon;
        if (fraction) edited.GasFraction[gap] = *fraction;
    }
    StoreEdit(edited, {UnitValueKind::GasFilling, gap});
}
