#pragma once

// Shared by the edit pages' Qt Tests: a window shown after its start, and the user's actions on
// it (clicks, typing, OK with the error box it may raise), all through the real handlers.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <charconv>

#include "window_test_support.h"

// A locale named as the regional settings name it ("C", "de_DE.UTF-8"). A name Qt does not know
// fails the test instead of quietly falling back to the C locale, and so does a German locale
// without its decimal comma: the rows that need it would prove nothing.
inline QLocale LocaleNamed(const QString& name) {
    const QLocale locale(name);
    if (name != "C" && locale.language() == QLocale::C)
        QTest::qFail(qPrintable("unknown locale " + name), __FILE__, __LINE__);
    if (name.startsWith("de_DE") && locale.decimalPoint() != ",")
        QTest::qFail(qPrintable(name + " has no decimal comma"), __FILE__, __LINE__);
    return locale;
}

// A form shown on the screen after its start, as the user first sees it.
class ShownForm {
public:
    explicit ShownForm(const QLocale& locale = QLocale::c()) : form(locale) {
        FinishStart(form);
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
    }
    TMainForm form;
    bool exposed = false;
};

// The form shown and active, so that keys reach the focused control as a user's keys do.
class ActiveForm : public ShownForm {
public:
    ActiveForm() {
        QApplication::setActiveWindow(&form);
        active = QTest::qWaitForWindowActive(&form);
    }
    bool active = false;
};

// A mouse click on a label or bar of "Main", reaching its handler as a user's click does.
inline void ClickControl(const TMainForm& form, const QString& name) {
    QWidget* control = Control(form, name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QVERIFY2(control->isVisible(), qPrintable(name + " is not visible"));
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// Checks a radio button or sets a check box as a click by the user would.
inline void Choose(const TMainForm& form, const QString& name, bool checked = true) {
    auto* button = Control<QAbstractButton>(form, name);
    QVERIFY2(button != nullptr, qPrintable(name));
    QVERIFY2(button->isEnabled(), qPrintable(name + " is disabled"));
    if (button->isChecked() != checked) button->click();
    QCOMPARE(button->isChecked(), checked);
}

inline bool IsChecked(const TMainForm& form, const QString& name) {
    const auto* button = Control<QAbstractButton>(form, name);
    return button != nullptr && button->isChecked();
}

inline bool IsEnabled(const TMainForm& form, const QString& name) {
    const QWidget* control = Control(form, name);
    return control != nullptr && control->isEnabled();
}

inline QString EditText(const TMainForm& form, const QString& name) {
    const auto* edit = Control<QLineEdit>(form, name);
    return edit == nullptr ? QStringLiteral("<missing %1>").arg(name) : edit->text();
}

inline void Type(const TMainForm& form, const QString& name, const QString& text) {
    auto* edit = Control<QLineEdit>(form, name);
    QVERIFY2(edit != nullptr, qPrintable(name));
    edit->setText(text);
}

// What an error box showed before its OK button closed it.
struct ErrorBoxSeen {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Presses a button; an error box that its handler raises is read and closed with its OK button.
// The watching timer lives only for this press, so it never touches a later box.
inline ErrorBoxSeen Press(const TMainForm& form, const QString& name) {
    ErrorBoxSeen seen;
    auto* button = Control<QPushButton>(form, name);
    if (button == nullptr) return seen;
    QTimer watcher;
    watcher.setSingleShot(true);
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = {true, box->windowTitle(), box->text(), box->icon()};
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    button->click();
    return seen;
}

// Runs a user's actions in order, each named by a control: "LabelThickG2" clicks a label or bar of
// "Main", "RadioButton13" checks a radio button or check box, "-CheckBox1" unchecks it,
// "Edit1=8.5" types into an edit field and "BitBtn3" presses a button, which must raise no box.
// False once an action has failed the test; use as QVERIFY(Perform(...)).
inline bool Perform(const TMainForm& form, const QStringList& actions) {
    for (const QString& action : actions) {
        if (action.startsWith('-')) {
            Choose(form, action.mid(1), false);
        } else if (action.contains('=')) {
            Type(form, action.section('=', 0, 0), action.section('=', 1));
        } else if (qobject_cast<QPushButton*>(Control(form, action)) != nullptr) {
            const ErrorBoxSeen box = Press(form, action);
            if (box.shown)
                QTest::qFail(qPrintable(action + " raised: " + box.text), __FILE__, __LINE__);
        } else if (qobject_cast<QAbstractButton*>(Control(form, action)) != nullptr) {
            Choose(form, action);
        } else {
            ClickControl(form, action);
        }
        if (QTest::currentTestFailed()) return false;
    }
    return true;
}

// The buttons among `names` that are checked, in the order given.
inline QStringList CheckedAmong(const TMainForm& form, const QStringList& names) {
    QStringList checked;
    for (const QString& name : names) {
        if (IsChecked(form, name)) checked << name;
    }
    return checked;
}

// "RadioButton5" to "RadioButton13" for Names("RadioButton", 5, 13).
inline QStringList Names(const QString& stem, int first, int last) {
    QStringList names;
    for (int number = first; number <= last; ++number) names << stem + QString::number(number);
    return names;
}

// A double with all its digits, so that comparisons are exact.
inline QString Exact(double value) {
    return QString::number(value, 'g', 17);
}

// The fields of the unit that the pages write, all digits, for comparing whole units.
inline QString Describe(const GlazingUnit& unit) {
    QStringList parts{QString("PaneCount=%1").arg(unit.PaneCount)};
    const auto list = [&parts](const char* name, const auto& values) {
        QStringList texts;
        for (const auto value : values) texts << Exact(value);
        parts << QString("%1=%2").arg(name, texts.join(','));
    };
    list("GlassThickness", unit.GlassThickness);
    list("GapWidth", unit.GapWidth);
    list("SurfaceEmissivity", unit.SurfaceEmissivity);
    list("GasType", unit.GasType);
    list("GasFraction", unit.GasFraction);
    return parts.join("; ");
}

// Every text and visibility that the "Main" page shows, for comparing before and after.
inline QString DescribeMainPage(const TMainForm& form) {
    QStringList parts;
    for (const QWidget* control : form.Page("Main")->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty()) continue;
        QString part = control->objectName() + (control->isHidden() ? " hidden" : " shown");
        if (const auto* label = qobject_cast<const QLabel*>(control)) part += ": " + label->text();
        parts << part;
    }
    return parts.join(" | ");
}
