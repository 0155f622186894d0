// Page "Structure": the number of panes, and the panes and gas spaces that drop out of the unit
// coming back unchanged when it grows again.
#include "page_test_support.h"

// The edits go through the page's own controls, and whole units are compared through Describe, so
// a change to a field that a test does not mention fails it too.
class StructurePageTest : public QObject {
    Q_OBJECT

private slots:
    void okStoresPaneCount_data();
    void okStoresPaneCount();
    void openingChecksStoredCount_data();
    void openingChecksStoredCount();
    void droppedPaneAndGasSpaceComeBack();
};

void StructurePageTest::okStoresPaneCount_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("paneCount");
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("lastPane");   // thickness label of the room-side pane, shown
    QTest::addColumn<QString>("firstGone");  // thickness label of the first pane not in the unit
    QTest::newRow("double") << "RadioButton2" << 2 << QString::fromUtf8("DGU 两玻一腔")
                            << "LabelThickG2"
                            << "LabelThickG3";
    QTest::newRow("triple") << "RadioButton3" << 3 << QString::fromUtf8("TGU 三玻两腔")
                            << "LabelThickG3"
                            << "LabelThickG4";
    // The last column is empty because four panes leave no further pane label to check as hidden.
    QTest::newRow("quadruple") << "RadioButton4" << 4 << QString::fromUtf8("QGU 四玻三腔")
                               << "LabelThickG4"
                               << "";
}

void StructurePageTest::okStoresPaneCount() {
    QFETCH(QString, choice);
    QFETCH(int, paneCount);
    QFETCH(QString, structure);
    QFETCH(QString, lastPane);
    QFETCH(QString, firstGone);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // A copy of the unit before the edit with one field changed, so the comparison also shows that
    // OK leaves thicknesses, coatings and gases alone.
    GlazingUnit expected = form.Engine.Unit;
    expected.PaneCount = paneCount;
    // This text has no line break, so the count at the end can reach 3 only if OK has recalculated
    // and copied four result lines.
    SetClipboardText("before");

    QVERIFY(Perform(form, {"PanelStructure", choice, "BitBtn1"}));
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QCOMPARE(Describe(form.Engine.Unit), Describe(expected));
    QCOMPARE(Caption(form, "LabelStructure"), structure);
    QVERIFY(Shown(form, lastPane));
    if (!firstGone.isEmpty()) QVERIFY(!Shown(form, firstGone));
    QCOMPARE(ClipboardText().count('\n'), 3);
}

void StructurePageTest::openingChecksStoredCount_data() {
    QTest::addColumn<int>("paneCount");
    QTest::addColumn<QStringList>("checked");
    // A single pane never comes from this page, but a unit of one still opens with its choice.
    QTest::newRow("1") << 1 << QStringList{"RadioButton1"};
    QTest::newRow("2") << 2 << QStringList{"RadioButton2"};
    QTest::newRow("4") << 4 << QStringList{"RadioButton4"};
    // A count the page has no choice for leaves the buttons as the page was last left.
    QTest::newRow("5") << 5 << QStringList{"RadioButton3"};
}

void StructurePageTest::openingChecksStoredCount() {
    QFETCH(int, paneCount);
    QFETCH(QStringList, checked);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // Leaves the page with RadioButton3 checked. Rows 1, 2 and 4 must move the check away from it,
    // and row 5 must find it still there.
    QVERIFY(Perform(form, {"PanelStructure", "RadioButton3", "BitBtn2"}));
    // Written straight into the unit, because the page cannot store 1 or 5 through its visible
    // choices.
    form.Engine.Unit.PaneCount = paneCount;

    QVERIFY(Perform(form, {"LabelStructure"}));
    QCOMPARE(form.CurrentPageName(), QString("Structure"));
    QCOMPARE(CheckedAmong(form, Names("RadioButton", 1, 4)), checked);
    // The choice for a single pane stays hidden even in the row where it is the checked one.
    QVERIFY(!Control(form, "RadioButton1")->isVisible());
}

// Gives the third pane and the second gas space their own thickness, coating and gas, then shrinks
// to two panes and grows back. The dropped values must survive in the unit while "Main" hides
// them.
void StructurePageTest::droppedPaneAndGasSpaceComeBack() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, {"PanelStructure", "RadioButton3", "BitBtn1"}));
    QVERIFY(Perform(form, {"LabelThickG3", "RadioButton12", "BitBtn3"}));
    QVERIFY(Perform(form, {"LabelE3", "RadioButton26", "RadioButton28", "CheckBox1", "BitBtn9"}));
    QVERIFY(Perform(form, {"LabelThickA2", "RadioButton17", "BitBtn5"}));
    QVERIFY(Perform(form, {"PanelA2", "RadioButton21", "BitBtn7"}));
    // The snapshots are taken after the last edit and before the unit shrinks; taken later, they
    // would record the state under test.
    const QString threePanes = Describe(form.Engine.Unit);
    const QString mainPage = DescribeMainPage(form);
    const QStringList results = ResultCaptions(form);

    QVERIFY(Perform(form, {"PanelStructure", "RadioButton2", "BitBtn1"}));
    // Shows that the pane and gas space really left the page; without this, a change to two panes
    // that did nothing would pass.
    QVERIFY(!Shown(form, "LabelThickG3"));
    QVERIFY(!Shown(form, "PanelA2"));
    QVERIFY(Perform(form, {"PanelStructure", "RadioButton3", "BitBtn1"}));

    QCOMPARE(Describe(form.Engine.Unit), threePanes);
    QCOMPARE(DescribeMainPage(form), mainPage);
    QCOMPARE(ResultCaptions(form), results);
    // The snapshots would also agree if the edits had never taken hold, so the captions are
    // checked against fixed values as well.
    QCOMPARE(Caption(form, "LabelThickG3"), QString("15.0mm"));
    QCOMPARE(Caption(form, "LabelE3"), QString("0.090"));
    QCOMPARE(Caption(form, "LabelThickA2"), QString("16.0mm"));
    QCOMPARE(Caption(form, "PanelA2"), QString("Ar 90%"));
}

QTEST_MAIN(StructurePageTest)
#include "structure_page_test.moc"
