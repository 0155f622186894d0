// Page "TypeofGas": air, argon or krypton at a fixed or typed percentage, what opening shows for a
// stored filling, and air keeping the last percentage.
#include "page_test_support.h"

namespace {

// Checked together with RadioButton19 to RadioButton24, so a comparison with a one-name list also
// fails if an argon and a krypton choice are both marked.
const QStringList kKryptonChoices = {"RadioButtonKr100", "RadioButtonKr90", "RadioButtonKr80",
                                     "RadioButtonKr70", "RadioButtonKrOther"};

}  // namespace

class GasTypePageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the _data slot of the same name and runs it once per row, so the
    // two must be renamed together.
    void okStoresFilling_data();
    void okStoresFilling();
    void openingSelectsStoredFilling_data();
    void openingSelectsStoredFilling();
    void airKeepsPercentage();
};

void GasTypePageTest::okStoresFilling_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<int>("gasType");
    // A percentage from 0 to 100, not a share of 1.
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Ar100%") << "PanelA1" << QStringList{"RadioButton20"} << 1 << 100.0 << "Ar 100%";
    QTest::newRow("Ar90%") << "PanelA1" << QStringList{"RadioButton21"} << 1 << 90.0 << "Ar 90%";
    QTest::newRow("Ar70%, gas space 3")
        << "PanelA3" << QStringList{"RadioButton23"} << 1 << 70.0 << "Ar 70%";
    // The unit must keep the typed 85.5 while the caption shows a whole number, 86.
    QTest::newRow("Ar typed 85.5")
        << "PanelA2" << QStringList{"RadioButton24", "Edit3=85.5"} << 1 << 85.5 << "Ar 86%";
    // The two ends of the range are accepted as typed; at 0 the gas type still stays 1 instead of
    // turning into air.
    QTest::newRow("Ar typed 0") << "PanelA1" << QStringList{"RadioButton24", "Edit3=0"} << 1 << 0.0
                                << "Ar 0%";
    QTest::newRow("Ar typed 100") << "PanelA1" << QStringList{"RadioButton24", "Edit3=100"} << 1
                                  << 100.0 << "Ar 100%";
    QTest::newRow("Kr100%") << "PanelA1" << QStringList{"RadioButtonKr100"} << 2 << 100.0
                            << "Kr 100%";
    QTest::newRow("Kr70%, gas space 2")
        << "PanelA2" << QStringList{"RadioButtonKr70"} << 2 << 70.0 << "Kr 70%";
    // The argon choice clicked first must leave no trace: type 2 with 95.5 is stored, not the 90
    // of RadioButton21.
    QTest::newRow("Kr typed 95.5 after Ar90%")
        << "PanelA1" << QStringList{"RadioButton21", "RadioButtonKrOther", "EditKr=95.5"} << 2
        << 95.5 << "Kr 96%";
    QTest::newRow("Ar80% after Kr typed")
        << "PanelA1" << QStringList{"RadioButtonKrOther", "EditKr=60", "RadioButton22"} << 1 << 80.0
        << "Ar 80%";
    // The 90 % clicked on the way is never confirmed with OK, so air is stored with 100.
    // airKeepsPercentage covers the case where 90 was confirmed first.
    QTest::newRow("Air") << "PanelA1" << QStringList{"RadioButton21", "RadioButton19"} << 0 << 100.0
                         << "Air";
}

void GasTypePageTest::okStoresFilling() {
    QFETCH(QString, opener);
    QFETCH(QStringList, choice);
    QFETCH(int, gasType);
    QFETCH(double, fraction);
    QFETCH(QString, caption);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // Four panes give three gaps, which the rows opening PanelA2 and PanelA3 need.
    form.Engine.Unit.PaneCount = 4;
    form.Recalculate();
    // The Tag counts gaps from 1 and the arrays from 0: a Tag of 3 gives index 2.
    const int gap = Control(form, opener)->property("Tag").toInt() - 1;
    // A copy taken before the page is used, with one gap changed, so the later comparison also
    // catches an edit that lands in another gap.
    GlazingUnit expected = form.Engine.Unit;
    expected.GasType[gap] = gasType;
    expected.GasFraction[gap] = fraction;
    // This marker has no line break, so the three counted at the end can only come from text
    // written after OK.
    SetClipboardText("before");

    QVERIFY(Perform(form, QStringList{opener} + choice + QStringList{"BitBtn7"}));
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QCOMPARE(Describe(form.Engine.Unit), Describe(expected));
    QCOMPARE(Caption(form, opener), caption);
    QCOMPARE(ClipboardText().count('\n'), 3);
}

