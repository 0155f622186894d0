#pragma once

#include <QStringView>
#include <array>

#include "model/standard_id.h"

// Every U-value a banner shows, with the unit it belongs to described fully enough to compute
// it again: the banner test recomputes each one with the engine, so a picture can never claim
// a figure that the program itself would not give.

// Emissivity of every low-e coating quoted here.
inline constexpr double kQuotedCoatingEmissivity = 0.04;

struct QuotedUnit {
    QStringView english;  // bar label; empty for points of a curve
    QStringView chinese;
    int paneCount;
    double glassMm;       // every pane
    double gapMm;         // every gas space
    double argonPercent;  // in every gas space, the rest air; 0 for air alone
    int lowECoatings;     // gas spaces, from outdoors, with a coating on the face before them
    StandardId standard;
    double uValue;  // W/(m²·K), as drawn (two decimals)
};

// A low-e coating on a 6/12/6 air unit.
inline constexpr std::array<QuotedUnit, 2> kLowEUnits = {{
    {u"Clear glass", u"普通玻璃", 2, 6, 12, 0, 0, En673, 2.82},
    {u"Low-e, ε = %1", u"低辐射镀膜", 2, 6, 12, 0, 1, En673, 1.61},
}};

// Argon against air in a 6/16/6 low-e unit.
inline constexpr std::array<QuotedUnit, 2> kArgonUnits = {{
    {u"Air", u"空气", 2, 6, 16, 0, 1, En673, 1.37},
    {u"Argon 90 %", u"氩气 90%", 2, 6, 16, 90, 1, En673, 1.13},
}};

// Double against triple glazing, 4 mm panes, 16 mm argon spaces, one coating per space.
inline constexpr std::array<QuotedUnit, 2> kTripleUnits = {{
    {u"Double, one low-e", u"双玻单腔", 2, 4, 16, 90, 1, En673, 1.14},
    {u"Triple, two low-e", u"三玻两腔", 3, 4, 16, 90, 2, En673, 0.58},
}};

// The default unit under the four displayed standards.
inline constexpr std::array<QuotedUnit, 4> kStandardUnits = {{
    {u"JGJ/T 151 (K)", u"", 2, 6, 12, 0, 1, JgjT151, 1.65},
    {u"EN 673", u"", 2, 6, 12, 0, 1, En673, 1.61},
    {u"ISO 15099", u"", 2, 6, 12, 0, 1, Iso15099, 1.63},
    {u"NFRC 100", u"", 2, 6, 12, 0, 1, Nfrc100, 1.66},
}};

// U against the width of a 90 % argon space in a 6/x/6 low-e unit.
inline constexpr std::array<QuotedUnit, 10> kGapWidthCurve = {{
    {u"", u"", 2, 6, 8, 90, 1, En673, 1.68},
    {u"", u"", 2, 6, 10, 90, 1, En673, 1.45},
    {u"", u"", 2, 6, 12, 90, 1, En673, 1.28},
    {u"", u"", 2, 6, 14, 90, 1, En673, 1.16},
    {u"", u"", 2, 6, 15, 90, 1, En673, 1.12},
    {u"", u"", 2, 6, 16, 90, 1, En673, 1.13},
    {u"", u"", 2, 6, 18, 90, 1, En673, 1.14},
    {u"", u"", 2, 6, 20, 90, 1, En673, 1.15},
    {u"", u"", 2, 6, 22, 90, 1, En673, 1.16},
    {u"", u"", 2, 6, 24, 90, 1, En673, 1.17},
}};
