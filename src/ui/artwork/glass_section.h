#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>

class QPainter;

// Building blocks of a cross-section through an insulating glass unit, shared by the start
// picture and the banners so that every drawing of a unit looks alike.

void DrawPane(QPainter& painter, const QRectF& pane);
void DrawGasSpace(QPainter& painter, const QRectF& gap);
void DrawLowECoating(QPainter& painter, const QLineF& coatedFace);

enum class EdgeSide { Top, Bottom };

// Depths measured from the glass edge into the unit, in pixels.
struct EdgeSealSize {
    double sealantDepth;  // secondary seal, from the glass edge to the spacer's back
    double spacerHeight;  // spacer profile
    double butylWidth;    // primary seal between each spacer flank and the glass
};

// Where the drawn parts ended up, for labels that point at them.
struct EdgeSealParts {
    QRectF sealant;
    QRectF spacer;
};

// The edge seal at one end of `gap` (the whole gas space between two panes): the secondary
// seal at the glass edge, then the hollow spacer filled with desiccant, held to both panes by
// thin strips of primary seal, with breather slots towards the gas.
EdgeSealParts DrawEdgeSeal(QPainter& painter, const QRectF& gap, EdgeSide side,
                           const EdgeSealSize& size, const QColor& spacerColour);
