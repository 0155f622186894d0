// Pages "ThicknessofGlass" and "ThicknessofGas": what opening shows for a stored thickness, and
// what OK stores for each choice and shows on "Main".
#include "page_test_support.h"

namespace {

// The thickness a row edits: GlassThickness or GapWidth, by array index.
double& Thickness(GlazingUnit& unit, const QString& field, int index) {
    // Returns a reference, so callers can assign through it. A name other than "GlassThickness"
    // selects GapWidth, and the index counts from 0: pane 3 is index 2.
    return field == "GlassThickness" ? unit.GlassThickness[index] : unit.GapWidth[index];
}

// A four-pane unit, so that every pane and gas space has its labels on "Main".
void ShowFourPanes(TMainForm& form) {
    // The labels follow the unit only after Recalculate, and a label must be visible before
    // ClickControl will click it.
    form.Engine.Unit.PaneCount = 4;
    form.Recalculate();
}

}  // namespace

// Both table-driven tests work on a four-pane unit, so a row may open any pane or gas space. One
// test runs from choice to stored value, the other from stored value to choice, and the last does
// both in turn.
class ThicknessPagesTest : public QObject {
    Q_OBJECT

private slots:
    void okStoresChoice_data();
    void okStoresChoice();
    void openingSelectsStoredThickness_data();
    void openingSelectsStoredThickness();
    void untouchedOtherStoresTheTypedValue();
};

// A row is a full visit to a page: the label that opens it, the choices made there and its OK
// button, then the field and index that must change, the exact value and the rounded caption.
void ThicknessPagesTest::okStoresChoice_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("caption");  // of the opener on "Main" afterwards

    QTest::newRow("pane 1, 3mm") << "LabelThickG1" << QStringList{"RadioButton5"} << "BitBtn3"
                                 << "GlassThickness" << 0 << 3.0 << "3.0mm";
    QTest::newRow("pane 2, 10mm") << "LabelThickG2" << QStringList{"RadioButton10"} << "BitBtn3"
                                  << "GlassThickness" << 1 << 10.0 << "10.0mm";
    QTest::newRow("pane 4, 15mm") << "LabelThickG4" << QStringList{"RadioButton12"} << "BitBtn3"
                                  << "GlassThickness" << 3 << 15.0 << "15.0mm";
    // The unit must hold 7.25 exactly, while the caption has one decimal and shows 7.3mm.
    QTest::newRow("pane 3, Other 7.25")
        << "LabelThickG3" << QStringList{"RadioButton13", "Edit1=7.25"} << "BitBtn3"
        << "GlassThickness" << 2 << 7.25 << "7.3mm";
    // Blanks around the number are ignored, so "  8.5 " is stored as 8.5.
    QTest::newRow("pane 1, Other with blanks")
        << "LabelThickG1" << QStringList{"RadioButton13", "Edit1=  8.5 "} << "BitBtn3"
        << "GlassThickness" << 0 << 8.5 << "8.5mm";
    // Exponent notation counts as a number: 1.2E1 is 12.
    QTest::newRow("pane 2, Other with exponent")
        << "LabelThickG2" << QStringList{"RadioButton13", "Edit1=1.2E1"} << "BitBtn3"
        << "GlassThickness" << 1 << 12.0 << "12.0mm";
    // The preset is chosen last, so the 9 typed under "Other" must not reach the unit.
    QTest::newRow("pane 2, Other then a preset")
        << "LabelThickG2" << QStringList{"RadioButton13", "Edit1=9", "RadioButton6"} << "BitBtn3"
        << "GlassThickness" << 1 << 4.0 << "4.0mm";
    QTest::newRow("gas space 1, 6mm") << "LabelThickA1" << QStringList{"RadioButton14"} << "BitBtn5"
                                      << "GapWidth" << 0 << 6.0 << "6.0mm";
    QTest::newRow("gas space 3, 16mm")
        << "LabelThickA3" << QStringList{"RadioButton17"} << "BitBtn5"
        << "GapWidth" << 2 << 16.0 << "16.0mm";
    QTest::newRow("gas space 2, Other 15.75")
        << "LabelThickA2" << QStringList{"RadioButton18", "Edit2=15.75"} << "BitBtn5"
        << "GapWidth" << 1 << 15.75 << "15.8mm";
    // A leading plus sign is accepted and does not change the value.
    QTest::newRow("gas space 1, Other +20")
        << "LabelThickA1" << QStringList{"RadioButton18", "Edit2=+20"} << "BitBtn5"
        << "GapWidth" << 0 << 20.0 << "20.0mm";
}

void ThicknessPagesTest::okStoresChoice() {
    QFETCH(QString, opener);
    QFETCH(QStringList, choice);
    QFETCH(QString, ok);
    QFETCH(QString, field);
    QFETCH(int, index);
    QFETCH(double, stored);
    QFETCH(QString, caption);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    ShowFourPanes(form);
    // Copied after ShowFourPanes, so the expected unit has four panes too and differs in one
    // thickness only.
    GlazingUnit expected = form.Engine.Unit;
    Thickness(expected, field, index) = stored;
    SetClipboardText("before");

    // The row for pane 3 becomes LabelThickG3, RadioButton13, Edit1=7.25, BitBtn3; the order
    // matters because the choices exist only on the opened page.
    QVERIFY(Perform(form, QStringList{opener} + choice + QStringList{ok}));
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    // Compares all digits of the whole unit, so a value rounded as in the caption, or stored at
    // another index, fails.
    QCOMPARE(Describe(form.Engine.Unit), Describe(expected));
    QCOMPARE(Caption(form, opener), caption);
    // Recalculated: the clipboard holds four values again.
    QCOMPARE(ClipboardText().count('\n'), 3);
}

