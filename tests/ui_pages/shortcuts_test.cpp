// Keys beyond Tab and Enter: the start picture skipped by a key, the copy keys on "Main", a
// result's tooltip from the keyboard and its width, and the design tools' page opened with the
// window's unit in its link.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolTip>

#include "calc/unit_evaluation.h"
#include "page_test_support.h"
#include "text/outputs/result_texts.h"
#include "ui/design_page.h"

namespace {

// Takes the addresses that QDesktopServices would hand to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Registers this object process-wide for one scheme, so openUrl() calls with that scheme land
    // in `caught` and no desktop program starts.
    explicit UrlCatcher(const QString& scheme) : Scheme(scheme) {
        // Qt finds the slot by this text through the meta-object, so "Catch" must stay a public
        // slot taking a QUrl, and a rename has to change both places.
        QDesktopServices::setUrlHandler(scheme, this, "Catch");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(Scheme); }
    QList<QUrl> caught;

public slots:
    void Catch(const QUrl& url) { caught << url; }

private:
    QString Scheme;
};

// The address the forwarding page sends the browser on to.
QString ForwardedTo(const QUrl& forwardingPage) {
    // An address that is not a local file gives an empty path, so the open fails and the
    // placeholder text comes back to show up in the caller's failure message.
    QFile file(forwardingPage.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable " + forwardingPage.toString() + ">";
    const QString page = QString::fromUtf8(file.readAll());
    const QString marker = "content=\"0; url=";
    const qsizetype start = page.indexOf(marker) + marker.size();
    return page.mid(start, page.indexOf('"', start) - start);
}

// QToolTip tells its text and visibility but not its window, so the window is found by the class
// name Qt gives it internally. Hidden ones are skipped, because a tip can outlive its showing;
// nullptr means that none is on the screen.
QWidget* ToolTipWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
    }
    return nullptr;
}

// Creates the missing parent folders too. A QVERIFY that fails here marks the test as failed but
// leaves only this helper; the caller runs on.
void WriteFile(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE html>");
}

}  // namespace

class ShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The tooltip belongs to the whole
    // application, so one left by an earlier row could pass for the one a test waits for.
    void init() { QToolTip::hideText(); }
    void keySkipsStartPicture_data();
    void keySkipsStartPicture();
    void copyKeysOnMain();
    void copyKeysOnlyOnMain();
    void tooltipFromKeyboard_data();
    void tooltipFromKeyboard();
    void tooltipWithinWindow_data();
    void tooltipWithinWindow();
    void designPageFound_data();
    void designPageFound();
    void designToolsOpenWithUnit_data();
    void designToolsOpenWithUnit();
    void designToolsHiddenWithoutPage();
    void designToolsSayWhenNoBrowserTakesThem_data();
    void designToolsSayWhenNoBrowserTakesThem();
};

void ShortcutsTest::keySkipsStartPicture_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("skips");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    // The counter-example: an ordinary key must leave the start picture's time as it is.
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
}

void ShortcutsTest::keySkipsStartPicture() {
    QFETCH(int, key);
    QFETCH(bool, skips);
    // Built directly and not as an ActiveForm, which runs FinishStart first; this test needs the
    // form still on "Start".
    TMainForm form(QLocale::c());
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.CurrentPageName(), QString("Start"));
    QTest::keyClick(&form, Qt::Key(key));
    // A skipping key does not change the page itself but cuts the timer from 3000 to 50 ms, and
    // the page changes when that runs out. Hence the polling below, and for the letter a check of
    // the interval alone, without waiting three seconds.
    QCOMPARE(Timer1(form)->interval(), skips ? 50 : 3000);
    if (skips) QTRY_COMPARE_WITH_TIMEOUT(form.CurrentPageName(), QString("Main"), 1000);
}

void ShortcutsTest::copyKeysOnMain() {
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    // Known other text, so that the comparison below cannot pass on what an earlier test left in
    // the clipboard.
    SetClipboardText("something else");
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), QString("1.654\n1.614\n1.626\n1.663"));
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ClipboardText(), QString("6/12A/6 --coat 2=0.04"));

    // After an edit both follow the unit.
    QVERIFY(Perform(form, {"PanelA1", "RadioButtonKr90", "BitBtn7"}));
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ClipboardText(), QString("6/12Kr90/6 --coat 2=0.04"));
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    // The expected text is worked out afresh from the form's own unit. ClipboardText with
    // arguments formats values, here with the C locale's decimal point; without arguments it reads
    // the clipboard.
    const UnitResults krypton = EvaluateUnit(form.Engine.Unit);
    QCOMPARE(ClipboardText(),
             QString::fromStdString(::ClipboardText(DisplayedValues(krypton), ".")));
    // The comparison above would also hold if the new gas had left the four results as they were;
    // this shows that they moved.
    QVERIFY(ClipboardText() != "1.654\n1.614\n1.626\n1.663");
}

