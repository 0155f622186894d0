// Notes on values that compute but that no real unit has: the usual ranges with their edges
// included, one note per value, figures in the given decimals.
#include "text/checks/plausibility_note.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace {

using case_listing::operator<<;

// One row: the three values put into a default unit and the full list of notes expected. An empty
// list means that nothing is unusual.
struct NoteCase {
    const char* name;
    double paneMm;
    double gapMm;
    double emissivity;  // of surface 2
    const char* separator;
    std::vector<std::string> notes;
};

class PlausibilityNote : public testing::TestWithParam<NoteCase> {};

// Starts from a default two-pane unit, so that only the values set here can cause a note. Indices
// count from 0 and the notes from 1: GlassThickness[1] is reported as pane 2.
TEST_P(PlausibilityNote, NamesUnusualValues) {
    const NoteCase& c = GetParam();
    GlazingUnit unit;
    LoadDefaults(unit);
    unit.GlassThickness[1] = c.paneMm;
    unit.GapWidth[0] = c.gapMm;
    unit.SurfaceEmissivity[1] = c.emissivity;
    // Entries beyond the panes the unit has are no part of it.
    unit.GapWidth[1] = 1e6;
    // Both stray entries lie outside the usual ranges, so a loop running past the pane count would
    // add notes and fail even the rows that expect none.
    unit.GlassThickness[2] = 0.1;
    // The lists are compared whole, so an extra note or another order fails too.
    EXPECT_EQ(PlausibilityNotes(unit, c.separator), c.notes);
}

// The edge rows hold the limits themselves, 2 and 50 mm, 4 and 30 mm and 0.01, which must give no
// note. Pane notes come before those on gas spaces and surfaces.
INSTANTIATE_TEST_SUITE_P(
    Units, PlausibilityNote,
    testing::Values(
        NoteCase{"default_unit", 6, 12, 0.04, ".", {}},
        NoteCase{"edges_are_usual", 2, 30, 0.01, ".", {}},
        NoteCase{"other_edges_are_usual", 50, 4, 0.01, ".", {}},
        NoteCase{"million_mm_gas_space",
                 6,
                 1e6,
                 0.04,
                 ".",
                 {"Gas space 1 is 1000000 mm wide; gas spaces are usually 4 to 30 mm. "
                  "(气体间隔层 1 厚 1000000 mm，常见厚度为 4 至 30 mm。)"}},
        NoteCase{"thin_pane_in_decimal_comma",
                 1.5,
                 3.5,
                 0.04,
                 ",",
                 {"Pane 2 is 1,5 mm thick; panes are usually 2 to 50 mm. "
                  "(玻璃 2 厚 1,5 mm，常见厚度为 2 至 50 mm。)",
                  "Gas space 1 is 3,5 mm wide; gas spaces are usually 4 to 30 mm. "
                  "(气体间隔层 1 厚 3,5 mm，常见厚度为 4 至 30 mm。)"}},
        NoteCase{"thick_pane_and_thin_coating",
                 50.5,
                 12,
                 0.005,
                 ".",
                 {"Pane 2 is 50.5 mm thick; panes are usually 2 to 50 mm. "
                  "(玻璃 2 厚 50.5 mm，常见厚度为 2 至 50 mm。)",
                  "Surface 2 has an emissivity of 0.005; coatings usually have 0.01 or more. "
                  "(第 2 面的校正辐射率为 0.005，镀膜通常不低于 0.01。)"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
