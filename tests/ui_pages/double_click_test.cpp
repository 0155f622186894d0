// A double-click on a control of "Main" opens its page once: the second click lands on the page
// just opened and must change nothing there. Once the double-click interval has passed, clicks on
// the page act again.
#include "page_test_support.h"

namespace {

// Every radio button, check box and edit field of a page, with its state.
QString DescribePage(const QWidget* page) {
    QStringList states;
    for (const QAbstractButton* choice : page->findChildren<QAbstractButton*>()) {
        states << choice->objectName() + (choice->isChecked() ? " checked" : " unchecked");
    }
    for (const QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        states << edit->objectName() + ": " + edit->text();
    }
    return states.join(", ");
}

// The second click of a double-click as the window receives it: a press, the double-click event
// and a release, on whatever control now lies under the pointer.
void SecondClick(QWidget* window, QPoint at) {
    QWidget* target = window->childAt(at);
    QVERIFY(target != nullptr);
    const QPoint local = target->mapFrom(window, at);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
}

}  // namespace

class DoubleClickTest : public QObject {
    Q_OBJECT

private slots:
    void secondClickChangesNothing_data();
    void secondClickChangesNothing();
    void doubleClickOnGasBarThenOkKeepsUnit();
    void clicksActAfterTheInterval();
};

void DoubleClickTest::secondClickChangesNothing_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("page");
    for (const auto& [opener, page] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PanelStructure", "Structure"},
             {"LabelStructure", "Structure"},
             {"LabelThickG1", "ThicknessofGlass"},
             {"LabelThickG2", "ThicknessofGlass"},
             {"LabelE1", "Emissivity"},
             {"LabelE2", "Emissivity"},
             {"LabelThickA1", "ThicknessofGas"},
             {"PanelA1", "TypeofGas"},
             {"LabelU151", "Conditions"},
             {"Label18", "Conditions"},
             {"Panel2", "Conditions"},
         }) {
        QTest::newRow(opener) << opener << page;
    }
}

void DoubleClickTest::secondClickChangesNothing() {
    QFETCH(QString, opener);
    QFETCH(QString, page);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QWidget* control = Control(form, opener);
    QVERIFY(control != nullptr);
    const QPoint at = control->mapTo(&form, control->rect().center());

    QVERIFY(Perform(form, {opener}));
    QCOMPARE(form.CurrentPageName(), page);
    const QString opened = DescribePage(form.Page(page.toLatin1().constData()));
    SecondClick(&form, at);
    QCOMPARE(form.CurrentPageName(), page);
    QCOMPARE(DescribePage(form.Page(page.toLatin1().constData())), opened);
}

// The second click of a double-click on the first gas bar lies on "Ar100%"; OK must then keep air.
void DoubleClickTest::doubleClickOnGasBarThenOkKeepsUnit() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    const QString unit = Describe(form.Engine.Unit);
    const QString results = ResultCaptions(form).join('|');
    QWidget* bar = Control(form, "PanelA1");
    const QPoint at = bar->mapTo(&form, bar->rect().center());
    QVERIFY(Perform(form, {"PanelA1"}));
    QCOMPARE(form.childAt(at)->objectName(), QString("RadioButton20"));
    SecondClick(&form, at);
    QVERIFY(Perform(form, {"BitBtn7"}));
    QCOMPARE(Describe(form.Engine.Unit), unit);
    QCOMPARE(ResultCaptions(form).join('|'), results);
}

void DoubleClickTest::clicksActAfterTheInterval() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QWidget* bar = Control(form, "PanelA1");
    const QPoint at = bar->mapTo(&form, bar->rect().center());
    QVERIFY(Perform(form, {"PanelA1"}));
    WaitOutDoubleClick();
    QWidget* target = form.childAt(at);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&form, at));
    QVERIFY(IsChecked(form, "RadioButton20"));
}

QTEST_MAIN(DoubleClickTest)
#include "double_click_test.moc"