void ShortcutsTest::copyKeysOnlyOnMain() {
    // On an edit page Ctrl+C belongs to the field being edited, never to the results.
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    // The actions stop before any OK button, so the edit page is still open when the key arrives.
    QVERIFY(Perform(form, {"LabelThickA1", "RadioButton18", "Edit2=14"}));
    SetClipboardText("kept");
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ClipboardText(), QString("kept"));
}

void ShortcutsTest::tooltipFromKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F1") << int(Qt::Key_F1) << int(Qt::ShiftModifier);
    QTest::newRow("context-menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

void ShortcutsTest::tooltipFromKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ActiveForm shown;
    QVERIFY(shown.active);
    QWidget* result = Control(shown.form, "LabelU15099");
    result->setFocus();
    QTest::keyClick(result, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 1000);
    QCOMPARE(QToolTip::text(), result->toolTip());
    // Matching the label's own tooltip would accept whatever text it has; this ties it to a word
    // of the real explanation.
    QVERIFY(QToolTip::text().contains("sweeps"));
}

void ShortcutsTest::tooltipWithinWindow_data() {
    QTest::addColumn<int>("paneCount");
    QTest::newRow("two panes") << 2;
    QTest::newRow("four panes") << 4;
}

void ShortcutsTest::tooltipWithinWindow() {
    // Four panes give eight surface temperatures on one line, about 1000 pixels unbroken.
    QFETCH(int, paneCount);
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    // Set straight in the engine, past the "Structure" page, so Recalculate() must follow before
    // the labels and their tooltips match the new pane count.
    form.Engine.Unit.PaneCount = paneCount;
    form.Recalculate();
    for (const char* name : {"LabelU151", "LabelU673", "LabelU15099", "LabelUNFRC"}) {
        QWidget* result = Control(form, name);
        const QString tooltip = result->toolTip();
        const QString surfaces = "Surfaces from outdoors";
        // LabelU673 is the one result of the four whose tooltip is not required to list the
        // surfaces; its width is still checked.
        if (QString(name) != "LabelU673") QVERIFY(tooltip.contains(surfaces));
        result->setFocus();
        QTest::keyClick(result, Qt::Key_F1, Qt::ShiftModifier);
        QTRY_VERIFY(ToolTipWindow() != nullptr);
        // In the page's font, not the result's own large one.
        QCOMPARE(ToolTipWindow()->font().pixelSize(), form.CurrentPage()->font().pixelSize());
        QVERIFY2(ToolTipWindow()->width() <= form.width(),
                 qPrintable(QString("%1: %2 px").arg(name).arg(ToolTipWindow()->width())));
        QToolTip::hideText();
        // A hidden tip may stay up for a moment. Without this wait the next round could find the
        // old window and measure the wrong result's tooltip.
        QTRY_VERIFY(ToolTipWindow() == nullptr);
    }
}

// The paths are relative to a temporary root: the program's folder, the files to create, and the
// page that must be found, empty for none.
void ShortcutsTest::designPageFound_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("found");
    QTest::newRow("installed") << "usr/bin" << QStringList{"usr/share/tavrilo/web/index.html"}
                               << "usr/share/tavrilo/web/index.html";
    // The program in a build folder, as deep as the real one, and the page built beside it.
    const QString build = "src/tree/build/src/ui";
    // TAVRILO_BUILT_SITE is taken relative to the program's folder, and cleanPath folds its ".."
    // steps away.
    const QString built = QDir::cleanPath(build + "/" + TAVRILO_BUILT_SITE + "/index.html");
    QTest::newRow("built") << build << QStringList{built} << built;
    // Both pages exist here and the installed one must win. Its path folds from
    // src/tree/build/src/ui/../share to src/tree/build/src/share.
    QTest::newRow("installed before built")
        << build << QStringList{build + "/../share/tavrilo/web/index.html", built}
        << QDir::cleanPath(build + "/../share/tavrilo/web/index.html");
    QTest::newRow("none") << "usr/bin" << QStringList{} << "";
    // Creating the file x below it makes index.html a folder, which must not be taken for a page.
    QTest::newRow("a folder, not a page")
        << "usr/bin" << QStringList{"usr/share/tavrilo/web/index.html/x"} << "";
}

void ShortcutsTest::designPageFound() {
    QFETCH(QString, program);
    QFETCH(QStringList, pages);
    QFETCH(QString, found);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(program));
    for (const QString& page : pages) WriteFile(QDir(root.path()).filePath(page));
    // The temporary folder may itself lie behind a symbolic link, so the expected path is made
    // canonical before the two are compared as text.
    const QString expected =
        found.isEmpty() ? QString() : QFileInfo(root.filePath(found)).canonicalFilePath();
    QCOMPARE(FindDesignPage(root.filePath(program)), expected);
}

void ShortcutsTest::designToolsOpenWithUnit_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("notation");
    QTest::newRow("button, default unit") << QStringList{} << false << "6/12A/6 --coat 2=0.04";
    // Three panes first, then krypton in the second gap only: 6/12A/6 becomes 6/12A/6/12Kr90/6,
    // the first gap keeping its A.
    QTest::newRow("Ctrl+D, krypton triple")
        << QStringList{"PanelStructure", "RadioButton3",    "BitBtn1",
                       "PanelA2",        "RadioButtonKr90", "BitBtn7"}
        << true << "6/12A/6/12Kr90/6 --coat 2=0.04";
}

