#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

// Keeps the rest of a click sequence (the second click of a double-click, the third of a triple)
// from acting on the page that its first click opened. It watches the window's system window, so
// that a dropped press reaches no control: neither its handler nor the focus move that Qt makes
// on a press before any control sees it. A press is dropped when the active page is no longer the
// one the last press that went through landed on and the previous press, dropped or not, lies
// less than the platform's double-click interval back; the double-click and release that belong
// to it go with it. The sequence thus ends only once the interval passes with no press. Presses
// on a page that stays active go through.
class DoubleClickGuard : public QObject {
public:
    DoubleClickGuard(std::function<const QWidget*()> activePage, QObject* parent);

    // Watches the system window of `window`; call once the window has one (when it is shown).
    void Watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DropsPress();

    std::function<const QWidget*()> ActivePage;
    QPointer<QWindow> Watched;
    const QWidget* PageAtLastPress = nullptr;
    QElapsedTimer SinceLastPress;
    bool DroppingClick = false;
};