void GasTypePageTest::openingSelectsStoredFilling_data() {
    QTest::addColumn<int>("gasType");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("editText");

    QTest::newRow("air") << 0 << 100.0 << "RadioButton19"
                         << "100";
    // The gas type alone selects the air button; the stored 90 still has to reach the edit fields.
    QTest::newRow("air after argon 90") << 0 << 90.0 << "RadioButton19"
                                        << "90";
    QTest::newRow("argon 100") << 1 << 100.0 << "RadioButton20"
                               << "100";
    QTest::newRow("argon 80") << 1 << 80.0 << "RadioButton22"
                              << "80";
    // 85 matches no preset, so the typed choice is selected.
    QTest::newRow("argon 85") << 1 << 85.0 << "RadioButton24"
                              << "85";
    // Close to the 90 preset but not equal: it must open as a typed value and keep both decimals.
    QTest::newRow("argon 89.99") << 1 << 89.99 << "RadioButton24"
                                 << "89.99";
    QTest::newRow("krypton 70") << 2 << 70.0 << "RadioButtonKr70"
                                << "70";
    QTest::newRow("krypton 100") << 2 << 100.0 << "RadioButtonKr100"
                                 << "100";
    QTest::newRow("krypton 85") << 2 << 85.0 << "RadioButtonKrOther"
                                << "85";
    // Kinds the page cannot choose still open as an argon share.
    QTest::newRow("xenon 70") << 3 << 70.0 << "RadioButton23"
                              << "70";
}

void GasTypePageTest::openingSelectsStoredFilling() {
    QFETCH(int, gasType);
    QFETCH(double, fraction);
    QFETCH(QString, checked);
    QFETCH(QString, editText);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // Written straight into the unit without a recalculation, so the page has to read these values
    // when it opens.
    form.Engine.Unit.GasType[0] = gasType;
    form.Engine.Unit.GasFraction[0] = fraction;

    QVERIFY(Perform(form, {"PanelA1"}));
    QCOMPARE(form.CurrentPageName(), QString("TypeofGas"));
    QCOMPARE(CheckedAmong(form, Names("RadioButton", 19, 24) + kKryptonChoices),
             QStringList{checked});
    // Both fields are filled whatever the gas, even while hidden, so switching to a typed choice
    // starts from the stored percentage.
    QCOMPARE(EditText(form, "Edit3"), editText);
    QCOMPARE(EditText(form, "EditKr"), editText);
    const bool argonTyped = checked == "RadioButton24";
    QCOMPARE(Shown(form, "Edit3"), argonTyped);
    QCOMPARE(Shown(form, "Label2"), argonTyped);
    const bool kryptonTyped = checked == "RadioButtonKrOther";
    QCOMPARE(Shown(form, "EditKr"), kryptonTyped);
    QCOMPARE(Shown(form, "LabelKrPercent"), kryptonTyped);
}

void GasTypePageTest::airKeepsPercentage() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // Two separate visits, each ended with OK: the first stores 90, the second changes only the
    // gas.
    QVERIFY(Perform(form, {"PanelA1", "RadioButton21", "BitBtn7"}));
    QVERIFY(Perform(form, {"PanelA1", "RadioButton19", "BitBtn7"}));
    QCOMPARE(form.Engine.Unit.GasType[0], Air);
    QCOMPARE(Exact(form.Engine.Unit.GasFraction[0]), Exact(90.0));
    QCOMPARE(Caption(form, "PanelA1"), QString("Air"));

    // The page stays open after this step; the OK further down confirms the offered 90 without
    // typing, which turns air back into argon at 90 %.
    QVERIFY(Perform(form, {"PanelA1", "RadioButton24"}));
    QVERIFY(Shown(form, "Edit3"));
    QVERIFY(Shown(form, "Label2"));
    QCOMPARE(EditText(form, "Edit3"), QString("90"));
    QVERIFY(Perform(form, {"BitBtn7"}));
    QCOMPARE(Caption(form, "PanelA1"), QString("Ar 90%"));

    // Air after krypton offers the krypton share back too.
    QVERIFY(Perform(form, {"PanelA1", "RadioButtonKr80", "BitBtn7"}));
    QVERIFY(Perform(form, {"PanelA1", "RadioButton19", "BitBtn7"}));
    QVERIFY(Perform(form, {"PanelA1", "RadioButtonKrOther"}));
    QVERIFY(Shown(form, "EditKr"));
    // Only the field of the chosen gas may show, though both hold the percentage.
    QVERIFY(!Shown(form, "Edit3"));
    QCOMPARE(EditText(form, "EditKr"), QString("80"));
    QVERIFY(Perform(form, {"BitBtn7"}));
    QCOMPARE(form.Engine.Unit.GasType[0], Krypton);
    QCOMPARE(Caption(form, "PanelA1"), QString("Kr 80%"));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(GasTypePageTest)
#include "gas_type_page_test.moc"
