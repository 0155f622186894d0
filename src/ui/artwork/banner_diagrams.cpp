/*
 * Draws the diagrams about insulating glass into an area the caller chooses. Four are bar charts
 * that differ only in the data, label style and caption handed to DrawBarChart. The gap-width
 * chart is drawn here in layers of grid, curve and marked minimum, which share one scale through
 * GapChartPoint. The warm-edge sketch draws the same edge detail twice with different spacers. The
 * helpers change the painter's pen, brush and font without restoring them, so each sets what it
 * needs before it draws.
 */
#include "ui/artwork/banner_diagrams.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <span>

#include "ui/artwork/artwork_style.h"
#include "ui/artwork/bar_chart.h"
#include "ui/artwork/diagram_text.h"
#include "ui/artwork/glass_section.h"
#include "ui/artwork/quoted_units.h"

namespace {

// Gap-width chart: axis ranges chosen to hold every point of kGapWidthCurve.
constexpr double kGapAxisFromMm = 8.0;
constexpr double kGapAxisStepMm = 4.0;
constexpr int kGapTickCount = 4;
// 8 + 4 x 4 = 24 mm, with ticks at 8, 12, 16, 20 and 24.
constexpr double kGapAxisToMm = kGapAxisFromMm + kGapTickCount * kGapAxisStepMm;
constexpr double kUAxisFrom = 1.0;
constexpr double kUAxisStep = 0.2;
constexpr int kUTickCount = 4;
// 1.0 + 4 x 0.2 = 1.8. Nothing clamps to the axes, so a curve point beyond them would be drawn
// outside the plot.
constexpr double kUAxisTo = kUAxisFrom + kUTickCount * kUAxisStep;
constexpr double kPlotLeftMargin = 30.0;
constexpr double kPlotTopMargin = 24.0;
constexpr double kTickLabelHeight = 14.0;
constexpr double kPlotRightMargin = 8.0;
constexpr double kCurveWidth = 2.0;
constexpr double kPointRadius = 2.5;

// Warm-edge sketch: one edge of a double unit, drawn twice with different spacers.
constexpr double kEdgeGlassPx = 14.0;
constexpr double kEdgeGapPx = 44.0;
constexpr EdgeSealSize kEdgeSeal{16.0, 24.0, 2.0};
constexpr double kHeatArrowThickPx = 7.0;
constexpr double kHeatArrowThinPx = 2.0;

// Maps linearly from chart values to painter coordinates. A gap of 16 mm lies (16 - 8) / 16 = half
// way across, and a U value of 1.2 lies 0.2 / 0.8 = a quarter of the way up. The height is
// subtracted from the bottom because painter y grows downwards.
QPointF GapChartPoint(const QRectF& plot, double gapMm, double uValue) {
    const double x =
        plot.left() + (gapMm - kGapAxisFromMm) / (kGapAxisToMm - kGapAxisFromMm) * plot.width();
    const double y =
        plot.bottom() - (uValue - kUAxisFrom) / (kUAxisTo - kUAxisFrom) * plot.height();
    return {x, y};
}

void DrawGapChartGrid(QPainter& painter, const QRectF& plot, std::string_view decimalSeparator) {
    painter.setFont(ArtFont(10));
    // Runs up to and including the count, since four steps need five lines.
    for (int tick = 0; tick <= kUTickCount; ++tick) {
        const double u = kUAxisFrom + tick * kUAxisStep;
        // Only y is used, so the gap width passed here does not matter.
        const double y = GapChartPoint(plot, kGapAxisFromMm, u).y();
        painter.setPen(QPen(kRule, 0.8));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kMuted);
        // The label box fills the left margin except for the last 4 px, and is centred on its grid
        // line.
        painter.drawText(QRectF(plot.left() - kPlotLeftMargin, y - 7, kPlotLeftMargin - 4, 14),
                         Qt::AlignRight | Qt::AlignVCenter,
                         FigureText(u, NumberPattern::OneDecimal, decimalSeparator));
    }
    for (int tick = 0; tick <= kGapTickCount; ++tick) {
        const double mm = kGapAxisFromMm + tick * kGapAxisStepMm;
        const double x = GapChartPoint(plot, mm, kUAxisFrom).x();
        painter.setPen(QPen(kMuted, 0.8));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        // Ends 17 px below the plot, within the tick label height plus 4 px that
        // DrawGapWidthDiagram keeps free above the caption.
        painter.drawText(QRectF(x - 12, plot.bottom() + 3, 24, kTickLabelHeight), Qt::AlignCenter,
                         FigureText(mm, NumberPattern::Whole, decimalSeparator));
    }
    // Drawn last so that the axis covers the pale grid line at the lowest U value.
    painter.setPen(QPen(kMuted, 1.0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void DrawGapCurve(QPainter& painter, const QRectF& plot) {
    // Needs at least one entry, and entries in order of gap width, or the line would double back
    // on itself.
    const QuotedUnit& first = kGapWidthCurve.front();
    QPainterPath curve(GapChartPoint(plot, first.gapMm, first.uValue));
    for (const QuotedUnit& point : std::span(kGapWidthCurve).subspan(1)) {
        curve.lineTo(GapChartPoint(plot, point.gapMm, point.uValue));
    }
    painter.setPen(QPen(kGlassBlue, kCurveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this, drawPath would fill the open curve as if its ends were joined.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGlassBlue);
    for (const QuotedUnit& point : kGapWidthCurve) {
        painter.drawEllipse(GapChartPoint(plot, point.gapMm, point.uValue), kPointRadius,
                            kPointRadius);
    }
}

// The lowest point is where convection sets in; it is marked and labelled.
void DrawGapOptimum(QPainter& painter, const QRectF& plot, std::string_view decimalSeparator) {
    // On a tie, the first entry in the array is marked.
    const QuotedUnit& best = *std::min_element(
        kGapWidthCurve.begin(), kGapWidthCurve.end(),
        [](const QuotedUnit& a, const QuotedUnit& b) { return a.uValue < b.uValue; });
    const QPointF at = GapChartPoint(plot, best.gapMm, best.uValue);
    painter.setPen(QPen(kAccent, 1.0, Qt::DashLine));
    painter.drawLine(at, QPointF(at.x(), plot.bottom()));
    painter.setPen(QPen(kPaper, 1.5));
    painter.setBrush(kAccent);
    painter.drawEllipse(at, kPointRadius + 2, kPointRadius + 2);
    painter.setFont(ArtFont(11, QFont::Bold));
    painter.setPen(kAccent.darker(115));
    // Both figures go into one arg call, which replaces the placeholders in a single pass.
    const QString label =
        QStringLiteral("%1 mm: %2")
            .arg(FigureText(best.gapMm, NumberPattern::Whole, decimalSeparator),
                 FigureText(best.uValue, NumberPattern::TwoDecimals, decimalSeparator));
    // The box lies between 40 and 24 px above the point, clear of the marker and the dashed line
    // below it.
    painter.drawText(QRectF(at.x() + 4, at.y() - 40, 120, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     label);
}

// Draws only horizontal arrows that point left: the head is built to the right of `to`, and `from`
// must lie further right than that. The head grows with the shaft: a width of 7 gives a head 12 px
// long and 16.8 px high, a width of 2 one 7 px long and 9.8 px high.
void DrawHeatArrow(QPainter& painter, const QPointF& from, const QPointF& to, double width) {
    const double head = width + 5.0;
    QColor colour = kAccent;
    colour.setAlpha(210);
    // The flat cap ends the shaft exactly where the head begins. The colour is translucent, so an
    // overlap would show as a darker patch.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    const QPointF shaftEnd(to.x() + head, to.y());
    painter.drawLine(from, shaftEnd);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF tip[] = {
        to, {to.x() + head, to.y() - head * 0.7}, {to.x() + head, to.y() + head * 0.7}};
    painter.drawPolygon(tip, 3);
}

// Water drops on the room-side face just above the spacer: where a cold edge makes them form.
void DrawCondensation(QPainter& painter, double faceX, double aboveY) {
    struct Drop {
        double dx;
        double dy;
        double size;
    };
    // Offsets are measured from the glass face and upwards from the spacer. The first drop reaches
    // from 16.2 down to 5.4 px above the spacer. Each dx exceeds 3.6 times the drop's size, which
    // keeps the outline off the pane.
    constexpr Drop kDrops[] = {{5.0, 9.0, 1.2}, {9.0, 22.0, 0.9}, {4.5, 34.0, 0.75}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGlassBlue);
    for (const Drop& drop : kDrops) {
        const QPointF tip(faceX + drop.dx, aboveY - drop.dy - 6.0 * drop.size);
        const double halfWidth = 3.6 * drop.size;
        const double height = 9.0 * drop.size;
        QPainterPath outline(tip);
        // One curve runs down the right side from the tip, and its mirror image returns up the
        // left side and closes the shape.
        outline.cubicTo(tip.x() + halfWidth * 0.4, tip.y() + height * 0.35, tip.x() + halfWidth,
                        tip.y() + height * 0.6, tip.x(), tip.y() + height);
        outline.cubicTo(tip.x() - halfWidth, tip.y() + height * 0.6, tip.x() - halfWidth * 0.4,
                        tip.y() + height * 0.35, tip.x(), tip.y());
        painter.drawPath(outline);
    }
}

// One bottom edge of a double unit; the heat crossing it from the room (right) to outdoors is
// an arrow whose width stands for how well the spacer conducts.
void DrawEdgeDetail(QPainter& painter, const QRectF& column, const QColor& spacerColour,
                    double heatArrowWidth, bool condensation, QStringView english,
                    QStringView chinese) {
    constexpr double kCaptionHeight = 34.0;
    // 2 x 14 + 44 = 72 px, centred in the column. The arrow reaches 10 px past both faces, so a
    // column needs at least 92 px.
    const double unitWidth = 2 * kEdgeGlassPx + kEdgeGapPx;
    const double left = column.center().x() - unitWidth / 2;
    const double bottom = column.bottom() - kCaptionHeight;
    const QRectF outdoor(left, column.top(), kEdgeGlassPx, bottom - column.top());
    const QRectF gap(outdoor.right(), column.top(), kEdgeGapPx, outdoor.height());
    const QRectF indoor(gap.right(), column.top(), kEdgeGlassPx, outdoor.height());

    DrawGasSpace(painter, gap);
    DrawPane(painter, outdoor);
    DrawPane(painter, indoor);
    // The returned spacer rectangle positions the rest: the coating stops at its top, the drops
    // start above it and the arrow crosses at its mid-height.
    const EdgeSealParts seal =
        DrawEdgeSeal(painter, gap, EdgeSide::Bottom, kEdgeSeal, spacerColour);
    DrawLowECoating(painter, QLineF(outdoor.right() - 1.5, column.top(), outdoor.right() - 1.5,
                                    seal.spacer.top()));
    if (condensation) DrawCondensation(painter, indoor.right(), seal.spacer.top());
    const double arrowY = seal.spacer.center().y();
    DrawHeatArrow(painter, QPointF(indoor.right() + 10, arrowY),
                  QPointF(outdoor.left() - 10, arrowY), heatArrowWidth);

    painter.setFont(ArtFont(12, QFont::DemiBold));
    painter.setPen(kInk);
    const QRectF caption(column.left(), bottom + 4, column.width(), 16);
    painter.drawText(caption, Qt::AlignCenter, english.toString());
    painter.setFont(ArtFont(11));
    painter.setPen(kMuted);
    painter.drawText(caption.translated(0, 16), Qt::AlignCenter, chinese.toString());
}

}  // namespace

void DrawLowEDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator) {
    DrawBarChart(painter, area, kLowEUnits, BarLabels::Above, 1, u"6/12/6 mm, air · EN 673",
                 decimalSeparator);
}

void DrawArgonDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator) {
    // The %1 is handed over unfilled, together with the separator for its figure.
    DrawBarChart(painter, area, kArgonUnits, BarLabels::Above, 1,
                 u"6/16/6 mm, low-e ε = %1 · EN 673", decimalSeparator);
}

void DrawTripleDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator) {
    DrawBarChart(painter, area, kTripleUnits, BarLabels::Above, 1,
                 u"4 mm glass, 16 mm Ar 90 %\nlow-e ε = %1 · EN 673", decimalSeparator);
}

void DrawStandardsDiagram(QPainter& painter, const QRectF& area,
                          std::string_view decimalSeparator) {
    DrawBarChart(painter, area, kStandardUnits, BarLabels::Beside, kNoHighlight,
                 u"The default unit: 6/12/6 mm, air,\nlow-e ε = %1 on surface 2", decimalSeparator);
}

void DrawGapWidthDiagram(QPainter& painter, const QRectF& area, std::string_view decimalSeparator) {
    DrawDiagramHeading(painter, area, kUValueHeading);
    // The caption is drawn first because its height decides how much room is left for the plot.
    const double captionHeight = DrawDiagramCaption(
        painter, area, u"Gas space width, mm  气体层宽度\n6/x/6 mm, Ar 90 %, low-e · EN 673");
    const QRectF plot = area.adjusted(kPlotLeftMargin, kPlotTopMargin, -kPlotRightMargin,
                                      -(captionHeight + kTickLabelHeight + 4));
    DrawGapChartGrid(painter, plot, decimalSeparator);
    DrawGapCurve(painter, plot);
    // Comes after the curve so that the larger accent marker, 4.5 px in radius, covers the curve's
    // own 2.5 px point.
    DrawGapOptimum(painter, plot, decimalSeparator);
}

// Takes a separator like the other diagrams but shows no figures, so it goes unused.
void DrawWarmEdgeDiagram(QPainter& painter, const QRectF& area,
                         std::string_view /*decimalSeparator*/) {
    DrawDiagramHeading(painter, area, u"Heat loss at the edge  边部热损失");
    // Leaves 22 px at the top for the heading.
    const QRectF body = area.adjusted(0, 22, 0, 0);
    const QRectF left(body.left(), body.top(), body.width() / 2, body.height());
    const QRectF right = left.translated(body.width() / 2, 0);
    DrawEdgeDetail(painter, left, kAluminium, kHeatArrowThickPx, true, u"Aluminium", u"铝间隔条");
    DrawEdgeDetail(painter, right, kWarmEdge, kHeatArrowThinPx, false, u"Warm edge", u"暖边间隔条");
}
