#include "ui/pages/typed_number.h"

#include <optional>
#include <string>

#include "model/usable_values.h"
#include "text/number_parse.h"
#include "text/quoted_text.h"

namespace {

// What a typed value must satisfy for the calculation to give a meaningful result. Each
// message ends in ")" so that the error box adds no full stop after the Chinese text.
struct AllowedRange {
    bool (*accepts)(double value);
    const char* quantityName;  // English, after "'<text>' is not a usable "
    const char* rule;          // English and Chinese
};

AllowedRange RangeOf(TypedQuantity quantity) {
    switch (quantity) {
        case TypedQuantity::GlassThickness:
            return {IsUsableGlassThickness, "glass thickness",
                    "it must be more than 0 mm (玻璃厚度必须大于 0 mm)"};
        case TypedQuantity::GapWidth:
            return {IsUsableGapWidth, "gas space width",
                    "it must be more than 0 mm (气体间隔层厚度必须大于 0 mm)"};
        case TypedQuantity::GasPercentage:
            return {IsUsableGasFraction, "argon percentage",
                    "it must be from 0 to 100 (氩气比例必须在 0 到 100 之间)"};
        case TypedQuantity::Emissivity:
            return {IsUsableEmissivity, "emissivity",
                    "it must be more than 0 and at most 1 (校正辐射率必须大于 0 且不大于 1)"};
    }
    throw std::logic_error("unknown typed quantity");
}

}  // namespace

ConversionError::ConversionError(std::string_view text, std::string_view decimalSeparator)
    : std::runtime_error(NotANumberMessage(text, decimalSeparator)) {}

double ReadTypedNumber(std::string_view text, std::string_view decimalSeparator,
                       TypedQuantity quantity) {
    const std::optional<double> parsed = TryParseNumber(text, decimalSeparator);
    if (!parsed) throw ConversionError(text, decimalSeparator);
    const double value = *parsed;
    const AllowedRange range = RangeOf(quantity);
    if (!range.accepts(value)) {
        throw ValueRangeError(QuotedText(text) + " is not a usable " + range.quantityName + ": " +
                              range.rule);
    }
    return value;
}
