#include "ui/double_click_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

DoubleClickGuard::DoubleClickGuard(std::function<const QWidget*()> activePage, QObject* parent)
    : QObject(parent), ActivePage(std::move(activePage)) {}

void DoubleClickGuard::Watch(QWidget* window) {
    window->installEventFilter(this);
    for (QWidget* widget : window->findChildren<QWidget*>()) widget->installEventFilter(this);
}

bool DoubleClickGuard::DropsPress() {
    const QWidget* page = ActivePage();
    const bool pageChanged = PageAtLastPress != nullptr && page != PageAtLastPress;
    if (pageChanged && SinceLastPress.isValid() &&
        SinceLastPress.elapsed() < QApplication::doubleClickInterval()) {
        return true;
    }
    // Only a press that goes through starts a new interval: the double-click event that follows
    // a dropped press is measured from the first click too.
    PageAtLastPress = page;
    SinceLastPress.start();
    return false;
}

bool DoubleClickGuard::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            DroppingClick = DropsPress();
            return DroppingClick;
        case QEvent::MouseButtonRelease:
            // A click label acts on the release alone, so the release of a dropped press goes too.
            return DroppingClick;
        default:
            return false;
    }
}
