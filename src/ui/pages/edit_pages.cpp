// The five edit pages: each Designer form is set up into its named, empty page of Notebook1,
// and the pages' buttons and radio groups are connected to their handlers. The Main page's
// labels and bars that open the pages are connected with the rest of the Main page.
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

#include "ui/main_form.h"
#include "ui/pages/edit_page_forms.h"

namespace {

// Tab enters a radio group at one of its buttons and the arrow keys move within the group; that
// button is the checked one, whatever checked it.
void MakeTabStop(const QButtonGroup* group, QAbstractButton* stop) {
    for (QAbstractButton* member : group->buttons()) {
        const Qt::FocusPolicy policy = member->focusPolicy();
        member->setFocusPolicy(member == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

}  // namespace

void TMainForm::FocusOpenedPage(QWidget* choice) {
    for (const QButtonGroup* group : CurrentPage()->findChildren<QButtonGroup*>()) {
        if (group->checkedButton() != nullptr) MakeTabStop(group, group->checkedButton());
    }
    if (choice != nullptr) choice->setFocus();
}

void TMainForm::EditPageFormsDeleter::operator()(EditPageForms* forms) const {
    delete forms;
}

void TMainForm::SetUpEditPages() {
    EditForms.reset(new EditPageForms);
    EditPageForms& forms = *EditForms;
    forms.Structure.setupUi(Page("Structure"));
    forms.GlassThickness.setupUi(Page("ThicknessofGlass"));
    forms.Emissivity.setupUi(Page("Emissivity"));
    forms.GasThickness.setupUi(Page("ThicknessofGas"));
    forms.GasType.setupUi(Page("TypeofGas"));
    ShowCoatingPresets();

    ConnectHandler(forms.Structure.BitBtn1, &QPushButton::clicked, &TMainForm::BitBtn1Click);
    ConnectHandler(forms.GlassThickness.BitBtn3, &QPushButton::clicked, &TMainForm::BitBtn3Click);
    ConnectHandler(forms.GasThickness.BitBtn5, &QPushButton::clicked, &TMainForm::BitBtn5Click);
    ConnectHandler(forms.GasType.BitBtn7, &QPushButton::clicked, &TMainForm::BitBtn7Click);
    ConnectHandler(forms.Emissivity.BitBtn9, &QPushButton::clicked, &TMainForm::BitBtn9Click);
    for (QPushButton* cancel :
         {forms.Structure.BitBtn2, forms.GlassThickness.BitBtn4, forms.Emissivity.BitBtn10,
          forms.GasThickness.BitBtn6, forms.GasType.BitBtn8}) {
        ConnectHandler(cancel, &QPushButton::clicked, &TMainForm::BitBtn2Click);
    }

    // The visibility rules follow every change of a radio button, whether the user checked it
    // or an opening handler did, and unchecking is a change too.
    const auto connectToggles = [this](std::initializer_list<QRadioButton*> buttons,
                                       Handler handler) {
        for (QRadioButton* button : buttons)
            ConnectHandler(button, &QRadioButton::toggled, handler);
    };
    for (QButtonGroup* group : findChildren<QButtonGroup*>()) {
        connect(group, &QButtonGroup::buttonToggled, this,
                [group](QAbstractButton* button, bool on) {
                    if (on) MakeTabStop(group, button);
                });
    }

    const Ui::GlassThicknessPage& glass = forms.GlassThickness;
    connectToggles({glass.RadioButton5, glass.RadioButton6, glass.RadioButton7, glass.RadioButton8,
                    glass.RadioButton9, glass.RadioButton10, glass.RadioButton11,
                    glass.RadioButton12, glass.RadioButton13},
                   &TMainForm::RadioButton13Click);
    const Ui::GasThicknessPage& gap = forms.GasThickness;
    connectToggles({gap.RadioButton14, gap.RadioButton15, gap.RadioButton16, gap.RadioButton17,
                    gap.RadioButton18},
                   &TMainForm::RadioButton18Click);
    const Ui::GasTypePage& gas = forms.GasType;
    connectToggles({gas.RadioButton19, gas.RadioButton20, gas.RadioButton21, gas.RadioButton22,
                    gas.RadioButton23, gas.RadioButton24, gas.RadioButtonKr100, gas.RadioButtonKr90,
                    gas.RadioButtonKr80, gas.RadioButtonKr70, gas.RadioButtonKrOther},
                   &TMainForm::RadioButton24Click);
    const Ui::EmissivityPage& coating = forms.Emissivity;
    connectToggles({coating.RadioButton25, coating.RadioButton26}, &TMainForm::RadioButton25Click);
    ConnectHandler(coating.CheckBox1, &QCheckBox::toggled, &TMainForm::CheckBox1Click);
    connectToggles({coating.RadioButton27, coating.RadioButton28, coating.RadioButton29,
                    coating.RadioButton30, coating.RadioButton31},
                   &TMainForm::RadioButton31Click);
}
