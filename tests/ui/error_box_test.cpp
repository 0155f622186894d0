// The error box: its text rule, and a handler's error shown in it while the program goes on.
#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "ui/focus_frame.h"
#include "window_test_support.h"

// Tests the error box first as a text rule and then as a real modal box. The text rows call
// ErrorBoxText alone. The other two tests let a handler throw inside TMainForm::RunHandler, which
// shows the box and blocks until it is closed. For that reason each queues a zero timer
// beforehand: it fires in the box's own event loop, reads what is shown into local variables and
// presses OK, and the comparisons follow once RunHandler has returned.
class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void textGetsFullStopByLastCharacter_data();
    void textGetsFullStopByLastCharacter();
    void handlerErrorShowsBoxAndKeepsPage();
    void focusedButtonHasTheWindowsRing();
};

void ErrorBoxTest::textGetsFullStopByLastCharacter_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The full stop is added unless the last character's code is at or below that of '.'.
    QTest::newRow("conversion error") << "'abc' is not a valid floating point value"
                                      << "'abc' is not a valid floating point value.";
    QTest::newRow("ends in a full stop") << "Out of range."
                                         << "Out of range.";
    // There is no last character to look at, so the empty text has to come back as it is.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ends in a blank") << "Out of range "
                                     << "Out of range ";
    // The quote has code 39, the hyphen 45, the full stop 46 and the slash 47, so these rows close
    // in on the boundary from both sides.
    QTest::newRow("ends in a quote (below '.')") << "'abc'"
                                                 << "'abc'";
    QTest::newRow("ends in '-' (just below '.')") << "1 -"
                                                  << "1 -";
    QTest::newRow("ends in '/' (just above '.')") << "1 /"
                                                  << "1 /.";
    QTest::newRow("ends in a digit") << "between 0 and 100"
                                     << "between 0 and 100.";
    // The last character's code is far above 46, so the plain ASCII full stop is added after
    // Chinese text too.
    QTest::newRow("ends in Chinese")
        << QString::fromUtf8("厚度必须大于0 毫米") << QString::fromUtf8("厚度必须大于0 毫米.");
    QTest::newRow("ends in a line feed") << "first line\n"
                                         << "first line\n";
}

void ErrorBoxTest::textGetsFullStopByLastCharacter() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void ErrorBoxTest::handlerErrorShowsBoxAndKeepsPage() {
    TMainForm form(QLocale::c());
    FinishStart(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A page other than "Main", so that staying put after the error can be told from a return to
    // the start page.
    form.ShowPage("Conditions");

    // Read the box while it is open, then press its OK button.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without a box the variables stay empty and the comparisons below fail.
        if (box == nullptr) return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Everything is read before the click, because the click ends the box.
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        box->button(QMessageBox::Ok)->click();
    });
    bool finished = false;
    bool partlyDone = false;
    form.RunHandler([&] {
        partlyDone = true;
        // The throw must leave the handler at this point: partlyDone is then true and finished
        // still false, which shows that the handler ran and was cut short.
        form.ShowPage("NoSuchPage");  // throws: every page is selected by an existing name
        finished = true;
    });

    QCOMPARE(title, QString("Tavrilo"));
    QCOMPARE(text, QString("Notebook1 has no page named NoSuchPage."));
    QCOMPARE(icon, QMessageBox::Critical);
    // OK is the only button, so the user has no choice to make about the error.
    QCOMPARE(buttons.size(), 1);
    QVERIFY(partlyDone);
    QVERIFY(!finished);
    QCOMPARE(form.CurrentPageName(), QString("Conditions"));

    // The program goes on: the next handler runs normally.
    form.RunHandler([&] { form.BitBtn11Click(nullptr); });
    QCOMPARE(form.CurrentPageName(), QString("Main"));
}

void ErrorBoxTest::focusedButtonHasTheWindowsRing() {
    TMainForm form(QLocale::c());
    FinishStart(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QRect ring;
    QRect button;
    QColor drawn;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        // A widget holds the keyboard focus only in the active window, and a test platform may not
        // activate the box by itself.
        QApplication::setActiveWindow(box);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ok->setFocus();
        const FocusFrame* frame = box->findChild<FocusFrame*>("FocusFrame");
        if (frame != nullptr) {
            ring = frame->FrameRect();
            // Mapped to the box's coordinates so that it can be compared with the frame's
            // rectangle.
            button = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
            const QImage shown = box->grab().toImage();
            // Samples the middle of the ring's top edge. The image is in device pixels, so the
            // point is scaled: at a ratio of 2, (50, 10) is read at (100, 20).
            drawn =
                shown.pixelColor(QPoint(ring.center().x(), ring.top()) * shown.devicePixelRatio());
        }
        // Outside the test for the frame, because the box has to close even when no frame was
        // found; otherwise RunHandler would not return.
        ok->click();
    });
    form.RunHandler([] { throw std::runtime_error("refused"); });
    const int margin = FocusFrame::kGap + FocusFrame::kWidth;
    // The ring is the button's rectangle grown on each side by the gap plus the line's width.
    QCOMPARE(ring, button.adjusted(-margin, -margin, margin, margin));
    QCOMPARE(drawn, FocusFrame::kColour);
}

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
