#include "ui/focus_frame.h"

#include <QEvent>
#include <QPainter>

// Dark blue: it stands out on the grey window, the orange and blue panels and the white fields;
// its white edges (9.8:1 against it) on the navy bars and the blue results.
const QColor FocusFrame::kColour = QColor(0, 40, 200);
const QColor FocusFrame::kEdgeColour = Qt::white;

FocusFrame::FocusFrame(QWidget* window) : QWidget(window) {
    setObjectName("FocusFrame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    window->installEventFilter(this);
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
    // A window that sizes itself when shown, such as a message box, keeps the frame over all of it.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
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
    const auto strips = [&painter](const QRect& outer, int w, const QColor& colour) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
        painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
        painter.fillRect(QRect(outer.left(), outer.top(), w, outer.height()), colour);
        painter.fillRect(QRect(outer.right() - w + 1, outer.top(), w, outer.height()), colour);
    };
    strips(ring.adjusted(-kGap, -kGap, kGap, kGap), kGap, kEdgeColour);
    strips(ring, kWidth, kColour);
    strips(ring.adjusted(kWidth, kWidth, -kWidth, -kWidth), kGap, kEdgeColour);
}
