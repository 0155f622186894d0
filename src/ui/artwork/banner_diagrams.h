#pragma once

#include <QRectF>
#include <string_view>

class QPainter;

// The figure on the right of each banner, drawn into `area`, its numbers with the given decimal
// separator.
void DrawLowEDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator);
void DrawArgonDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator);
void DrawTripleDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator);
void DrawGapWidthDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator);
void DrawWarmEdgeDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator);
void DrawStandardsDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator);
