/*
 * Draws a two-line label and a leader that ends in a dot on the target. Both lines are placed from
 * the same anchor, and the side decides which way the text and the leader run from it.
 */
#include "ui/artwork/callout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "ui/artwork/artwork_style.h"

namespace {

constexpr int kEnglishPixels = 13;
constexpr int kChinesePixels = 12;
constexpr double kLineGap = 2.0;
constexpr double kLeaderClearance = 5.0;  // between text and the start of the leader
constexpr double kLeaderWidth = 0.9;
constexpr double kTargetDotRadius = 2.2;

void DrawLine(QPainter& painter, QStringView text, const QFont& font, const QColor& colour,
              QPointF anchor, CalloutSide side, double baselineY) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text.toString());
    // Left of the target, the measured width is taken off so that both lines end at the anchor;
    // otherwise both start there.
    const double x = side == CalloutSide::LeftOfTarget ? anchor.x() - width : anchor.x();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(x, baselineY), text.toString());
}

}  // namespace

void DrawCallout(QPainter& painter, const Callout& callout, QPointF anchor, CalloutSide side,
                 QPointF target) {
    const QFont english = ArtFont(kEnglishPixels, QFont::DemiBold);
    const QFont chinese = ArtFont(kChinesePixels);
    const QFontMetricsF englishMetrics(english);
    // Half a capital's height below the anchor, so that the leader meets the middle of the English
    // capitals.
    const double englishBaseline = anchor.y() + englishMetrics.capHeight() / 2;
    DrawLine(painter, callout.english, english, kInk, anchor, side, englishBaseline);
    const double chineseBaseline =
        englishBaseline + englishMetrics.descent() + kLineGap + QFontMetricsF(chinese).ascent();
    DrawLine(painter, callout.chinese, chinese, kMuted, anchor, side, chineseBaseline);

    const double towardsTarget = side == CalloutSide::LeftOfTarget ? 1.0 : -1.0;
    // Starts on the side away from the text: for an anchor at x = 100, at 105 or 95.
    const QPointF leaderStart(anchor.x() + towardsTarget * kLeaderClearance, anchor.y());
    painter.setPen(QPen(kMuted, kLeaderWidth));
    painter.drawLine(leaderStart, target);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    // Drawn last, so the dot covers the leader's end.
    painter.drawEllipse(target, kTargetDotRadius, kTargetDotRadius);
}
