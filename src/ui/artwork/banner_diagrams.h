#pragma once

#include <QRectF>

class QPainter;

// The figure on the right of each banner, drawn into `area`.
void DrawLowEDiagram(QPainter& painter, const QRectF& area);
void DrawArgonDiagram(QPainter& painter, const QRectF& area);
void DrawTripleDiagram(QPainter& painter, const QRectF& area);
void DrawGapWidthDiagram(QPainter& painter, const QRectF& area);
void DrawWarmEdgeDiagram(QPainter& painter, const QRectF& area);
void DrawStandardsDiagram(QPainter& painter, const QRectF& area);
