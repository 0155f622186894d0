#pragma once

// The controls of the five edit pages, one Designer class per page, each set up into its named
// page of Notebook1 by TMainForm::SetUpEditPages.
#include "ui_emissivity_page.h"
#include "ui_gas_thickness_page.h"
#include "ui_gas_type_page.h"
#include "ui_glass_thickness_page.h"
#include "ui_structure_page.h"

struct EditPageForms {
    Ui::StructurePage Structure;
    Ui::GlassThicknessPage GlassThickness;
    Ui::EmissivityPage Emissivity;
    Ui::GasThicknessPage GasThickness;
    Ui::GasTypePage GasType;
};
