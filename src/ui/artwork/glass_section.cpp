/*
 * Paints the parts of a section through a glazing unit whose panes stand upright. Each function
 * sets the pen and brush it needs and leaves them changed, so callers must set their own before
 * drawing anything else. DrawEdgeSeal places its parts from one end of the gas space, paints them
 * from the back to the front and returns where the sealant and spacer lie.
 */
#include "ui/artwork/glass_section.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include "ui/artwork/artwork_style.h"

namespace {

constexpr double kOutlineWidth = 1.2;
constexpr double kCoatingWidth = 3.0;
constexpr double kSpacerWall = 2.5;
constexpr double kGranuleRadius = 1.6;
constexpr double kGranulePitch = 5.0;
constexpr double kSlotLength = 3.0;
constexpr double kSlotPitch = 9.0;

// A regular, staggered pattern of granules: deterministic, so every run draws the same picture.
void DrawDesiccant(QPainter& painter, const QRectF& hollow) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDesiccant.darker(125));
    int row = 0;
    for (double y = hollow.top() + kGranulePitch / 2; y < hollow.bottom(); y += kGranulePitch) {
        // Rows start in turn 1 and 3.5 from the hollow's left side, a shift of half a pitch.
        const double offset = (row++ % 2 == 0) ? kGranulePitch / 2 : kGranulePitch;
        for (double x = hollow.left() + offset - kGranulePitch / 2 + 1; x < hollow.right() - 1;
             x += kGranulePitch) {
            painter.drawEllipse(QPointF(x, y), kGranuleRadius, kGranuleRadius);
        }
    }
}

// Short gaps in the spacer's gas-facing wall, through which the desiccant dries the gas.
void DrawBreatherSlots(QPainter& painter, const QRectF& spacer, EdgeSide side) {
    // The wall that faces the gas is the lower one in a seal at the top and the upper one in a
    // seal at the bottom.
    const double wallY = side == EdgeSide::Top ? spacer.bottom() - kSpacerWall : spacer.top();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDesiccant);
    // Slots start 4.5 from the left and repeat every 9; one that would reach the right wall is
    // left out.
    for (double x = spacer.left() + kSlotPitch / 2; x + kSlotLength < spacer.right() - kSpacerWall;
         x += kSlotPitch) {
        painter.drawRect(QRectF(x, wallY, kSlotLength, kSpacerWall));
    }
}

void DrawSpacer(QPainter& painter, const QRectF& spacer, EdgeSide side, const QColor& colour) {
    painter.setPen(QPen(colour.darker(170), 1.0));
    painter.setBrush(colour);
    // The layers build on each other: a solid block, the hollow painted over it so that a rim of
    // 2.5 remains as the wall, then the granules and the slots.
    painter.drawRect(spacer);
    const QRectF hollow = spacer.adjusted(kSpacerWall, kSpacerWall, -kSpacerWall, -kSpacerWall);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDesiccant);
    painter.drawRect(hollow);
    DrawDesiccant(painter, hollow);
    DrawBreatherSlots(painter, spacer, side);
}

}  // namespace

void DrawPane(QPainter& painter, const QRectF& pane) {
    QLinearGradient body(pane.topLeft(), pane.topRight());
    body.setColorAt(0.0, kGlassFill);
    body.setColorAt(0.35, kGlassSheen);
    body.setColorAt(1.0, kGlassFill);
    painter.setPen(QPen(kGlassEdge, kOutlineWidth));
    painter.setBrush(body);
    painter.drawRect(pane);
}

void DrawGasSpace(QPainter& painter, const QRectF& gap) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGasFill);
    painter.drawRect(gap);
}

void DrawLowECoating(QPainter& painter, const QLineF& coatedFace) {
    // The flat cap ends the line exactly at the ends of the face. The stroke is centred on the
    // face, 1.5 to either side.
    painter.setPen(QPen(kAccent, kCoatingWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(coatedFace);
}

EdgeSealParts DrawEdgeSeal(QPainter& painter, const QRectF& gap, EdgeSide side,
                           const EdgeSealSize& size, const QColor& spacerColour) {
    const bool top = side == EdgeSide::Top;
    const double edgeY = top ? gap.top() : gap.bottom();
    // The sign lets one calculation serve both ends. With a sealant depth of 8 and a spacer height
    // of 12, a top edge at 0 puts the spacer from 8 to 20, and a bottom edge at 100 puts it from
    // 92 to 80.
    const double inward = top ? 1.0 : -1.0;
    const double spacerBackY = edgeY + inward * size.sealantDepth;
    const double spacerFrontY = spacerBackY + inward * size.spacerHeight;

    EdgeSealParts parts;
    // At the bottom the first corner lies below the second, which gives a negative height until
    // the rectangle is normalized.
    parts.sealant =
        QRectF(QPointF(gap.left(), edgeY), QPointF(gap.right(), spacerBackY)).normalized();
    parts.spacer = QRectF(QPointF(gap.left() + size.butylWidth, spacerBackY),
                          QPointF(gap.right() - size.butylWidth, spacerFrontY))
                       .normalized();

    painter.setPen(Qt::NoPen);
    painter.setBrush(kSealant);
    painter.drawRect(parts.sealant);
    painter.setBrush(kButyl);
    // The strips leave out 15 % of the spacer's height at each end: beside a spacer 20 high they
    // are 14 high.
    const double butylInset = size.spacerHeight * 0.15;
    const QRectF butylBand = parts.spacer.adjusted(0, butylInset, 0, -butylInset);
    painter.drawRect(QRectF(gap.left(), butylBand.top(), size.butylWidth, butylBand.height()));
    painter.drawRect(QRectF(gap.right() - size.butylWidth, butylBand.top(), size.butylWidth,
                            butylBand.height()));
    DrawSpacer(painter, parts.spacer, side, spacerColour);
    return parts;
}
