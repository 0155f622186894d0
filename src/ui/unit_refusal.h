#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// The value of the unit that an edit page changes, named for the user in English and Chinese.
struct EditedValue {
    std::string english;  // "the thickness of pane 2"
    std::string chinese;  // "第 2 片玻璃的厚度"
};

EditedValue PaneCountValue();
EditedValue GlassThicknessValue(int pane);  // pane and gas space numbered from 1
EditedValue GapWidthValue(int gasSpace);
EditedValue GasFillingValue(int gasSpace);
EditedValue CoatingValue(int pane);

// An edit that would leave a result without a value. The message names the standards that
// cannot compute the edited unit and the value to change, in English and Chinese; the error box
// shows it as it is.
class UnitRefusedError : public std::runtime_error {
public:
    UnitRefusedError(const std::vector<std::string>& standards, const EditedValue& value);
};
