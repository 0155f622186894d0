#pragma once

#include <string_view>

#include "calc/unit_evaluation.h"
#include "web/reply_text.h"

// The whole window's part of the page's reply: {"glass_area_m2", "frame_area_m2",
// "glass_perimeter_m", "frame_fraction", "field_width_mm", "field_height_mm", "values":{method:
// U or null}, "fixed4":{method: text}, "labels":[...]}, and "notes":{method: reason} only where
// a method has no value. Every U-value is multiplied by `perWattPerSquareMetreKelvin`, so the
// same reply serves each unit a U-value can be shown in.
Reply WholeWindowReply(const UnitResults& results, std::string_view decimalSeparator,
                       double perWattPerSquareMetreKelvin = 1.0);
