// Pages "ThicknessofGlass" (one pane) and "ThicknessofGas" (one gas space): a fixed thickness or
// a typed one under "Other".
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "ui/main_form.h"
#include "ui/pages/edit_page_forms.h"
#include "ui/pages/preset_group.h"
#include "ui/pages/tagged_target.h"

namespace {

// Pairs the page's preset buttons with kGlassThicknessPresets_mm by position, so the two lists
// must keep the same order. Opening the page and storing from it both build the group here, which
// keeps what is shown and what is read in step.
PresetGroup GlassThicknessChoices(const Ui::GlassThicknessPage& page) {
    const std::array buttons = {page.RadioButton5,  page.RadioButton6, page.RadioButton7,
                                page.RadioButton8,  page.RadioButton9, page.RadioButton10,
                                page.RadioButton11, page.RadioButton12};
    return {PresetsOf(buttons, kGlassThicknessPresets_mm), page.RadioButton13, page.Edit1,
            UnitField::GlassThickness};
}

// The gas space counterpart: four presets, with RadioButton18 and Edit2 for a typed width. The
// order of the buttons has to follow kGapWidthPresets_mm.
PresetGroup GapWidthChoices(const Ui::GasThicknessPage& page) {
    const std::array buttons = {page.RadioButton14, page.RadioButton15, page.RadioButton16,
                                page.RadioButton17};
    return {PresetsOf(buttons, kGapWidthPresets_mm), page.RadioButton18, page.Edit2,
            UnitField::GapWidth};
}

// Opening either page: note the target in the heading, show the stored thickness and check the
// preset equal to it, else "Other".
void ShowStoredThickness(const PresetGroup& group, QLabel* heading, int index, double stored,
                         std::string_view decimalSeparator) {
    // The tag counts from 1 while `index` counts from 0, so index 0 is written as 1. The storing
    // handler later learns from this tag which pane or gas space the page was opened for.
    heading->setProperty("Tag", index + 1);
    ShowStoredValue(group, stored, decimalSeparator);
    // The comparison of doubles is exact, so a stored value even slightly off a preset is shown as
    // a typed one.
    CheckFirstMatch(group, [stored](double preset) { return preset == stored; });
}

}  // namespace

void TMainForm::LabelThickG1Click(QObject* sender) {
    const int pane = TaggedIndex(sender, kMaxPanes);
    Ui::GlassThicknessPage& page = EditForms->GlassThickness;
    ShowPage("ThicknessofGlass");
    ShowStoredThickness(GlassThicknessChoices(page), page.LabelGlassThickness, pane,
                        Engine.Unit.GlassThickness[pane], DecimalSeparator());
    // Qt emits no clicked signal when code checks a button, so the handler is called here to bring
    // Edit1 in line with the choice just made. The focus follows once visibility is settled.
    RadioButton13Click(page.RadioButton13);
    FocusOpenedPage(ChoiceToFocus(GlassThicknessChoices(page)));
}

void TMainForm::RadioButton13Click(QObject* /*sender*/) {
    const Ui::GlassThicknessPage& page = EditForms->GlassThickness;
    // Hiding the field does not clear it, so its text is still there when the choice returns to
    // RadioButton13.
    page.Edit1->setVisible(page.RadioButton13->isChecked());
}

void TMainForm::BitBtn3Click(QObject* /*sender*/) {
    const Ui::GlassThicknessPage& page = EditForms->GlassThickness;
    const int pane = TaggedIndex(page.LabelGlassThickness, kMaxPanes);
    // The change is made on a copy: if reading the choice throws, Engine.Unit keeps its old value.
    GlazingUnit edited = Engine.Unit;
    // With no value chosen, the copy goes to StoreEdit unchanged.
    if (const auto thickness = ChosenValue(GlassThicknessChoices(page), pane, DecimalSeparator())) {
        edited.GlassThickness[pane] = *thickness;
    }
    StoreEdit(edited, {UnitValueKind::GlassThickness, pane});
}

void TMainForm::LabelThickA1Click(QObject* sender) {
    const int gap = TaggedIndex(sender, kMaxGasSpaces);
    Ui::GasThicknessPage& page = EditForms->GasThickness;
    ShowPage("ThicknessofGas");
    ShowStoredThickness(GapWidthChoices(page), page.LabelGasThickness, gap,
                        Engine.Unit.GapWidth[gap], DecimalSeparator());
    // As on the glass page, this sets the visibility of Edit2 after the stored width has selected
    // a button, and before the focus is placed.
    RadioButton18Click(page.RadioButton18);
    FocusOpenedPage(ChoiceToFocus(GapWidthChoices(page)));
}

void TMainForm::RadioButton18Click(QObject* /*sender*/) {
    const Ui::GasThicknessPage& page = EditForms->GasThickness;
    page.Edit2->setVisible(page.RadioButton18->isChecked());
}

void TMainForm::BitBtn5Click(QObject* /*sender*/) {
    const Ui::GasThicknessPage& page = EditForms->GasThickness;
    // The gas space comes from the heading's tag, so LabelThickA1Click must have opened the page
    // first.
    const int gap = TaggedIndex(page.LabelGasThickness, kMaxGasSpaces);
    GlazingUnit edited = Engine.Unit;
    if (const auto width = ChosenValue(GapWidthChoices(page), gap, DecimalSeparator())) {
        edited.GapWidth[gap] = *width;
    }
    StoreEdit(edited, {UnitValueKind::GapWidth, gap});
}
