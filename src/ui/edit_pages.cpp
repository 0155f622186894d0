// The edit pages' place in the window until their own code lands in src/ui/pages/: the Main
// page's openers show the named page. That code replaces this file.
#include "ui/main_form.h"

void TMainForm::SetUpEditPages() {}

void TMainForm::PanelStructureClick(QObject* /*sender*/) {
    ShowPage("Structure");
}

void TMainForm::LabelThickG1Click(QObject* /*sender*/) {
    ShowPage("ThicknessofGlass");
}

void TMainForm::LabelE1Click(QObject* /*sender*/) {
    ShowPage("Emissivity");
}

void TMainForm::LabelThickA1Click(QObject* /*sender*/) {
    ShowPage("ThicknessofGas");
}

void TMainForm::PanelA1Click(QObject* /*sender*/) {
    ShowPage("TypeofGas");
}