void ShortcutsTest::designToolsOpenWithUnit() {
    QFETCH(QStringList, actions);
    QFETCH(bool, byKey);
    QFETCH(QString, notation);
    QTemporaryDir site;
    QVERIFY(site.isValid());
    // The space in the folder name makes the address need percent-encoding, so a path passed on
    // raw would show up below.
    const QString index = site.filePath("web folder/index.html");
    WriteFile(index);
    // Set before the tools are opened, so that the forwarding page is written inside the temporary
    // folder, as checked below.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(site.filePath("cache")));
    UrlCatcher catcher("file");
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    form.UseDesignPage(index);
    QVERIFY(Perform(form, actions));
    if (byKey) {
        QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
    } else {
        QVERIFY(Shown(form, "ButtonDesignTools"));
        QVERIFY(Perform(form, {"ButtonDesignTools"}));
    }
    // Exactly one opening per press; the check also guards the caught[0] below, since a failure
    // returns here.
    QCOMPARE(catcher.caught.size(), 1);
    QVERIFY(catcher.caught[0].toLocalFile().startsWith(site.filePath("cache")));
    // StrictMode refuses characters that the default mode would quietly repair, such as a raw
    // space before --coat.
    const QUrl target(ForwardedTo(catcher.caught[0]), QUrl::StrictMode);
    QVERIFY2(target.isValid(), qPrintable(ForwardedTo(catcher.caught[0])));
    QCOMPARE(target.toLocalFile(), index);
    // The page reads its fragment with decodeURIComponent.
    QCOMPARE(QUrl::fromPercentEncoding(target.fragment(QUrl::FullyEncoded).toLatin1()), notation);
    QCOMPARE(target, DesignPageUrl(index, form.Engine.Unit));
}

void ShortcutsTest::designToolsHiddenWithoutPage() {
    UrlCatcher catcher("file");
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    form.UseDesignPage("");
    QVERIFY(!Shown(form, "ButtonDesignTools"));
    // The key must do nothing as well: hiding the button alone would leave this second way in.
    QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(catcher.caught.isEmpty());
}

void ShortcutsTest::designToolsSayWhenNoBrowserTakesThem_data() {
    QTest::addColumn<QString>("opener");  // the stand-in xdg-open's script; empty for none
    QTest::addColumn<bool>("byKey");
    QTest::newRow("opener without a browser, button")
        << "#!/bin/sh\necho 'no method available for opening' >&2\nexit 3\n"
        << false;
    QTest::newRow("opener without a browser, Ctrl+D") << "#!/bin/sh\nexit 4\n" << true;
    // With no script written, the opener cannot even be started, unlike the rows above, where it
    // runs and ends with an error code.
    QTest::newRow("no opener on PATH") << "" << false;
}

// The desktop's opener exists but no browser shows the page: the error box gives the page's
// address, unit included, for the user to open by hand.
void ShortcutsTest::designToolsSayWhenNoBrowserTakesThem() {
    QFETCH(QString, opener);
    QFETCH(bool, byKey);
    QTemporaryDir site;
    QVERIFY(site.isValid());
    const QString index = site.filePath("index.html");
    WriteFile(index);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(site.filePath("cache")));
    const QString bin = site.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    if (!opener.isEmpty()) {
        QFile script(bin + "/xdg-open");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(opener.toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    // Replaces PATH and does not extend it, so that a real xdg-open on the machine cannot be
    // found. The scripts manage without it: /bin/sh is named in full, and echo and exit are built
    // into the shell.
    qputenv("PATH", QFile::encodeName(bin));
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    form.UseDesignPage(index);
    form.UseUrlOpener(ProcessOpener("xdg-open"));

    ErrorBoxSeen seen;
    QTimer watcher;
    // Repeats, unlike the single shot in Press, because the box may come only after the key or
    // click has been handled, once the opener has failed. Ticks that find no box do nothing.
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = {true, box->windowTitle(), box->text(), box->icon()};
        // Ends the box's modal loop, which would otherwise hold the test up.
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    if (byKey) {
        QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
    } else {
        QVERIFY(Perform(form, {"ButtonDesignTools"}));
    }
    // Runs the event loop for up to ten seconds, leaving time for the opener to start and fail;
    // PATH is put back only after that, since the opener is looked up through it.
    QTRY_VERIFY_WITH_TIMEOUT(seen.shown, 10000);
    qputenv("PATH", path);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    // Fully encoded, with %20 for the spaces in the unit's notation, so the address in the box is
    // one unbroken piece.
    const QString address = DesignPageUrl(index, form.Engine.Unit).toString(QUrl::FullyEncoded);
    QVERIFY2(seen.text.contains(address), qPrintable(seen.text));
    QVERIFY2(seen.text.contains(QString::fromUtf8("无法在浏览器中打开")), qPrintable(seen.text));
}

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
