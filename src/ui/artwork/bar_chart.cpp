/*
 * Draws a chart of horizontal bars that fills the area it is given. DrawBarChart paints the
 * heading and caption first, because the caption's measured height decides how much room the rows
 * get. LayOut then works out one label column and one scale for the whole chart, which keeps the
 * bars comparable, and DrawBar paints each row from that layout.
 */
#include "ui/artwork/bar_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ui/artwork/artwork_style.h"
#include "ui/artwork/diagram_text.h"

namespace {

constexpr int kLabelPixels = 12;
constexpr int kValuePixels = 13;
constexpr double kHeadingHeight = 18.0;
constexpr double kLabelHeight = 17.0;
constexpr double kBarHeight = 14.0;
constexpr double kBarRadius = 2.0;
constexpr double kValueGap = 6.0;
// Kept free to the right of the longest bar, together with kValueGap, so that its value still fits
// inside the area.
constexpr double kValueWidth = 36.0;

constexpr double kLabelGap = 8.0;  // between a label beside its bar and the bar

// A text with the quoted coating emissivity in place of "%1", when it holds one.
QString WithEmissivity(QStringView text, std::string_view decimalSeparator) {
    const QString written = text.toString();
    // Calling arg() on a text without a marker makes Qt print a warning, so such texts are
    // returned as they are.
    if (!written.contains(u"%1")) return written;
    return written.arg(
        FigureText(kQuotedCoatingEmissivity, NumberPattern::TwoDecimals, decimalSeparator));
}

// Used both to measure the label column and to draw the labels, so the column fits what is written
// in it. Without a Chinese part the English stands alone, with no trailing spaces.
QString LabelText(const QuotedUnit& bar, std::string_view decimalSeparator) {
    const QString english = WithEmissivity(bar.english, decimalSeparator);
    return bar.chinese.isEmpty() ? english
                                 : english + QStringLiteral("  ") + bar.chinese.toString();
}

// Where labels go: above each bar, or in a column left of the bars.
struct BarLayout {
    BarLabels labels;
    double labelColumn;  // width taken by the labels beside the bars, 0 above
    double rowHeight;    // label and bar
    double scale;        // pixels per W/(m²·K)
};

// `bars` must not be empty and its largest U-value must be above zero: the maximum is dereferenced
// and then divided by.
BarLayout LayOut(std::span<const QuotedUnit> bars, BarLabels labels, double width,
                 std::string_view decimalSeparator) {
    BarLayout layout{labels, 0.0, kLabelHeight + kBarHeight, 0.0};
    if (labels == BarLabels::Beside) {
        // Must be the font DrawBar writes the labels in, or the column would not match their
        // width.
        const QFontMetricsF metrics(ArtFont(kLabelPixels));
        for (const QuotedUnit& bar : bars) {
            layout.labelColumn =
                std::max(layout.labelColumn,
                         metrics.horizontalAdvance(LabelText(bar, decimalSeparator)) + kLabelGap);
        }
        layout.rowHeight = std::max(kLabelHeight, kBarHeight);
    }
    const double largest =
        std::max_element(bars.begin(), bars.end(), [](const QuotedUnit& a, const QuotedUnit& b) {
            return a.uValue < b.uValue;
        })->uValue;
    // The longest bar takes all the width that label column, gap and value leave. With labels
    // above, a width of 198 and a largest value of 2.6, that is (198 - 6 - 36) / 2.6 = 60 pixels
    // per unit, so a value of 1.3 gets a bar 78 long.
    layout.scale = (width - layout.labelColumn - kValueGap - kValueWidth) / largest;
    return layout;
}

void DrawBar(QPainter& painter, const QuotedUnit& bar, const QRectF& row, const BarLayout& layout,
             const QColor& colour, std::string_view decimalSeparator) {
    const bool above = layout.labels == BarLabels::Above;
    const QRectF label(row.left(), row.top(), above ? row.width() : layout.labelColumn,
                       above ? kLabelHeight : row.height());
    painter.setFont(ArtFont(kLabelPixels));
    painter.setPen(kInk);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, LabelText(bar, decimalSeparator));

    // Above, the bar starts right under its label. Beside, it is centred in the row: 1.5 below the
    // top of a row 17 high.
    const double barTop = above ? row.top() + kLabelHeight : row.center().y() - kBarHeight / 2;
    // The label column is 0 for labels above, so one formula places the bar in both layouts.
    const QRectF body(row.left() + layout.labelColumn, barTop, bar.uValue * layout.scale,
                      kBarHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(body, kBarRadius, kBarRadius);

    painter.setFont(ArtFont(kValuePixels, QFont::Bold));
    // The colour itself tells whether this is the highlighted bar; its value is written in a
    // darker shade of the accent.
    painter.setPen(colour == kAccent ? kAccent.darker(115) : kNavy);
    painter.drawText(QRectF(body.right() + kValueGap, body.top() - 2, kValueWidth, kBarHeight + 4),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     FigureText(bar.uValue, NumberPattern::TwoDecimals, decimalSeparator));
}

}  // namespace

void DrawBarChart(QPainter& painter, const QRectF& area, std::span<const QuotedUnit> bars,
                  BarLabels labels, int highlighted, QStringView caption,
                  std::string_view decimalSeparator) {
    DrawDiagramHeading(painter, area, kUValueHeading);
    const double captionHeight =
        DrawDiagramCaption(painter, area, WithEmissivity(caption, decimalSeparator));
    // Heading and caption are drawn even without bars; only the layout needs at least one.
    if (bars.empty()) return;

    const BarLayout layout = LayOut(bars, labels, area.width(), decimalSeparator);
    const QRectF rows = area.adjusted(0, kHeadingHeight, 0, -captionHeight);
    const double rowPitch = rows.height() / static_cast<double>(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Centres each row in its equal share of the height. With a pitch of 40 and rows 31 high,
        // the second row starts at 40 + 4.5.
        const double top =
            rows.top() + rowPitch * static_cast<double>(i) + (rowPitch - layout.rowHeight) / 2;
        const QRectF row(rows.left(), top, rows.width(), layout.rowHeight);
        // kNoHighlight is -1, which no index equals, so all bars then stay blue.
        const bool accent = static_cast<int>(i) == highlighted;
        DrawBar(painter, bars[i], row, layout, accent ? kAccent : kGlassBlue, decimalSeparator);
    }
}
