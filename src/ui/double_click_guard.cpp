#include "ui/double_click_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

DoubleClickGuard::DoubleClickGuard(std::function<const QWidget*()> activePage, QObject* parent)
    : QObject(parent), ActivePage(std::move(activePage)) {}

void DoubleClickGuard::Watch(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (handle == nullptr || handle == Watched) return;
    if (Watched != nullptr) Watched->removeEventFilter(this);
    Watched = handle;
    handle->installEventFilter(this);
}

bool DoubleClickGuard::DropsPress() {
    const QWidget* page = ActivePage();
    const bool pageChanged = PageAtLastPress != nullptr && page != PageAtLastPress;
    const bool inSequence =
        SinceLastPress.isValid() && SinceLastPress.elapsed() < QApplication::doubleClickInterval();
    // Every press, dropped or not, restarts the interval: a third quick click still belongs to
    // the sequence that opened the page.
    SinceLastPress.start();
    if (pageChanged && inSequence) return true;
    PageAtLastPress = page;
    return false;
}

bool DoubleClickGuard::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            DroppingClick = DropsPress();
            return DroppingClick;
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            // The double-click event and the release belong to the press before them: a click
            // label acts on the release alone, so the release of a dropped press goes too.
            return DroppingClick;
        default:
            return false;
    }
}
