/*
 * Turns typed text into a number in two steps, parsing and then a range check chosen by the kind
 * of field, so that each kind of refusal gets its own message.
 */
#include "ui/pages/typed_number.h"

#include <optional>

#include "model/usable_values.h"
#include "text/numbers/number_parse.h"

namespace {

bool IsUsable(UnitField field, double value) {
    switch (field) {
        case UnitField::GlassThickness:
            return IsUsableGlassThickness(value);
        case UnitField::GapWidth:
            return IsUsableGapWidth(value);
        case UnitField::GasFraction:
            return IsUsableGasFraction(value);
        case UnitField::Emissivity:
            return IsUsableEmissivity(value);
    }
    // Reached only by a value outside the listed fields, which is refused rather than let through
    // unchecked.
    return false;
}

}  // namespace

double ReadTypedNumber(std::string_view text, std::string_view decimalSeparator,
                       FieldOfUnit field) {
    const std::optional<double> parsed = TryParseNumber(text, decimalSeparator);
    if (!parsed) throw TypedValueError(NotANumberText(field, text, decimalSeparator));
    if (!IsUsable(field.field, *parsed)) {
        throw TypedValueError(OutOfRangeText(field, *parsed, decimalSeparator));
    }
    return *parsed;
}
