#pragma once

#include <QPointer>
#include <QWidget>

// The one focus frame of the window: a ring of a strong colour around the control that holds
// the window's focus, whether the keyboard or the mouse put it there, shown from the start
// rather than after the first key as the style's own marks are. It is a transparent overlay
// over the whole window that lets every mouse event through, so each control keeps its look and
// the frame looks the same on every one of them, at every scale. A white line runs along both
// edges of the ring, so it stands out at more than 3:1 on any colour, navy and dark blue too.
// It serves any window: the main window and the error box each have their own.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* window);

    // Moves the frame to the window's focus control; called whenever the focus or the page may
    // have changed. The frame follows that control's moves and resizes by itself.
    void Refresh();

    // Where the ring lies, in the window's coordinates; empty when no visible control of the
    // window holds the focus.
    QRect FrameRect() const;

    // Logical pixels: the ring's width and its distance from the control, which the inner
    // white line fills; the outer one is as wide.
    static constexpr int kWidth = 2;
    static constexpr int kGap = 1;
    static const QColor kColour;
    static const QColor kEdgeColour;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> Target;
};
