// Page "Emissivity": the coating of one pane, none or one coating on the side Flip selects.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/main_form.h"
#include "ui/pages/edit_page_forms.h"
#include "ui/pages/preset_group.h"
#include "ui/pages/tagged_target.h"

namespace {

// The buttons pair with kCoatingPresets by position, so reordering either list changes which
// emissivity a button stores. The group holds only pointers and values and is rebuilt from the
// page for each use.
PresetGroup CoatingChoices(const Ui::EmissivityPage& page) {
    const std::array buttons = {page.RadioButton27, page.RadioButton28, page.RadioButton29,
                                page.RadioButton30};
    return {PresetsOf(buttons, kCoatingPresets), page.RadioButton31, page.Edit4,
            UnitField::Emissivity};
}

// Where a pane's surface looks, in English and Chinese: surface 1 outdoors, the unit's last
// surface indoors, every other one into a gas space.
std::pair<QString, QString> Facing(int surface, int paneCount) {
    // Surfaces count from 0 here: with two panes, 0 faces outdoors, 3 (2 * 2 - 1) faces indoors,
    // and 1 and 2 face the gas space.
    if (surface == 0) return {QStringLiteral("outdoors"), QStringLiteral("室外")};
    if (surface == 2 * paneCount - 1) return {QStringLiteral("indoors"), QStringLiteral("室内")};
    return {QStringLiteral("the gas space"), QStringLiteral("气体间隔层")};
}

// The surface, counted from 1 at the outdoor face, that OK puts the coating on.
int CoatedSurface(const Ui::EmissivityPage& page, int pane) {
    return page.CheckBox1->isChecked() ? OutdoorSurface(pane) : IndoorSurface(pane);
}

}  // namespace

// Needs the Emissivity form to be set up, because it rewrites the captions of that page's buttons.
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
    // Set before any button is checked: a toggle runs CheckBox1Click, which reads the pane from
    // this Tag, and BitBtn9Click reads it again on OK. Tags count from 1, panes from 0.
    page.LabelEmissivity->setProperty("Tag", pane + 1);
    // The field gets the coated side's value. With clear glass at 0.84, outdoor 0.84 and indoor
    // 0.1, it shows 0.1; if both sides differ from clear, the outdoor value wins.
    ShowStoredValue(coatings, outdoor != clear ? outdoor : indoor, DecimalSeparator());
    if (outdoor == clear && indoor == clear) {
        // The coating choices and Flip keep what they showed when the page was last left.
        page.RadioButton25->setChecked(true);
    } else {
        page.RadioButton26->setChecked(true);
        CheckFirstMatch(coatings, [outdoor, indoor](double preset) {
            return preset == outdoor || preset == indoor;
        });
        // Checked means that the outdoor surface carries the coating, the same reading that
        // CoatedSurface uses on OK.
        page.CheckBox1->setChecked(outdoor != clear);
    }
    // Called directly because setChecked emits toggled only on a change. Going from one clear pane
    // to another changes no button, and the surface text would still name the previous pane.
    RadioButton25Click(page.RadioButton25);
    FocusOpenedPage(page.RadioButton25->isChecked() ? page.RadioButton25 : ChoiceToFocus(coatings));
}

// Enables the coating controls only for a low-E choice, then runs the two other handlers, since
// the visibility of the edit field and the surface text depend on RadioButton26 too.
void TMainForm::RadioButton25Click(QObject* /*sender*/) {
    const Ui::EmissivityPage& page = EditForms->Emissivity;
    const bool lowE = page.RadioButton26->isChecked();
    const std::initializer_list<QWidget*> coatingControls = {
        page.CheckBox1,     page.RadioButton27, page.RadioButton28, page.RadioButton29,
        page.RadioButton30, page.RadioButton31, page.Edit4};
    for (QWidget* control : coatingControls) control->setEnabled(lowE);
    RadioButton31Click(page.RadioButton31);
    CheckBox1Click(page.CheckBox1);
}

void TMainForm::CheckBox1Click(QObject* /*sender*/) {
    const Ui::EmissivityPage& page = EditForms->Emissivity;
    const int pane = TaggedIndex(page.LabelEmissivity, kMaxPanes);
    QString text;
    if (page.RadioButton26->isChecked()) {
        const int surface = CoatedSurface(page, pane);
        const auto [english, chinese] = Facing(surface, Engine.Unit.PaneCount);
        // The text counts surfaces from 1, so index 3 reads "surface 4". Each arg call replaces
        // every occurrence of its placeholder, which lets the English and Chinese lines share %1.
        text = QStringLiteral("Coating on surface %1, facing %2\n镀膜位于第 %1 面，朝向%3")
                   .arg(surface + 1)
                   .arg(english, chinese);
    } else {
        text = QStringLiteral(
                   "Surfaces %1 and %2 of pane %3 clear glass\n第 %3 片玻璃的第 %1、%2 面均不镀膜")
                   .arg(OutdoorSurface(pane) + 1)
                   .arg(IndoorSurface(pane) + 1)
                   .arg(pane + 1);
    }
    page.LabelSurface->setText(text);
    page.LabelSurface->setAccessibleName(text);
}

void TMainForm::RadioButton31Click(QObject* /*sender*/) {
    const Ui::EmissivityPage& page = EditForms->Emissivity;
    // Both buttons are tested because RadioButton31 can stay checked while clear glass is chosen.
    page.Edit4->setVisible(page.RadioButton26->isChecked() && page.RadioButton31->isChecked());
}

void TMainForm::BitBtn9Click(QObject* /*sender*/) {
    const Ui::EmissivityPage& page = EditForms->Emissivity;
    const int pane = TaggedIndex(page.LabelEmissivity, kMaxPanes);
    // Work goes on in a copy, so an exception from a refused number or a missing choice leaves
    // Engine.Unit as it was.
    GlazingUnit edited = Engine.Unit;
    const double clear = edited.ClearGlassEmissivity;
    std::pair<double, double> outdoorAndIndoor{clear, clear};
    if (page.RadioButton26->isChecked()) {
        const int surface = CoatedSurface(page, pane);
        // The index passed on is the surface, not the pane, because that is what a typed
        // emissivity belongs to.
        const auto coating = ChosenValue(CoatingChoices(page), surface, DecimalSeparator());
        // Empty when no coating button is checked, which can happen because LabelE1Click leaves
        // these buttons alone for an uncoated pane.
        if (!coating) {
            // Low-E Film alone would keep the pane as it is, which the user did not ask for.
            const std::string number = std::to_string(surface + 1);
            throw std::runtime_error("Low-E Film: pick a coating for surface " + number +
                                     ", or choose Clear (低辐射镀膜：请为第 " + number +
                                     " 面选择一种镀膜，或选择未镀膜)");
        }
        // One coating per pane: the other surface becomes clear glass.
        outdoorAndIndoor =
            page.CheckBox1->isChecked() ? std::pair{*coating, clear} : std::pair{clear, *coating};
    }
    edited.SurfaceEmissivity[OutdoorSurface(pane)] = outdoorAndIndoor.first;
    edited.SurfaceEmissivity[IndoorSurface(pane)] = outdoorAndIndoor.second;
    StoreEdit(edited, {UnitValueKind::Coating, pane});
}
