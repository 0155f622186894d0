#pragma once

#include <QRectF>
#include <QStringView>
#include <span>

#include "ui/artwork/quoted_units.h"

class QPainter;

inline constexpr int kNoHighlight = -1;

// Long bilingual labels go above their bars; short ones fit in a column beside them.
enum class BarLabels { Above, Beside };

// Horizontal bars of the quoted U-values from zero, each with its label and with its value at
// the bar's end; the bar at `highlighted` is drawn in the accent colour. `caption` names the
// unit and the standard under the bars.
void DrawBarChart(QPainter& painter, const QRectF& area, std::span<const QuotedUnit> bars,
                  BarLabels labels, int highlighted, QStringView caption);

// The small grey texts above and below every diagram: what is plotted and for which unit. The
// caption sits at the bottom of `area`, wrapped as needed; it returns the height it took.
void DrawDiagramHeading(QPainter& painter, const QRectF& area, QStringView text);
double DrawDiagramCaption(QPainter& painter, const QRectF& area, QStringView text);

// The same text with a decimal point, as every figure in the pictures is written.
QString UValueText(double uValue);
