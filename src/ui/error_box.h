#pragma once

#include <QString>

class QWidget;

// The text an error box shows for an error message: the message with a full stop appended,
// unless it is empty or already ends in a character whose code is at or below that of '.'
// (a message ending in ".", "!" or a blank gets nothing).
QString ErrorBoxText(const QString& message);

// Shows the error box (title kApplicationTitle, error icon, one OK button) and waits for it.
void ShowErrorBox(QWidget* parent, const QString& message);
