/*
 * Stateless tests of a key event's code and modifiers; they neither accept nor ignore the event,
 * which stays with the caller.
 */
#include "ui/key_reading.h"

#include <QKeyEvent>

bool IsEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsPlainKey(const QKeyEvent* event) {
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsTooltipKey(const QKeyEvent* event) {
    // Compared for equality below, so Ctrl+Shift+F1 does not match.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_F1 && modifiers == Qt::ShiftModifier) ||
           (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier);
}
