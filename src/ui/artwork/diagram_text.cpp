/*
 * Writes the small texts and the figures that the diagrams share, so that they look the same in
 * each.
 */
#include "ui/artwork/diagram_text.h"

#include <QPainter>

#include "ui/artwork/artwork_style.h"

namespace {

constexpr int kTextPixels = 11;
constexpr double kCaptionGap = 4.0;  // between the caption and what it sits under

}  // namespace

void DrawDiagramHeading(QPainter& painter, const QRectF& area, QStringView text) {
    painter.setFont(ArtFont(kTextPixels, QFont::DemiBold));
    painter.setPen(kMuted);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text.toString());
}

double DrawDiagramCaption(QPainter& painter, const QRectF& area, QStringView text) {
    painter.setFont(ArtFont(kTextPixels));
    painter.setPen(kMuted);
    QRectF used;
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, text.toString(),
                     &used);
    // The height is measured after wrapping and includes the gap, so a caller can take it straight
    // off the bottom of its plot, as DrawBarChart does.
    return used.height() + kCaptionGap;
}

QString FigureText(double value, NumberPattern pattern, std::string_view decimalSeparator) {
    return QString::fromStdString(FormatNumber(value, pattern, decimalSeparator));
}
