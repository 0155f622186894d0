/*
 * Paints one banner into a pixmap. BannerPicture looks up the banner's row in a constant table,
 * then has the text, the diagram panel and the footer painted on one canvas in that order. The
 * text flows down from the top with a cursor that each piece of text advances, while the panel and
 * footer stand at fixed places. The decimal separator is handed to both the text and the diagram,
 * so the figures on both sides of a banner are written alike.
 */
#include <QPainter>
#include <QStringView>
#include <array>

#include "ui/artwork/artwork.h"
#include "ui/artwork/artwork_style.h"
#include "ui/artwork/banner_diagrams.h"
#include "ui/artwork/diagram_text.h"

// Six banners, one layout: a bilingual fact on the left, its figure in a panel on the right
// and a navy footer. The figures the diagrams draw come from quoted_units.h, where the tests
// check them against the engine; the texts round the same figures.

namespace {

// The texts write their figures "%1", "%2"; each is drawn in the figures' pattern.
struct BannerContent {
    QStringView englishTitle;
    QStringView chineseTitle;
    QStringView englishText;
    QStringView chineseText;
    // Called with the panel's inner area, after the painter has been clipped to it.
    void (*drawDiagram)(QPainter&, const QRectF&, std::string_view);
    std::array<double, 2> figures;
    // Only this many entries of `figures` are read; {0.25, 0.0} with a count of 1 writes 0.25 and
    // ignores the filler. At 0 the pattern has no effect either.
    int figureCount;
    NumberPattern figurePattern;
};

// A banner's number is its place here plus one. A missing row would still compile, but would leave
// a null `drawDiagram` for DrawDiagramPanel to call. In a text with figures, a percent sign
// directly before a digit is read as a marker, so a literal one needs another character after it.
constexpr std::array<BannerContent, kBannerCount> kBanners = {{
    {u"Low-e coating",
     u"低辐射镀膜",
     u"A low-e coating on surface 2 or 3 stops most of the radiant heat crossing the gas space "
     u"and cuts the U-value of a double unit by about 40 %.",
     u"第2面或第3面的低辐射膜阻挡了气体层中的大部分辐射传热，使双玻中空玻璃的U值降低约40%。",
     DrawLowEDiagram,
     {},
     0,
     NumberPattern::Whole},
    {u"Argon filling",
     u"充氩气",
     u"Argon conducts heat less than air. Filled into a 16 mm low-e unit at 90 %, it lowers U "
     u"by about %1 W/(m²·K).",
     u"氩气的导热性低于空气。16 mm低辐射中空玻璃充入90%氩气，U值约降低%1 W/(m²·K)。",
     DrawArgonDiagram,
     {0.25, 0.0},
     1,
     NumberPattern::TwoDecimals},
    {u"Triple glazing",
     u"三玻两腔",
     u"A third pane and a second low-e coating halve the heat loss again: with argon, U "
     u"falls from about %1 to %2.",
     u"增加第三片玻璃和第二层低辐射膜，热损失再减半：充氩气时U值由约%1降至%2。",
     DrawTripleDiagram,
     {1.1, 0.6},
     2,
     NumberPattern::OneDecimal},
    {u"Best gap width",
     u"最佳气体层宽度",
     u"Up to about 15 mm of argon a wider gas space insulates better. Beyond that the gas "
     u"begins to circulate and U rises again.",
     u"氩气层在约15 mm以内越宽越保温；再宽，气体开始对流，U值反而回升。",
     DrawGapWidthDiagram,
     {},
     0,
     NumberPattern::Whole},
    {u"Warm-edge spacers",
     u"暖边间隔条",
     u"Spacers of stainless steel or plastic conduct far less heat than aluminium ones. The "
     u"glass edge stays warmer and less condensation forms there.",
     u"不锈钢或塑料间隔条的导热远低于铝间隔条，玻璃边部温度更高，更不易结露。",
     DrawWarmEdgeDiagram,
     {},
     0,
     NumberPattern::Whole},
    {u"Compare like with like",
     u"同一标准下比较",
     u"Each standard sets its own indoor and outdoor conditions, so the four methods give "
     u"slightly different values for one unit. Compare units under one standard.",
     u"各标准的边界条件不同，同一中空玻璃的结果略有差异。比较时应采用同一标准。",
     DrawStandardsDiagram,
     {},
     0,
     NumberPattern::Whole},
}};

constexpr QSize kBannerSize{540, 240};
constexpr int kFooterHeight = 28;
constexpr double kTextLeft = 20.0;
constexpr double kTextWidth = 276.0;
constexpr double kTextTop = 14.0;
// Ends at x = 528, 12 from the right edge, and at y = 200, 12 above the footer, which starts at
// 212. The text column ends at 296, 14 to its left.
constexpr QRectF kDiagramPanel{310.0, 12.0, 218.0, 188.0};
constexpr double kPanelPadding = 10.0;
constexpr double kPanelRadius = 6.0;
constexpr int kTitlePixels = 20;
constexpr int kChineseTitlePixels = 16;
constexpr int kBodyPixels = 13;
constexpr int kFooterPixels = 12;
constexpr double kTitleSpaceAfter = 8.0;
constexpr QSizeF kAccentRule{34.0, 3.0};
constexpr double kAccentRuleSpaceAfter = 8.0;
constexpr double kParagraphGap = 7.0;

// Draws wrapped text from the top of `cursorY` and moves the cursor below it.
void DrawFlowingText(QPainter& painter, QStringView text, const QFont& font, const QColor& colour,
                     double& cursorY, double spaceAfter) {
    painter.setFont(font);
    painter.setPen(colour);
    // Only the left edge, top and width matter here. The height is the whole banner's, so that the
    // box does not cut off a long paragraph.
    const QRectF box(kTextLeft, cursorY, kTextWidth, kBannerSize.height());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QRectF used;
    painter.drawText(box, flags, text.toString(), &used);
    // The measured height moves the cursor, so a paragraph that wraps to more lines pushes the
    // following ones down.
    cursorY += used.height() + spaceAfter;
}

QString WithFigures(QStringView text, const BannerContent& banner,
                    std::string_view decimalSeparator) {
    QString written = text.toString();
    for (int i = 0; i < banner.figureCount; ++i) {
        // Each arg() call fills the lowest-numbered marker still left, so the figures must stand
        // in marker order: 1.1 goes into "%1", then 0.6 into "%2".
        written = written.arg(FigureText(banner.figures[static_cast<std::size_t>(i)],
                                         banner.figurePattern, decimalSeparator));
    }
    return written;
}

void DrawText(QPainter& painter, const BannerContent& banner, std::string_view decimalSeparator) {
    double y = kTextTop;
    DrawFlowingText(painter, banner.englishTitle, ArtFont(kTitlePixels, QFont::Bold), kNavy, y, 0);
    DrawFlowingText(painter, banner.chineseTitle, ArtFont(kChineseTitlePixels, QFont::DemiBold),
                    kGlassBlue, y, kTitleSpaceAfter);
    painter.fillRect(QRectF(QPointF(kTextLeft + 1, y), kAccentRule), kAccent);
    // The rule is not drawn through DrawFlowingText, so the cursor is moved by hand: 3 for the
    // rule and 8 below it.
    y += kAccentRule.height() + kAccentRuleSpaceAfter;
    DrawFlowingText(painter, WithFigures(banner.englishText, banner, decimalSeparator),
                    ArtFont(kBodyPixels), kInk, y, kParagraphGap);
    DrawFlowingText(painter, WithFigures(banner.chineseText, banner, decimalSeparator),
                    ArtFont(kBodyPixels), kMuted, y, 0);
}

void DrawFooter(QPainter& painter, int number) {
    const QRect footer(0, kBannerSize.height() - kFooterHeight, kBannerSize.width(), kFooterHeight);
    painter.fillRect(footer, kNavy);
    painter.setFont(ArtFont(kFooterPixels));
    painter.setPen(kOnNavy);
    // The inset of 12 on the right makes the banner number end at x = 528, in line with the
    // diagram panel's right edge.
    const QRect inner = footer.adjusted(static_cast<int>(kTextLeft), 0, -kFooterPixels, 0);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Tavrilo  ·  Insulating glass facts  中空玻璃小知识"));
    painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(number).arg(kBannerCount));
}

