// Page "Structure": the number of panes.
#include <QRadioButton>
#include <array>

#include "ui/main_form.h"
#include "ui/pages/edit_page_forms.h"

namespace {

// The choice for n panes is element n - 1. The single-pane choice is never visible, but a unit
// of one pane still opens with it checked.
std::array<QRadioButton*, 4> PaneCountChoices(const Ui::StructurePage& page) {
    return {page.RadioButton1, page.RadioButton2, page.RadioButton3, page.RadioButton4};
}

}  // namespace

void TMainForm::PanelStructureClick(QObject* /*sender*/) {
    ShowPage("Structure");
    const auto choices = PaneCountChoices(EditForms->Structure);
    const int paneCount = Engine.Unit.PaneCount;
    if (paneCount >= 1 && paneCount <= static_cast<int>(choices.size())) {
        choices[paneCount - 1]->setChecked(true);
        FocusOpenedPage(choices[paneCount - 1]);
    }
}

void TMainForm::BitBtn1Click(QObject* /*sender*/) {
    // Only the count changes: panes and gas spaces that drop out keep their values for when the
    // unit grows again.
    GlazingUnit edited = Engine.Unit;
    const auto choices = PaneCountChoices(EditForms->Structure);
    for (std::size_t index = 0; index < choices.size(); ++index) {
        if (choices[index]->isChecked()) {
            edited.PaneCount = static_cast<int>(index) + 1;
            break;
        }
    }
    StoreEdit(edited, {UnitValueKind::PaneCount});
}
