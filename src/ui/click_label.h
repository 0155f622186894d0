#pragma once

#include <QLabel>

// A label, panel or picture that reports a click: a left-button press and release inside it.
// The window's clickable texts, bars and pictures are this class, promoted in the .ui files.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