// The columns "other" and "edit" name the page's "Other" button and its field. When "checked"
// equals "other", the field must be visible as soon as the page opens.
void ThicknessPagesTest::openingSelectsStoredThickness_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("editText");

    // The ranges cover the whole group, nine buttons for glass and five for gas, and the last in
    // each is "Other".
    const QStringList glass = Names("RadioButton", 5, 13);
    const QStringList gap = Names("RadioButton", 14, 18);
    // The field is filled even when a preset matches: 6 checks RadioButton8 and still puts "6"
    // into the hidden Edit1.
    QTest::newRow("glass 6") << "LabelThickG1"
                             << "GlassThickness" << 0 << 6.0 << glass << "RadioButton8"
                             << "RadioButton13"
                             << "Edit1"
                             << "6";
    QTest::newRow("glass 15") << "LabelThickG4"
                              << "GlassThickness" << 3 << 15.0 << glass << "RadioButton12"
                              << "RadioButton13"
                              << "Edit1"
                              << "15";
    QTest::newRow("glass 7") << "LabelThickG2"
                             << "GlassThickness" << 1 << 7.0 << glass << "RadioButton13"
                             << "RadioButton13"
                             << "Edit1"
                             << "7";
    // 5.9 is near the 6 mm preset but not equal to it, so it has to open as "Other".
    QTest::newRow("glass 5.9, no tolerance")
        << "LabelThickG3"
        << "GlassThickness" << 2 << 5.9 << glass << "RadioButton13"
        << "RadioButton13"
        << "Edit1"
        << "5.9";
    // The field must show both decimals, not the 3.3 that the caption on "Main" would give.
    QTest::newRow("glass 3.26") << "LabelThickG2"
                                << "GlassThickness" << 1 << 3.26 << glass << "RadioButton13"
                                << "RadioButton13"
                                << "Edit1"
                                << "3.26";
    QTest::newRow("gap 12") << "LabelThickA1"
                            << "GapWidth" << 0 << 12.0 << gap << "RadioButton16"
                            << "RadioButton18"
                            << "Edit2"
                            << "12";
    QTest::newRow("gap 9") << "LabelThickA3"
                           << "GapWidth" << 2 << 9.0 << gap << "RadioButton15"
                           << "RadioButton18"
                           << "Edit2"
                           << "9";
    QTest::newRow("gap 15.75") << "LabelThickA2"
                               << "GapWidth" << 1 << 15.75 << gap << "RadioButton18"
                               << "RadioButton18"
                               << "Edit2"
                               << "15.75";
}

void ThicknessPagesTest::openingSelectsStoredThickness() {
    QFETCH(QString, opener);
    QFETCH(QString, field);
    QFETCH(int, index);
    QFETCH(double, stored);
    QFETCH(QStringList, radios);
    QFETCH(QString, checked);
    QFETCH(QString, other);
    QFETCH(QString, edit);
    QFETCH(QString, editText);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // Stored before ShowFourPanes, so that its Recalculate takes in the new thickness as well.
    Thickness(form.Engine.Unit, field, index) = stored;
    ShowFourPanes(form);

    QVERIFY(Perform(form, {opener}));
    // Comparing with a list of one proves that the right button is checked and that no other in
    // the group is.
    QCOMPARE(CheckedAmong(form, radios), QStringList{checked});
    QCOMPARE(EditText(form, edit), editText);
    // For glass 6 RadioButton8 differs from RadioButton13, so the field is hidden; for glass 7
    // both are RadioButton13, so it is shown.
    QCOMPARE(Shown(form, edit), checked == other);
    // Choosing "Other" shows the stored thickness ready to be changed.
    QVERIFY(Perform(form, {other}));
    QVERIFY(Shown(form, edit));
    QCOMPARE(EditText(form, edit), editText);
}

void ThicknessPagesTest::untouchedOtherStoresTheTypedValue() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, {"LabelThickG1", "RadioButton13", "Edit1=3.26", "BitBtn3"}));
    // Exact writes 17 digits, enough to tell two different doubles apart, so the stored number
    // must be the very one typed.
    QCOMPARE(Exact(form.Engine.Unit.GlassThickness[0]), Exact(3.26));
    QCOMPARE(Caption(form, "LabelThickG1"), QString("3.3mm"));

    // The caption rounds; the page shows and stores the typed value itself.
    QVERIFY(Perform(form, {"LabelThickG1", "BitBtn3"}));
    // Had the page read its value back from the caption, this second OK would have changed 3.26 to
    // 3.3.
    QCOMPARE(Exact(form.Engine.Unit.GlassThickness[0]), Exact(3.26));
}

QTEST_MAIN(ThicknessPagesTest)
#include "thickness_pages_test.moc"
