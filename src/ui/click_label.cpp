#include "ui/click_label.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "ui/key_reading.h"

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes the release come here rather than to the parent.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    if (IsTooltipKey(event) && !toolTip().isEmpty()) {
        // Below the label, where the pointer's tooltip would not hide it.
        event->accept();
        QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this);
        return;
    }
    const bool activates = IsEnterKey(event) || event->key() == Qt::Key_Space;
    if (activates && IsPlainKey(event) && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

namespace {

// Measured by the ink, so that a caption whose advance reaches a pixel past the label while its
// letters stay inside is drawn whole.
bool Fits(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).tightBoundingRect(text).width() <= width;
}

}  // namespace

QString ClickLabel::DrawnText() const {
    const int width = contentsRect().width();
    if (Fits(font(), text(), width)) return text();
    return QFontMetrics(font()).elidedText(text(), Qt::ElideMiddle, width);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    if (focusPolicy() == Qt::NoFocus && DrawnText() == text()) {
        QLabel::paintEvent(event);
    } else {
        // Drawn here rather than by QLabel, which lays out the text of a label that takes the
        // focus in a text document, top-aligned, and so moves a text taller than the label
        // (18 px text in 16 px labels) down out of it.
        QPainter painter(this);
        drawFrame(&painter);
        style()->drawItemText(&painter, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), DrawnText(), foregroundRole());
    }
}
