#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QWidget;

// Keeps the second click of a double-click from acting on the page that the first click opened.
// Installed on every widget of the window, it drops a mouse press (and the double-click and
// release that belong to it) when the active page is no longer the one the previous press
// landed on and that press lies less than the platform's double-click interval back. Presses on
// the page that stays active, and any press once the interval has passed, go through.
class DoubleClickGuard : public QObject {
public:
    DoubleClickGuard(std::function<const QWidget*()> activePage, QObject* parent);

    // Watches `window` and every widget inside it.
    void Watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DropsPress();

    std::function<const QWidget*()> ActivePage;
    const QWidget* PageAtLastPress = nullptr;
    QElapsedTimer SinceLastPress;
    bool DroppingClick = false;
};
