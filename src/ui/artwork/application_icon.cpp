#include <QLinearGradient>
#include <QPainter>

#include "ui/artwork/artwork.h"
#include "ui/artwork/artwork_style.h"
#include "ui/artwork/glass_section.h"

// The application icon: the start picture's cross-section of the default unit (two panes, the
// edge seal at both ends, the low-e coating on surface 2) on a tile of its navy title band.

namespace {

constexpr double kCornerRadius = 44.0;
constexpr double kGlassWidth = 44.0;
constexpr double kGapWidth = 80.0;
constexpr double kGlassTop = 28.0;
constexpr double kGlassBottom = kApplicationIconDesignSize - 28.0;
constexpr EdgeSealSize kSealSize{24.0, 34.0, 4.0};

}  // namespace

void DrawApplicationIcon(QPainter& painter) {
    constexpr double size = kApplicationIconDesignSize;
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, size);
    band.setColorAt(0.0, kNavyLight);
    band.setColorAt(1.0, kNavy);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRoundedRect(QRectF(0, 0, size, size), kCornerRadius, kCornerRadius);

    const double left = (size - 2 * kGlassWidth - kGapWidth) / 2;
    const double height = kGlassBottom - kGlassTop;
    const QRectF outdoorPane(left, kGlassTop, kGlassWidth, height);
    const QRectF gap(outdoorPane.right(), kGlassTop, kGapWidth, height);
    const QRectF indoorPane(gap.right(), kGlassTop, kGlassWidth, height);
    DrawGasSpace(painter, gap);
    DrawPane(painter, outdoorPane);
    DrawPane(painter, indoorPane);
    DrawEdgeSeal(painter, gap, EdgeSide::Top, kSealSize, kAluminium);
    DrawEdgeSeal(painter, gap, EdgeSide::Bottom, kSealSize, kAluminium);
    const double sealDepth = kSealSize.sealantDepth + kSealSize.spacerHeight;
    DrawLowECoating(
        painter, QLineF(gap.left(), kGlassTop + sealDepth, gap.left(), kGlassBottom - sealDepth));
}
