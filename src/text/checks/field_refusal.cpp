/*
 * Builds the message that refuses a single value of a unit. WordsOf turns the field, its index and
 * its gas into phrases in both languages, and the two public functions join those phrases around
 * the value: NotANumberText around the text as it was given, OutOfRangeText around a number. Both
 * take the range from the same phrases, so the two kinds of refusal state the same limits.
 */
#include "text/checks/field_refusal.h"

#include <utility>

#include "model/vocabulary.h"
#include "text/checks/quoted_text.h"
#include "text/numbers/shortest_number.h"

namespace {

// The subjects hold a number and so own their text; the pointers are only ever given string
// literals, which outlive the call.
struct FieldWords {
    std::string subject;  // "pane 1"
    const char* notA;     // "is not a thickness in mm"
    const char* range;    // "thickness must be above 0 mm"
    const char* unit;     // " mm", after the value
    std::string chineseSubject;
    const char* chineseNotA;
    const char* chineseRange;
};

FieldWords WordsOf(FieldOfUnit field) {
    // The index counts from 0 and the messages from 1: index 0 gives "pane 1".
    const std::string number = std::to_string(field.index + 1);
    switch (field.field) {
        case UnitField::GlassThickness:
            return {"pane " + number,
                    "is not a thickness in mm",
                    "thickness must be above 0 mm",
                    " mm",
                    "第 " + number + " 片玻璃",
                    "不是以 mm 为单位的厚度",
                    "玻璃厚度必须大于 0 mm"};
        case UnitField::GapWidth:
            return {"gas space " + number,
                    "is not a width in mm",
                    "width must be above 0 mm",
                    " mm",
                    "第 " + number + " 个气体间隔层",
                    "不是以 mm 为单位的厚度",
                    "气体间隔层厚度必须大于 0 mm"};
        case UnitField::GasFraction: {
            std::string subject = "gas space " + number;
            std::string chineseSubject = "第 " + number + " 个气体间隔层";
            // Without a valid GasKind the subject stays at the gas space alone, and GasName and
            // WordsOfGas are not asked.
            if (IsGasKind(field.gas)) {
                subject += ", " + std::string(GasName(field.gas));
                chineseSubject += "，" + std::string(WordsOfGas(field.gas).chinese);
            }
            return {std::move(subject),
                    "is not a percentage",
                    "fraction must be 0 to 100 %",
                    " %",
                    std::move(chineseSubject),
                    "不是百分比",
                    "气体比例必须在 0 到 100 % 之间"};
        }
        // Its words stand after the switch, so that the function returns a value on every path.
        case UnitField::Emissivity:
            break;
    }
    return {"surface " + number,
            "is not an emissivity",
            "emissivity must be above 0 and at most 1",
            "",
            "第 " + number + " 面",
            "不是校正辐射率",
            "校正辐射率必须大于 0 且不大于 1"};
}

}  // namespace

std::string NotANumberText(FieldOfUnit field, std::string_view text,
                           std::string_view regionalSeparator) {
    const FieldWords words = WordsOf(field);
    const std::string quoted = QuotedText(text);
    std::string english = words.subject + ": " + quoted + " " + words.notA + "; " + words.range;
    std::string chinese =
        words.chineseSubject + "：" + quoted + " " + words.chineseNotA + "；" + words.chineseRange;
    // The separator the settings do not use. With "," set, "1.5" gets the hint and "abc" does not;
    // with "." set, "1,5" gets it. The whole text is searched, as the quoted one may have lost its
    // middle.
    const std::string_view other = regionalSeparator == "," ? "." : ",";
    if (!regionalSeparator.empty() && text.find(other) != std::string_view::npos) {
        const std::string expected = "\"" + std::string(regionalSeparator) + "\"";
        english += "; the regional settings use " + expected + " as the decimal separator";
        chinese += "；区域设置的小数分隔符为 " + expected;
    }
    return english + " (" + chinese + ")";
}

std::string OutOfRangeText(FieldOfUnit field, double value, std::string_view decimalSeparator) {
    const FieldWords words = WordsOf(field);
    // Both languages share this text. An emissivity has an empty unit, so its number stands alone,
    // while a thickness reads "-3 mm".
    const std::string got = EditableNumberText(value, decimalSeparator) + words.unit;
    return words.subject + ": " + words.range + ", got " + got + " (" + words.chineseSubject +
           "：" + words.chineseRange + "，输入为 " + got + ")";
}
