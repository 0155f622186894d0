#pragma once

#include <QRectF>
#include <QStringView>
#include <span>
#include <string_view>

#include "ui/artwork/quoted_units.h"

class QPainter;

inline constexpr int kNoHighlight = -1;

// Long bilingual labels go above their bars; short ones fit in a column beside them.
enum class BarLabels { Above, Beside };

// Horizontal bars of the quoted U-values from zero, each with its label and with its value at
// the bar's end; the bar at `highlighted` is drawn in the accent colour. `caption` names the
// unit and the standard under the bars. Figures in the labels and caption are written "%1",
// the quoted coating emissivity, in the given decimals.
void DrawBarChart(QPainter& painter, const QRectF& area, std::span<const QuotedUnit> bars,
                  BarLabels labels, int highlighted, QStringView caption,
                  std::string_view decimalSeparator);