void DrawDiagramPanel(QPainter& painter, const BannerContent& banner,
                      std::string_view decimalSeparator) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMist);
    painter.drawRoundedRect(kDiagramPanel, kPanelRadius, kPanelRadius);
    // The panel less 10 on each side: 198 wide and 168 high, starting at (320, 22).
    const QRectF area =
        kDiagramPanel.adjusted(kPanelPadding, kPanelPadding, -kPanelPadding, -kPanelPadding);
    // Saved so that the clip and whatever the diagram changes end with it. A clip left in place
    // would hide the whole footer, which lies below this area.
    painter.save();
    painter.setClipRect(area);
    banner.drawDiagram(painter, area, decimalSeparator);
    painter.restore();
}

}  // namespace

// `number` counts from 1; any number outside the table gives a null pixmap. Needs a running
// QGuiApplication, as pixmaps and fonts do.
QPixmap BannerPicture(int number, qreal devicePixelRatio, std::string_view decimalSeparator) {
    if (number < 1 || number > kBannerCount) return {};
    const BannerContent& banner = kBanners[static_cast<std::size_t>(number - 1)];
    QImage canvas = BlankCanvas(kBannerSize, devicePixelRatio);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    DrawText(painter, banner, decimalSeparator);
    DrawDiagramPanel(painter, banner, decimalSeparator);
    DrawFooter(painter, number);
    // Painting has to be finished before the canvas is converted.
    painter.end();
    return QPixmap::fromImage(canvas);
}
