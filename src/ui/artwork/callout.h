#pragma once

#include <QPointF>
#include <QStringView>

class QPainter;

// A two-line bilingual label, English over Chinese, with a thin leader to what it names.
struct Callout {
    QStringView english;
    QStringView chinese;
};

enum class CalloutSide { LeftOfTarget, RightOfTarget };

// `anchor` is where the leader leaves the text: the middle of the English line, at the text's
// right edge for a label left of its target and at its left edge for one right of it.
void DrawCallout(QPainter& painter, const Callout& callout, QPointF anchor, CalloutSide side,
                 QPointF target);
