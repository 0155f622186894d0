/*
 * Measures one-line labels, radio buttons and check boxes in their own font and enlarges those
 * whose geometry is too small. FitCaptions filters the descendants of a root with IsCaption, takes
 * the size from Needed and has Grow apply it. CaptionFits uses the same filter and measurement, so
 * both agree on what a caption is and how high it must be.
 */
#include "ui/caption_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "ui/click_label.h"

namespace {

struct NeededSize {
    int width = 0;
    int height = 0;
};

// Needed measures a label as a single line of text, so empty, wrapped, multi-line and picture
// labels are left out.
bool IsCaption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return !label->text().isEmpty() && label->pixmap().isNull() && !label->wordWrap() &&
               !label->text().contains(u'\n');
    }
    return control->inherits("QRadioButton") || control->inherits("QCheckBox");
}

NeededSize Needed(const QWidget* control) {
    NeededSize needed;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QFontMetrics metrics(label->font());
        const QMargins margins = label->contentsMargins();
        const int frame = 2 * label->frameWidth();
        needed.height = metrics.height() + margins.top() + margins.bottom() + frame;
        // The ink of a serif's last letter may reach past its advance.
        const int textWidth = std::max(metrics.horizontalAdvance(label->text()),
                                       metrics.tightBoundingRect(label->text()).right() + 1);
        needed.width = textWidth + margins.left() + margins.right() + frame + 2 * label->margin();
        return needed;
    }
    // The style's hint already counts the indicator beside the text; the font's line height is the
    // floor when the hint is lower.
    const QSize hint = control->sizeHint();
    needed.width = hint.width();
    needed.height = std::max(hint.height(), QFontMetrics(control->font()).height());
    return needed;
}

// Grows `control` to `needed`, by the same amount on both sides of its centre, or to the right
// of a left-aligned label and to the left of a right-aligned one.
void Grow(QWidget* control, const NeededSize& needed) {
    QRect geometry = control->geometry();
    const int extraHeight = std::max(0, needed.height - geometry.height());
    // An odd pixel goes to the bottom: a control 16 high that needs 21 moves its top up 2 and its
    // bottom down 3.
    geometry.adjust(0, -extraHeight / 2, 0, extraHeight - extraHeight / 2);
    const int extraWidth = std::max(0, needed.width - geometry.width());
    Qt::Alignment alignment = Qt::AlignLeft;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    }
    if (alignment & Qt::AlignHCenter) {
        geometry.adjust(-extraWidth / 2, 0, extraWidth - extraWidth / 2, 0);
    } else if (alignment & Qt::AlignRight) {
        geometry.adjust(-extraWidth, 0, 0, 0);
    } else {
        geometry.adjust(0, 0, extraWidth, 0);
    }
    control->setGeometry(geometry);
}

}  // namespace

void FitCaptions(QWidget* root) {
    for (QWidget* control : root->findChildren<QWidget*>()) {
        // Laid-out controls get their size from the layout, which asks the same metrics.
        if (!IsCaption(control) || control->parentWidget()->layout() != nullptr) continue;
        // Until it is polished, a control not yet shown may lack the font its style gives it and
        // would be measured with another.
        control->ensurePolished();
        Grow(control, Needed(control));
    }
}

bool CaptionFits(const QWidget* control) {
    if (!IsCaption(control)) return true;
    const NeededSize needed = Needed(control);
    if (control->height() < needed.height) return false;
    // Judged by the label's own drawing rule, which compares the ink, not the advance, with the
    // contents width.
    if (const auto* label = qobject_cast<const ClickLabel*>(control)) {
        return label->DrawnText() == label->text();
    }
    return control->width() >= needed.width;
}
