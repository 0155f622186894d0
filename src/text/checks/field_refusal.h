#pragma once

#include <string>
#include <string_view>

// A value of a unit as a user types or writes it: which quantity, and of which pane, gas space or
// surface (counted from 0 at the outdoor side); for a percentage, of which gas (a GasKind), when
// the user named one.
enum class UnitField { GlassThickness, GapWidth, GasFraction, Emissivity };
inline constexpr int kNoGasNamed = -1;
struct FieldOfUnit {
    UnitField field = UnitField::GlassThickness;
    int index = 0;
    int gas = kNoGasNamed;
};

// The refusals of one such value, the same in every front end: which pane, gas space or surface,
// the quantity and the range that works, in English and then in Chinese within parentheses, on
// one line (so a batch line's error stays one line). Each ends in ")", so the window's error box
// adds no full stop.

// A text that is not a number:
//   pane 1: 'abc' is not a thickness in mm; thickness must be above 0 mm
//   (第 1 片玻璃：'abc' 不是以 mm 为单位的厚度；玻璃厚度必须大于 0 mm)
// and a percentage of a named gas:
//   gas space 1, argon: 'abc' is not a percentage; fraction must be 0 to 100 %
//   (第 1 个气体间隔层，氩气：'abc' 不是百分比；气体比例必须在 0 到 100 % 之间)
// When `regionalSeparator` is given (the window's regional settings) and the text holds the other
// decimal separator, both languages add which one the settings use.
std::string NotANumberText(FieldOfUnit field, std::string_view text,
                           std::string_view regionalSeparator = {});

// A number outside the range that works, written with `decimalSeparator`:
//   pane 1: thickness must be above 0 mm, got -3 mm (第 1 片玻璃：玻璃厚度必须大于 0 mm，输入为 -3
//   mm)
std::string OutOfRangeText(FieldOfUnit field, double value, std::string_view decimalSeparator);
