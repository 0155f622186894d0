#include "ui/focus_frame.h"

#include <QEvent>
#include <QPainter>

// Dark blue: it stands out on the grey window, the orange and blue panels and the white fields.
const QColor FocusFrame::kColour = QColor(0, 40, 200);

FocusFrame::FocusFrame(QWidget* window) : QWidget(window) {
    setObjectName("FocusFrame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    raise();
}

void FocusFrame::Refresh() {
    QWidget* focused = parentWidget()->focusWidget();
    if (focused != Target) {
        if (Target != nullptr) Target->removeEventFilter(this);
        Target = focused;
        if (Target != nullptr) Target->installEventFilter(this);
    }
    raise();
    update();
}

QRect FocusFrame::FrameRect() const {
    const QWidget* focused = parentWidget()->focusWidget();
    if (focused == nullptr || focused == parentWidget() || !focused->isVisible()) return {};
    const int margin = kGap + kWidth;
    const QRect around(focused->mapTo(parentWidget(), QPoint(0, 0)), focused->size());
    // A control at the window's edge keeps its whole ring inside the window.
    return around.adjusted(-margin, -margin, margin, margin).intersected(rect());
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Target) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                update();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent* /*event*/) {
    const QRect ring = FrameRect();
    if (ring.isEmpty()) return;
    // Four filled strips rather than a stroked outline: whole logical pixels, no anti-aliasing,
    // so the ring stays sharp at fractional scales.
    QPainter painter(this);
    const int w = kWidth;
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), w), kColour);
    painter.fillRect(QRect(ring.left(), ring.bottom() - w + 1, ring.width(), w), kColour);
    painter.fillRect(QRect(ring.left(), ring.top(), w, ring.height()), kColour);
    painter.fillRect(QRect(ring.right() - w + 1, ring.top(), w, ring.height()), kColour);
}
