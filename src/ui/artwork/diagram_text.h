#pragma once

#include <QRectF>
#include <QString>
#include <QStringView>
#include <string_view>

#include "text/numbers/number_format.h"

class QPainter;

// Heading of every diagram that plots U-values.
inline constexpr QStringView kUValueHeading = u"U-value  U值  W/(m²·K)";

// The small grey texts above and below every diagram: what is plotted and for which unit. The
// caption sits at the bottom of `area`, wrapped as needed; it returns the height it took.
void DrawDiagramHeading(QPainter& painter, const QRectF& area, QStringView text);
double DrawDiagramCaption(QPainter& painter, const QRectF& area, QStringView text);

// A figure as the pictures write it: the program's number pattern with the regional decimal
// separator.
QString FigureText(double value, NumberPattern pattern, std::string_view decimalSeparator);
