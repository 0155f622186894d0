// The radio groups of the edit pages hold: a click or Space on the checked button leaves it
// checked, and a group never ends with none checked after a user's action. Each group is its own
// exclusive button group, whatever the nesting of the controls that hold its buttons.
#include <QButtonGroup>
#include <QRadioButton>

#include "page_test_support.h"

class RadioGroupsTest : public QObject {
    Q_OBJECT

private slots:
    void everyRadioButtonIsInAnExclusiveGroup();
    void checkedButtonStaysChecked_data();
    void checkedButtonStaysChecked();
};

void RadioGroupsTest::everyRadioButtonIsInAnExclusiveGroup() {
    TMainForm form(QLocale::c());
    const auto buttons = form.findChildren<QRadioButton*>();
    QVERIFY(buttons.size() >= 30);
    for (const QRadioButton* button : buttons) {
        QVERIFY2(button->group() != nullptr, qPrintable(button->objectName()));
        QVERIFY2(button->group()->exclusive(), qPrintable(button->objectName()));
    }
}

void RadioGroupsTest::checkedButtonStaysChecked_data() {
    QTest::addColumn<QStringList>("opening");  // actions that open the page
    QTest::addColumn<QString>("button");       // checked once the page is open

    QTest::newRow("Structure") << QStringList{"PanelStructure"} << "RadioButton2";
    QTest::newRow("ThicknessofGlass preset") << QStringList{"LabelThickG1"} << "RadioButton8";
    QTest::newRow("ThicknessofGlass Other")
        << QStringList{"LabelThickG1", "RadioButton13", "Edit1=7", "BitBtn3", "LabelThickG1"}
        << "RadioButton13";
    QTest::newRow("ThicknessofGas") << QStringList{"LabelThickA1"} << "RadioButton16";
    QTest::newRow("TypeofGas Air") << QStringList{"PanelA1"} << "RadioButton19";
    QTest::newRow("TypeofGas argon")
        << QStringList{"PanelA1", "RadioButton21", "BitBtn7", "PanelA1"} << "RadioButton21";
    QTest::newRow("Emissivity Low-E Film") << QStringList{"LabelE1"} << "RadioButton26";
    QTest::newRow("Emissivity coating") << QStringList{"LabelE1"} << "RadioButton29";
    QTest::newRow("Emissivity Clear") << QStringList{"LabelE2"} << "RadioButton25";
    QTest::newRow("Emissivity Clear after a coated pane")
        << QStringList{"LabelE1", "BitBtn10", "LabelE2"} << "RadioButton25";
}

void RadioGroupsTest::checkedButtonStaysChecked() {
    QFETCH(QStringList, opening);
    QFETCH(QString, button);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, opening));
    WaitOutDoubleClick();
    auto* radio = Control<QRadioButton>(form, button);
    QVERIFY(radio != nullptr);
    QVERIFY(radio->isChecked());

    // Every group of the page, with what it shows and what is enabled, must come through as it was.
    const QWidget* page = form.Page(form.CurrentPageName().toLatin1().constData());
    const auto describePage = [page] {
        QStringList states;
        for (const QAbstractButton* choice : page->findChildren<QAbstractButton*>()) {
            states << QString("%1 %2 %3")
                          .arg(choice->objectName())
                          .arg(choice->isChecked() ? "checked" : "unchecked")
                          .arg(choice->isEnabled() ? "enabled" : "disabled");
        }
        return states.join(", ");
    };
    const QString before = describePage();

    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, radio->rect().center());
    QCOMPARE(describePage(), before);
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Space);
    QCOMPARE(describePage(), before);
    QCOMPARE(radio->group()->checkedButton(), radio);
}

QTEST_MAIN(RadioGroupsTest)
#include "radio_groups_test.moc"
