#pragma once

#include <string>
#include <string_view>

#include "calc/unit_evaluation.h"
#include "calc/unit_refusal.h"

// The one message for a unit that cannot be computed, used by every front end: the standards
// that cannot compute it, the value to change and, when found, the bound within which the unit
// computes, in English and then in Chinese within parentheses, on one line. For example:
//   JGJ/T 151, ISO 15099 and NFRC 100 cannot compute this unit: change the thickness of pane 2,
//   which works up to 153 mm with the rest of the unit as it is (JGJ/T 151、ISO 15099 和
//   NFRC 100 无法计算此中空玻璃，请修改第 2 片玻璃的厚度，其余不变时 153 mm 及以下可以计算)
// It ends in ")", so the window's error box adds no full stop. The bound is written with the
// given decimal separator.
std::string RefusalText(const UnitRefusal& refusal, std::string_view decimalSeparator);

// Why a unit has no results, for its user: the refusal of the standards that cannot compute it
// (its bound written with `decimalSeparator`), or the reason its own conditions give none.
std::string ResultsErrorText(const UnitResults& results, std::string_view decimalSeparator);
