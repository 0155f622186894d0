// Page "Emissivity": the coating of one pane, none or one coating on the side Flip selects.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "ui/main_form.h"
#include "ui/pages/edit_page_forms.h"
#include "ui/pages/preset_group.h"
#include "ui/pages/tagged_target.h"

namespace {

PresetGroup CoatingChoices(const Ui::EmissivityPage& page) {
    const std::array buttons = {page.RadioButton27, page.RadioButton28, page.RadioButton29,
                                page.RadioButton30};
    return {PresetsOf(buttons, kCoatingPresets), page.RadioButton31, page.Edit4,
            UnitField::Emissivity};
}

}  // namespace

void TMainForm::ShowCoatingPresets() {
    CaptionPresetValues(CoatingChoices(EditForms->Emissivity), NumberPattern::TwoDecimals,
                        DecimalSeparator());
}

void TMainForm::LabelE1Click(QObject* sender) {
    const int pane = TaggedIndex(sender, kMaxPanes);
    const Ui::EmissivityPage& page = EditForms->Emissivity;
    const PresetGroup coatings = CoatingChoices(page);
    const GlazingUnit& unit = Engine.Unit;
    const double clear = unit.ClearGlassEmissivity;
    const double outdoor = unit.SurfaceEmissivity[OutdoorSurface(pane)];
    const double indoor = unit.SurfaceEmissivity[IndoorSurface(pane)];
    ShowPage("Emissivity");
    page.LabelEmissivity->setProperty("Tag", pane + 1);
    ShowStoredValue(coatings, outdoor != clear ? outdoor : indoor, DecimalSeparator());
    if (outdoor == clear && indoor == clear) {
        // The coating choices and Flip keep what they showed when the page was last left.
        page.RadioButton25->setChecked(true);
    } else {
        page.RadioButton26->setChecked(true);
        CheckFirstMatch(coatings, [outdoor, indoor](double preset) {
            return preset == outdoor || preset == indoor;
        });
        page.CheckBox1->setChecked(outdoor != clear);
    }
    RadioButton25Click(page.RadioButton25);
    FocusOpenedPage(page.RadioButton25->isChecked() ? page.RadioButton25 : ChoiceToFocus(coatings));
}

void TMainForm::RadioButton25Click(QObject* /*sender*/) {
    const Ui::EmissivityPage& page = EditForms->Emissivity;
    const bool lowE = page.RadioButton26->isChecked();
    const std::initializer_list<QWidget*> coatingControls = {
        page.CheckBox1,     page.RadioButton27, page.RadioButton28, page.RadioButton29,
        page.RadioButton30, page.RadioButton31, page.Edit4};
    for (QWidget* control : coatingControls) control->setEnabled(lowE);
    RadioButton31Click(page.RadioButton31);
}

void TMainForm::RadioButton31Click(QObject* /*sender*/) {
    const Ui::EmissivityPage& page = EditForms->Emissivity;
    page.Edit4->setVisible(page.RadioButton26->isChecked() && page.RadioButton31->isChecked());
}

void TMainForm::BitBtn9Click(QObject* /*sender*/) {
    const Ui::EmissivityPage& page = EditForms->Emissivity;
    const int pane = TaggedIndex(page.LabelEmissivity, kMaxPanes);
    GlazingUnit edited = Engine.Unit;
    const double clear = edited.ClearGlassEmissivity;
    std::optional<std::pair<double, double>> outdoorAndIndoor;
    if (page.RadioButton25->isChecked()) {
        outdoorAndIndoor = {clear, clear};
    } else {
        const bool flipped = page.CheckBox1->isChecked();
        const int surface = flipped ? OutdoorSurface(pane) : IndoorSurface(pane);
        if (const auto coating = ChosenValue(CoatingChoices(page), surface, DecimalSeparator())) {
            // One coating per pane: the other surface becomes clear glass.
            outdoorAndIndoor = flipped ? std::pair{*coating, clear} : std::pair{clear, *coating};
        }
    }
    if (outdoorAndIndoor) {
        edited.SurfaceEmissivity[OutdoorSurface(pane)] = outdoorAndIndoor->first;
        edited.SurfaceEmissivity[IndoorSurface(pane)] = outdoorAndIndoor->second;
    }
    StoreEdit(edited, {UnitValueKind::Coating, pane});
}
