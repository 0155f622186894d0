#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QStringView>
#include <algorithm>
#include <array>
#include <numeric>

#include "ui/artwork/artwork.h"
#include "ui/artwork/artwork_style.h"
#include "ui/artwork/diagram_text.h"

// The reference boundary conditions of the six standards, for the "Conditions" page. The
// picture only informs; the values the calculation uses live in the core library.

namespace {

constexpr int kRows = 8;
constexpr int kColumns = 7;

// A text, or a figure (no text) written with one decimal in the regional decimals. A text's
// line break puts its parts on two lines of the cell.
struct TableCell {
    // Implicit, so that the rows read as the table they are.
    constexpr TableCell(const char16_t* words) : text(words) {}
    constexpr explicit TableCell(double value) : figure(value) {}
    QStringView text;
    double figure = 0.0;
};
using Figure = TableCell;
using TableRow = std::array<TableCell, kColumns>;

constexpr std::array<TableRow, kRows> kTable = {{
    {u"Standard", u"GB/T 22476", u"ISO 10292", u"EN 673", u"JGJ/T 151", u"ISO 15099", u"NFRC 100"},
    {u"Season", u"/", u"/", u"/", u"Winter", u"Winter", u"Winter"},
    {u"Year", u"2008", u"1994", u"2011", u"2008", u"2003", u"2010"},
    {u"Tint, °C", u"/", u"/", u"/", Figure(20.0), Figure(20.0), Figure(21.0)},
    {u"Tex, °C", u"/", u"/", u"/", Figure(-20.0), Figure(0.0), Figure(-18.0)},
    {u"hcvint, W/(m²·K)", Figure(8.0), Figure(8.0), Figure(7.7), Figure(3.6), Figure(3.6),
     u"ASHRAE/\nNFRC"},
    {u"hcvex, W/(m²·K)", Figure(23.0), Figure(23.0), Figure(25.0), Figure(16.0), Figure(20.0),
     Figure(26.0)},
    {u"εA", u"/", u"/", u"/", Figure(0.9), Figure(0.9), Figure(1.0)},
}};

QString CellText(int row, int column, std::string_view decimalSeparator) {
    const TableCell& cell = kTable[row][column];
    if (!cell.text.isEmpty()) return cell.text.toString();
    return FigureText(cell.figure, NumberPattern::OneDecimal, decimalSeparator);
}

// Where a standard does not state a value; such cells are greyed out.
constexpr QStringView kNotStated = u"/";

constexpr QSize kPictureSize{540, 238};
constexpr int kMargin = 2;
constexpr int kRowHeight = 29;
constexpr int kTop = (kPictureSize.height() - kRows * kRowHeight) / 2;
constexpr int kCellPadding = 5;
constexpr int kFirstColumnIndent = 8;

constexpr QColor kHeadingShade{0xDA, 0xE6, 0xF2};
constexpr QColor kNotStatedShade{0xE6, 0xE8, 0xEB};
constexpr QColor kNotStatedText{0x8C, 0x95, 0xA1};
constexpr QColor kGridLine{0xB4, 0xC5, 0xD7};
constexpr int kLargestTextPixels = 13;
constexpr int kSmallestTextPixels = 9;

using ColumnWidths = std::array<int, kColumns>;

struct CellStyle {
    QColor fill;
    QColor text;
    QFont::Weight weight;
};

CellStyle StyleOf(int row, int column) {
    if (row == 0 || column == 0) return {kHeadingShade, kNavy, QFont::Bold};
    if (kTable[row][column].text == kNotStated) {
        return {kNotStatedShade, kNotStatedText, QFont::Normal};
    }
    return {kPaper, kInk, QFont::Normal};
}

// Each column as wide as its widest line of text.
ColumnWidths NaturalWidths(int textPixels, std::string_view decimalSeparator) {
    ColumnWidths widths{};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const QFontMetrics metrics(ArtFont(textPixels, StyleOf(row, column).weight));
            for (const QString& line : CellText(row, column, decimalSeparator).split(u'\n')) {
                const int indent = column == 0 ? kFirstColumnIndent : kCellPadding;
                widths[column] = std::max(widths[column],
                                          metrics.horizontalAdvance(line) + indent + kCellPadding);
            }
        }
    }
    return widths;
}

// Measured rather than fixed, so that the table fits whatever the metrics of the font that
// ends up being used: the largest text size whose columns fit, then the room left over given
// to the narrowest columns first, which evens the columns out.
struct TableLayout {
    int textPixels;
    ColumnWidths widths;
};

void ShareOut(ColumnWidths& widths, int spare) {
    for (; spare > 0; --spare) ++*std::min_element(widths.begin(), widths.end());
}

TableLayout FitTable(std::string_view decimalSeparator) {
    const int available = kPictureSize.width() - 2 * kMargin;
    TableLayout layout{kLargestTextPixels + 1, {}};
    int used = 0;
    do {
        --layout.textPixels;
        layout.widths = NaturalWidths(layout.textPixels, decimalSeparator);
        used = std::accumulate(layout.widths.begin(), layout.widths.end(), 0);
    } while (used > available && layout.textPixels > kSmallestTextPixels);
    ShareOut(layout.widths, available - used);
    return layout;
}

QRect CellRect(const ColumnWidths& widths, int row, int column) {
    int left = kMargin;
    for (int i = 0; i < column; ++i) left += widths[i];
    return {left, kTop + row * kRowHeight, widths[column], kRowHeight};
}

void DrawCell(QPainter& painter, const TableLayout& layout, int row, int column,
              std::string_view decimalSeparator) {
    const CellStyle style = StyleOf(row, column);
    const QRect cell = CellRect(layout.widths, row, column);
    painter.fillRect(cell, style.fill);
    painter.setFont(ArtFont(layout.textPixels, style.weight));
    painter.setPen(style.text);
    const Qt::Alignment alignment =
        column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    painter.drawText(column == 0 ? cell.adjusted(kFirstColumnIndent, 0, 0, 0) : cell, alignment,
                     CellText(row, column, decimalSeparator));
}

void DrawGrid(QPainter& painter, const ColumnWidths& widths) {
    const QRect table = CellRect(widths, 0, 0).united(CellRect(widths, kRows - 1, kColumns - 1));
    painter.setPen(QPen(kGridLine, 1.0));
    for (int row = 1; row < kRows; ++row) {
        const int y = table.top() + row * kRowHeight;
        painter.drawLine(table.left(), y, table.right(), y);
    }
    for (int column = 1; column < kColumns; ++column) {
        const int x = CellRect(widths, 0, column).left();
        painter.drawLine(x, table.top(), x, table.bottom());
    }
    painter.setPen(QPen(kGlassBlue, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(table.adjusted(0, 0, -1, -1));
}

}  // namespace

QPixmap ConditionsTablePicture(qreal devicePixelRatio, std::string_view decimalSeparator) {
    QImage canvas = BlankCanvas(kPictureSize, devicePixelRatio);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const TableLayout layout = FitTable(decimalSeparator);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            DrawCell(painter, layout, row, column, decimalSeparator);
        }
    }
    DrawGrid(painter, layout.widths);
    painter.end();
    return QPixmap::fromImage(canvas);
}
