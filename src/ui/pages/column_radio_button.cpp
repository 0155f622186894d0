#include "ui/pages/column_radio_button.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

// The space between two columns, in widths of a blank.
constexpr int kColumnGapBlanks = 3;

QStringList PartsOf(const QString& caption) {
    static const QRegularExpression separator(QStringLiteral(" {2,}"));
    return caption.split(separator, Qt::SkipEmptyParts);
}

}  // namespace

QStringList ColumnRadioButton::CaptionParts() const {
    return PartsOf(text());
}

std::vector<int> ColumnRadioButton::ColumnStarts() const {
    // Each column starts one gap after the widest part of the column before, over all the rows.
    std::vector<int> widest;
    const QFontMetrics metrics(font());
    for (const ColumnRadioButton* row :
         parentWidget()->findChildren<ColumnRadioButton*>(Qt::FindDirectChildrenOnly)) {
        const QStringList parts = row->CaptionParts();
        if (widest.size() < static_cast<std::size_t>(parts.size())) widest.resize(parts.size(), 0);
        for (qsizetype k = 0; k < parts.size(); ++k) {
            widest[k] = std::max(widest[k], metrics.horizontalAdvance(parts[k]));
        }
    }
    std::vector<int> starts;
    int x = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(CaptionParts().size()); ++k) {
        starts.push_back(x);
        x += widest[k] + kColumnGapBlanks * metrics.horizontalAdvance(u' ');
    }
    return starts;
}

void ColumnRadioButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // The window's one focus frame marks the focus (FocusFrame); the style's would be a second.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_RadioButton, option);

    const QRect area = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QStringList parts = CaptionParts();
    const std::vector<int> starts = ColumnStarts();
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QRect cell = area.adjusted(starts[k], 0, 0, 0);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        painter.drawItemText(cell, flags, option.palette, isEnabled(), parts[k],
                             QPalette::WindowText);
    }
}
