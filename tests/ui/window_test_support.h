#pragma once

// Shared by the window's Qt Tests: reaching controls by the names the window gives them and
// bringing a form to the state right after its start.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "ui/main_form.h"

// The control of that name and type; null (and the calling test fails on use) when missing.
template <typename T = QWidget>
T* Control(const TMainForm& form, const QString& name) {
    T* control = form.findChild<T*>(name);
    if (control == nullptr) qWarning("No control named %s", qPrintable(name));
    return control;
}

inline QString Caption(const TMainForm& form, const QString& name) {
    const QLabel* label = Control<QLabel>(form, name);
    return label == nullptr ? QStringLiteral("<missing %1>").arg(name) : label->text();
}

// Whether the control is set to show (its page need not be the active one).
inline bool Shown(const TMainForm& form, const QString& name) {
    const QWidget* control = Control(form, name);
    return control != nullptr && !control->isHidden();
}

inline QTimer* Timer1(const TMainForm& form) {
    return Control<QTimer>(form, "Timer1");
}

// The first firing of Timer1, as if the start page had been waited out: defaults loaded and
// computed, "Main" showing with the first banner.
inline void FinishStart(TMainForm& form) {
    form.Timer1Timer(Timer1(form));
}

// What a user's next click waits for after a click that opened a page: until then the window
// takes it for the second click of a double-click and drops it.
inline void WaitOutDoubleClick() {
    QTest::qWait(QApplication::doubleClickInterval() + 50);
}

inline QString ClipboardText() {
    return QGuiApplication::clipboard()->text();
}
inline void SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

// The texts of the four result labels, JGJ/T 151 first.
inline QStringList ResultCaptions(const TMainForm& form) {
    return {Caption(form, "LabelU151"), Caption(form, "LabelU673"), Caption(form, "LabelU15099"),
            Caption(form, "LabelUNFRC")};
}
