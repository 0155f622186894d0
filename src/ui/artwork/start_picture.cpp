/*
 * Paints a fixed layout in logical pixels onto one image and hands it back as a pixmap.
 * StartPicture works out the rectangles of the panes and the gap once and passes them on, and the
 * glass faces, dimension ticks and callout targets are derived from them. The steps share one
 * painter, so a pen, brush or font set in one stays in force until another replaces it, and later
 * steps paint over earlier ones.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include "ui/artwork/artwork.h"
#include "ui/artwork/artwork_style.h"
#include "ui/artwork/callout.h"
#include "ui/artwork/diagram_text.h"
#include "ui/artwork/glass_section.h"

// The start picture: a navy title band, a dimensioned cross-section of the default unit
// (6 mm glass, 12 mm gas space, low-e coating on surface 2) with its parts named, and a footer
// listing the four methods.

namespace {

constexpr QSize kPictureSize{544, 655};
constexpr int kHeaderHeight = 196;
constexpr int kFooterTop = 600;
constexpr double kMargin = 40.0;
constexpr int kNamePixels = 56;
// Baselines, not tops: drawText with a point puts the bottom of the letters there. The accent rule
// at y 112 to 115 fits between the name's baseline at 92 and the subtitle's at 146.
constexpr double kNameBaseline = 92.0;
constexpr QRectF kNameRule{kMargin + 2, 112.0, 56.0, 3.0};
constexpr int kSubtitlePixels = 19;
constexpr double kEnglishSubtitleBaseline = 146.0;
constexpr double kChineseSubtitleBaseline = 176.0;
constexpr int kFooterPixels = 14;

// The unit is drawn 6 px to the millimetre across its depth; its height is not to scale.
constexpr double kPixelsPerMm = 6.0;
// The start picture's figures are whole millimetres: no decimal separator shows.
constexpr std::string_view kWholeFigures = ".";
// These two set both the drawn widths and the figures in the dimension line, so the two cannot
// disagree.
constexpr double kGlassMm = 6.0;
constexpr double kGapMm = 12.0;
constexpr double kUnitLeft = 150.0;
constexpr double kGlassTop = 228.0;
constexpr double kGlassBottom = 520.0;
constexpr EdgeSealSize kSealSize{4.5 * kPixelsPerMm, 6.5 * kPixelsPerMm, 3.0};

constexpr int kSurfaceCount = 4;
constexpr int kCoatedSurface = 2;  // as in the default unit
// The circles span y 204 to 220, which leaves 8 px to the header above and 8 px to the glass
// below.
constexpr double kSurfaceMarkY = 212.0;
constexpr double kSurfaceMarkRadius = 8.0;
constexpr double kDimensionY = 546.0;
constexpr double kSideCaptionY = 578.0;
// Label positions are fixed and do not follow the unit's width. The unit now ends at x = 294; a 20
// mm gap would push that to 342, past this column.
constexpr double kRightLabelX = 338.0;
constexpr double kLeftLabelX = 128.0;

// Adjoining rectangles, outdoors on the left. QRectF, unlike QRect, has right() at left plus
// width, so a pane's inner face and the edge of the gap share one x.
struct UnitGeometry {
    QRectF outdoorPane;
    QRectF gap;
    QRectF indoorPane;
};

// With 36 px of glass and 72 px of gap, the vertical edges fall at x = 150, 186, 258 and 294.
UnitGeometry DefaultUnitGeometry() {
    const double glass = kGlassMm * kPixelsPerMm;
    const double gap = kGapMm * kPixelsPerMm;
    const double height = kGlassBottom - kGlassTop;
    return {QRectF(kUnitLeft, kGlassTop, glass, height),
            QRectF(kUnitLeft + glass, kGlassTop, gap, height),
            QRectF(kUnitLeft + glass + gap, kGlassTop, glass, height)};
}

void DrawHeader(QPainter& painter) {
    QLinearGradient band(0, 0, 0, kHeaderHeight);
    band.setColorAt(0.0, kNavy);
    band.setColorAt(1.0, kNavyLight);
    painter.fillRect(QRect(0, 0, kPictureSize.width(), kHeaderHeight), band);

    painter.setPen(kPaper);
    painter.setFont(ArtFont(kNamePixels, QFont::Bold));
    painter.drawText(QPointF(kMargin, kNameBaseline), QStringLiteral("Tavrilo"));
    painter.fillRect(kNameRule, kAccent);
    painter.setFont(ArtFont(kSubtitlePixels));
    painter.setPen(kOnNavy);
    painter.drawText(QPointF(kMargin, kEnglishSubtitleBaseline),
                     QStringLiteral("Insulating glass U-value calculator"));
    painter.setPen(kPaper);
    painter.drawText(QPointF(kMargin, kChineseSubtitleBaseline), QStringLiteral("中空玻璃U值计算"));
}

void DrawFooter(QPainter& painter) {
    const QRect footer(0, kFooterTop, kPictureSize.width(), kPictureSize.height() - kFooterTop);
    painter.fillRect(footer, kNavy);
    painter.setPen(kOnNavy);
    painter.setFont(ArtFont(kFooterPixels));
    painter.drawText(footer, Qt::AlignCenter,
                     QStringLiteral("JGJ/T 151  ·  EN 673  ·  ISO 15099  ·  NFRC 100"));
}

// Surfaces are numbered from outdoors: 1 and 2 on the outdoor pane, 3 and 4 on the indoor one.
double SurfaceX(const UnitGeometry& unit, int surface) {
    // Left to right this is surface order, so surface 2 gives index 1, the outdoor pane's inner
    // face at x = 186. The number must lie in 1 to kSurfaceCount, since it indexes the array
    // directly.
    const double faces[kSurfaceCount] = {unit.outdoorPane.left(), unit.outdoorPane.right(),
                                         unit.indoorPane.left(), unit.indoorPane.right()};
    return faces[surface - 1];
}

// Back to front: the seals lie within the gap and go over the gas, and the coating comes last
// because its line runs along the border of pane and gap, where either fill could cover it.
void DrawUnit(QPainter& painter, const UnitGeometry& unit) {
    DrawGasSpace(painter, unit.gap);
    DrawPane(painter, unit.outdoorPane);
    DrawPane(painter, unit.indoorPane);
    DrawEdgeSeal(painter, unit.gap, EdgeSide::Top, kSealSize, kAluminium);
    DrawEdgeSeal(painter, unit.gap, EdgeSide::Bottom, kSealSize, kAluminium);
    // The coating line keeps clear of sealant and spacer at both ends, so it spans only the open
    // gas space.
    const double coatingTop = kGlassTop + kSealSize.sealantDepth + kSealSize.spacerHeight;
    const double coatingBottom = kGlassBottom - kSealSize.sealantDepth - kSealSize.spacerHeight;
    const double coatedX = SurfaceX(unit, kCoatedSurface);
    DrawLowECoating(painter, QLineF(coatedX, coatingTop, coatedX, coatingBottom));
}

void DrawSurfaceNumbers(QPainter& painter, const UnitGeometry& unit) {
    painter.setFont(ArtFont(10, QFont::Bold));
    for (int surface = 1; surface <= kSurfaceCount; ++surface) {
        const bool coated = surface == kCoatedSurface;
        const QPointF centre(SurfaceX(unit, surface), kSurfaceMarkY);
        // The coated surface gets a filled accent mark with a light number, the others a light
        // mark with a blue number; the pen is changed again after the circle because it colours
        // the outline and the text alike.
        painter.setPen(QPen(coated ? kAccent : kGlassEdge, 1.2));
        painter.setBrush(coated ? kAccent : kPaper);
        painter.drawEllipse(centre, kSurfaceMarkRadius, kSurfaceMarkRadius);
        painter.setPen(coated ? kPaper : kGlassBlue);
        const QRectF box(centre.x() - kSurfaceMarkRadius, centre.y() - kSurfaceMarkRadius,
                         2 * kSurfaceMarkRadius, 2 * kSurfaceMarkRadius);
        painter.drawText(box, Qt::AlignCenter, QString::number(surface));
    }
}

// An extension line from just under the glass to just past the dimension line, with a 45° stroke
// across the crossing. It uses the caller's pen.
void DrawDimensionTick(QPainter& painter, double x) {
    painter.drawLine(QPointF(x, kGlassBottom + 4), QPointF(x, kDimensionY + 6));
    painter.drawLine(QPointF(x - 4, kDimensionY + 4), QPointF(x + 4, kDimensionY - 4));
}

// Centres the figure in a box at y 526 to 542, between the glass and the dimension line at 546.
// Font and pen are the caller's.
void DrawDimensionSegment(QPainter& painter, double left, double right, const QString& text) {
    painter.drawText(QRectF(left, kDimensionY - 20, right - left, 16), Qt::AlignCenter, text);
}

// The depth of the unit, 6 | 12 | 6 mm, dimensioned under the drawing as on a shop drawing.
void DrawDimensions(QPainter& painter, const UnitGeometry& unit) {
    painter.setPen(QPen(kMuted, 0.9));
    painter.drawLine(QPointF(unit.outdoorPane.left(), kDimensionY),
                     QPointF(unit.indoorPane.right(), kDimensionY));
    // Four ticks serve three segments, as neighbouring segments share the tick between them.
    for (const double x :
         {unit.outdoorPane.left(), unit.gap.left(), unit.gap.right(), unit.indoorPane.right()}) {
        DrawDimensionTick(painter, x);
    }
    painter.setFont(ArtFont(12));
    painter.setPen(kInk);
    const QString glass = FigureText(kGlassMm, NumberPattern::Whole, kWholeFigures);
    DrawDimensionSegment(painter, unit.outdoorPane.left(), unit.outdoorPane.right(), glass);
    DrawDimensionSegment(painter, unit.gap.left(), unit.gap.right(),
                         FigureText(kGapMm, NumberPattern::Whole, kWholeFigures));
    DrawDimensionSegment(painter, unit.indoorPane.left(), unit.indoorPane.right(), glass);
    painter.setPen(kMuted);
    painter.drawText(QPointF(unit.indoorPane.right() + 10, kDimensionY + 4), QStringLiteral("mm"));
}

void DrawSideCaption(QPainter& painter, double centreX, const QString& text) {
    painter.drawText(QRectF(centreX - 80, kSideCaptionY - 10, 160, 20), Qt::AlignCenter, text);
}

// The captions are moved 20 px outwards from the pane centres, from 168 to 148 and from 276 to
// 296, which gives the two texts more room between them.
void DrawSideCaptions(QPainter& painter, const UnitGeometry& unit) {
    painter.setFont(ArtFont(13, QFont::DemiBold));
    painter.setPen(kGlassBlue);
    DrawSideCaption(painter, unit.outdoorPane.center().x() - 20, QStringLiteral("Outdoor 室外"));
    DrawSideCaption(painter, unit.indoorPane.center().x() + 20, QStringLiteral("Indoor 室内"));
}

void DrawCallouts(QPainter& painter, const UnitGeometry& unit) {
    const EdgeSealSize& seal = kSealSize;
    // Targets follow the unit's geometry, except for the heights of gas, coating and glass, which
    // equal their labels' heights.
    const QPointF sealant(unit.gap.right() - 10, kGlassTop + seal.sealantDepth / 2);
    // Spacer and desiccant are pointed at on the same height, so only x tells them apart: 4.5 px
    // in from the indoor pane for the spacer, near the middle of the gap for the desiccant.
    const QPointF spacer(unit.gap.right() - 1.5 * seal.butylWidth,
                         kGlassTop + seal.sealantDepth + seal.spacerHeight / 2);
    const QPointF desiccant(unit.gap.center().x() - 8,
                            kGlassTop + seal.sealantDepth + seal.spacerHeight / 2);
    const QPointF gas(unit.gap.center().x(), 384);
    const QPointF coating(SurfaceX(unit, kCoatedSurface), 452);
    const QPointF glass(unit.outdoorPane.center().x(), 330);

    constexpr auto kRight = CalloutSide::RightOfTarget;
    // The upper three labels stand 46 px apart because their targets lie close together at the top
    // edge.
    DrawCallout(painter, {u"Secondary seal", u"二道密封胶"}, {kRightLabelX, 232}, kRight, sealant);
    DrawCallout(painter, {u"Spacer", u"间隔条"}, {kRightLabelX, 278}, kRight, spacer);
    DrawCallout(painter, {u"Desiccant", u"干燥剂"}, {kRightLabelX, 324}, kRight, desiccant);
    DrawCallout(painter, {u"Gas space: air or argon", u"气体层：空气或氩气"}, {kRightLabelX, 384},
                kRight, gas);
    DrawCallout(painter, {u"Low-e coating, surface 2", u"低辐射膜（第2面）"}, {kRightLabelX, 452},
                kRight, coating);
    DrawCallout(painter, {u"Glass", u"玻璃"}, {kLeftLabelX, 330}, CalloutSide::LeftOfTarget, glass);
}

}  // namespace

// Needs a running QGuiApplication, as fonts and QPixmap do. The ratio goes to the canvas alone;
// the drawing code keeps to logical pixels.
QPixmap StartPicture(qreal devicePixelRatio) {
    QImage canvas = BlankCanvas(kPictureSize, devicePixelRatio);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    DrawHeader(painter);
    const UnitGeometry unit = DefaultUnitGeometry();
    DrawUnit(painter, unit);
    DrawSurfaceNumbers(painter, unit);
    DrawDimensions(painter, unit);
    DrawSideCaptions(painter, unit);
    DrawCallouts(painter, unit);
    DrawFooter(painter);
    // Painting has to be finished before the image is read for the conversion.
    painter.end();
    return QPixmap::fromImage(canvas);
}
