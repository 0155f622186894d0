// What all five edit pages share: Cancel and reopening show the stored unit, a typed preset
// value selects its preset next time, and a typed text that is refused (not a number, or a
// value the calculation cannot use) shows the error box and changes nothing.
#include "page_test_support.h"
#include "text/checks/field_refusal.h"

namespace {

// Stands for "the calculation did not run": Recalculate always rewrites labels and clipboard.
const QString kNotRecalculated = "not recalculated";

}  // namespace

// Qt Test runs the private slots in the order declared here and pairs a test with its rows by
// name: `x_data` runs once, then `x` once per row. A renamed test needs its `_data` slot renamed
// too, or QFETCH finds no columns. Each test builds its own form, per row where it has rows, so a
// value stored in one row cannot reach the next; the clipboard is shared, which is why tests that
// check it set or read it first.
class EditPagesTest : public QObject {
    Q_OBJECT

private slots:
    void editFieldsHaveAccessibleNames();
    void reopeningShowsStoredChoice_data();
    void reopeningShowsStoredChoice();
    void typedPresetValueSelectsPreset_data();
    void typedPresetValueSelectsPreset();
    void refusedTextChangesNothing_data();
    void refusedTextChangesNothing();
    void correctedTextIsStored();
    void conversionMessageNamesTheSeparator_data();
    void conversionMessageNamesTheSeparator();
    void untouchedOtherStoresTheSameValue_data();
    void untouchedOtherStoresTheSameValue();
    void decimalSeparatorFollowsLocale_data();
    void decimalSeparatorFollowsLocale();
    void enterPressesFocusedButtonElseOk_data();
    void enterPressesFocusedButtonElseOk();
};

// Rows stream their values in the order of the columns, and the types must match: a bare literal
// becomes a QString, while a list has to be spelled out as a QStringList even for one name.
void EditPagesTest::reopeningShowsStoredChoice_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("abandoned");  // choices made, then left with Cancel
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<QStringList>("checked");  // after reopening
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("editText");

    // This page has no edit field to compare, so `edit` is empty and the test skips that check.
    QTest::newRow("Structure") << "PanelStructure" << QStringList{"RadioButton4"} << "BitBtn2"
                               << Names("RadioButton", 1, 4) << QStringList{"RadioButton2"} << ""
                               << "";
    // The abandoned choice is another preset, with nothing typed; the stored 6 mm and its button
    // must come back.
    QTest::newRow("ThicknessofGlass preset")
        << "LabelThickG2" << QStringList{"RadioButton12"} << "BitBtn4"
        << Names("RadioButton", 5, 13) << QStringList{"RadioButton8"} << "Edit1"
        << "6";
    // Here both the "Other" button and the typed 9 are abandoned, so a page that restored the
    // button but kept the text would fail on "6".
    QTest::newRow("ThicknessofGlass typed")
        << "LabelThickG1" << QStringList{"RadioButton13", "Edit1=9"} << "BitBtn4"
        << Names("RadioButton", 5, 13) << QStringList{"RadioButton8"} << "Edit1"
        << "6";
    QTest::newRow("ThicknessofGas typed")
        << "LabelThickA1" << QStringList{"RadioButton18", "Edit2=20"} << "BitBtn6"
        << Names("RadioButton", 14, 18) << QStringList{"RadioButton16"} << "Edit2"
        << "12";
    // The stored gas is air, yet Edit3 is expected to read 100: the abandoned 85 must not stay in
    // the field behind the restored button.
    QTest::newRow("TypeofGas") << "PanelA1" << QStringList{"RadioButton24", "Edit3=85"} << "BitBtn8"
                               << Names("RadioButton", 19, 24) << QStringList{"RadioButton19"}
                               << "Edit3"
                               << "100";
    // Two independent choices are checked at once on this page, hence two expected names.
    // CheckBox1 is among the names looked at but not among those expected, so a tick left over
    // from the abandoned attempt fails the row.
    QTest::newRow("Emissivity coated pane")
        << "LabelE1" << QStringList{"RadioButton31", "Edit4=0.5", "CheckBox1"} << "BitBtn10"
        << (Names("RadioButton", 25, 31) << "CheckBox1")
        << QStringList{"RadioButton26", "RadioButton29"} << "Edit4"
        << "0.04";
    // For a clear pane just the first choice, RadioButton25 or RadioButton26, is compared. The
    // abandoned preset shows up through Edit4 instead, which must read 0.837 again.
    QTest::newRow("Emissivity clear pane")
        << "LabelE2" << QStringList{"RadioButton26", "RadioButton27"} << "BitBtn10"
        << Names("RadioButton", 25, 26) << QStringList{"RadioButton25"} << "Edit4"
        << "0.837";
}

// Checks two things in turn: that Cancel leaves the unit, the main page and the clipboard as they
// were, and that reopening fills the page from the stored unit instead of from what was last
// clicked there.
void EditPagesTest::reopeningShowsStoredChoice() {
    QFETCH(QString, opener);
    QFETCH(QStringList, abandoned);
    QFETCH(QString, cancel);
    QFETCH(QStringList, radios);
    QFETCH(QStringList, checked);
    QFETCH(QString, edit);
    QFETCH(QString, editText);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    const QString unit = Describe(form.Engine.Unit);
    const QString mainPage = DescribeMainPage(form);
    // Set after the form is up and before the first action, so that nothing done while building
    // the form can replace the marker and be mistaken for a recalculation by Cancel.
    SetClipboardText(kNotRecalculated);

    // The whole visit is one sequence, for example LabelThickG1, RadioButton13, Edit1=9, BitBtn4.
    QVERIFY(Perform(form, QStringList{opener} + abandoned + QStringList{cancel}));
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QCOMPARE(Describe(form.Engine.Unit), unit);
    QCOMPARE(DescribeMainPage(form), mainPage);
    QCOMPARE(ClipboardText(), kNotRecalculated);

    // The same form is used again on purpose: a new one would show the stored choice even if the
    // page had kept the abandoned state.
    QVERIFY(Perform(form, {opener}));
    // Comparing lists compares their order as well, so a row names its expected buttons in the
    // order of `radios`.
    QCOMPARE(CheckedAmong(form, radios), checked);
    if (!edit.isEmpty()) QCOMPARE(EditText(form, edit), editText);
}

// Each row types a value through the "Other" button and names the preset that must be checked on
// reopening. The spellings differ from the plain number on purpose, because the match has to be
// made on the value and not on the text.
void EditPagesTest::typedPresetValueSelectsPreset_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("typing");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("edit");

    QTest::newRow("glass 6") << "LabelThickG1" << QStringList{"RadioButton13", "Edit1=6"}
                             << "BitBtn3"
                             << "RadioButton8"
                             << "Edit1";
    // The blanks around 15 must neither cause a refusal nor hide the match with the 15 mm preset.
    QTest::newRow("glass 15 with blanks")
        << "LabelThickG2" << QStringList{"RadioButton13", "Edit1= 15 "} << "BitBtn3"
        << "RadioButton12"
        << "Edit1";
    QTest::newRow("gas space 16") << "LabelThickA1" << QStringList{"RadioButton18", "Edit2=16"}
                                  << "BitBtn5"
                                  << "RadioButton17"
                                  << "Edit2";
    // "90.0" has to find the same preset as 90 would.
    QTest::newRow("argon 90") << "PanelA1" << QStringList{"RadioButton24", "Edit3=90.0"}
                              << "BitBtn7"
                              << "RadioButton21"
                              << "Edit3";
    // The pane starts out clear, so RadioButton26 comes first to make it coated, and the
    // emissivity choice follows.
    QTest::newRow("emissivity 0.04 on clear pane")
        << "LabelE2" << QStringList{"RadioButton26", "RadioButton31", "Edit4=0.04"} << "BitBtn9"
        << "RadioButton29"
        << "Edit4";
    // A number without its leading zero is accepted: ".16" is 0.16.
    QTest::newRow("emissivity 0.16")
        << "LabelE1" << QStringList{"RadioButton31", "Edit4=.16"} << "BitBtn9"
        << "RadioButton27"
        << "Edit4";
}

void EditPagesTest::typedPresetValueSelectsPreset() {
    QFETCH(QString, opener);
    QFETCH(QStringList, typing);
    QFETCH(QString, ok);
    QFETCH(QString, preset);
    QFETCH(QString, edit);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;

    // The opener stands at both ends: the first opens the page for typing, the last reopens it
    // after OK has stored the value.
    QVERIFY(Perform(form, QStringList{opener} + typing + QStringList{ok, opener}));
    QVERIFY(IsChecked(form, preset));
    // With a preset checked the edit field is hidden, so this fails if the page came back in its
    // "Other" state.
    QVERIFY(!Shown(form, edit));
}

// The last entry of `actions` must be the "field=text" one, because the test takes the field's
// name and the refused text from it. Steps such as ticking CheckBox1 therefore go before it.
void EditPagesTest::refusedTextChangesNothing_data() {
    QTest::addColumn<QStringList>("before");   // done and stored before the refused attempt
    QTest::addColumn<QStringList>("actions");  // up to the refused OK
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("message");

    // The command line's texts for the same value: which pane, gas space or surface, the
    // quantity and its range (their wording is pinned in the core's tests).
    const auto notANumber = [](UnitField field, int index, const QString& text,
                               int gas = kNoGasNamed) {
        // `index` counts from 0 where the message counts from 1: index 1 gives "pane 2", and gas
        // space 3 is index 2. The "." is the decimal separator of the locale these rows run in.
        return QString::fromStdString(NotANumberText({field, index, gas}, text.toStdString(), "."));
    };
    // Takes the number and not the typed text, since a range message quotes the value that was
    // read: "0.0" and "0" both lead to "got 0".
    const auto outOfRange = [](UnitField field, int index, double value, int gas = kNoGasNamed) {
        return QString::fromStdString(OutOfRangeText({field, index, gas}, value, "."));
    };
    const auto glass = UnitField::GlassThickness;
    const auto gap = UnitField::GapWidth;
    const auto gas = UnitField::GasFraction;
    const auto emissivity = UnitField::Emissivity;
    // The lists from here on lead up to the typed text; a row appends its "field=text" and any
    // tick in between.
    const QStringList glassOther = {"LabelThickG2", "RadioButton13"};
    const QStringList gapOther = {"LabelThickA1", "RadioButton18"};
    const QStringList argonTyped = {"PanelA1", "RadioButton24"};
    const QStringList kryptonTyped = {"PanelA3", "RadioButtonKrOther"};
    const QStringList coatingTyped = {"LabelE1", "RadioButton31"};
    // Ends with OK, so the structure is stored. Gas space 3 needs four panes, so rows that open
    // LabelThickA3 or PanelA3 put this list in `before`.
    const QStringList fourPanes = {"PanelStructure", "RadioButton4", "BitBtn1"};

    // Written out in full, unlike most rows, so that the layout is checked independently of the
    // functions that build the other messages: English first, then the Chinese text in
    // parentheses.
    QTest::newRow("glass letters")
        << QStringList{} << (glassOther + QStringList{"Edit1=abc"}) << "BitBtn3"
        << "pane 2: 'abc' is not a thickness in mm; thickness must be "
           "above 0 mm (" +
               QString::fromUtf8(
                   "第 2 片玻璃：'abc' 不是以 mm 为单位的"
                   "厚度；玻璃厚度必须大于 0 mm)");
    // An empty field counts as text that is not a number, not as zero; the message quotes ''.
    QTest::newRow("glass empty") << QStringList{} << (glassOther + QStringList{"Edit1="})
                                 << "BitBtn3" << notANumber(glass, 1, "");
    QTest::newRow("glass with unit") << QStringList{} << (glassOther + QStringList{"Edit1=8mm"})
                                     << "BitBtn3" << notANumber(glass, 1, "8mm");
    // The text holds a comma while the locale uses a full stop, so both language parts gain a hint
    // naming the separator. "abc" above gets none.
    QTest::newRow("glass comma on a full-stop locale")
        << QStringList{} << (glassOther + QStringList{"Edit1=8,5"}) << "BitBtn3"
        << "pane 2: '8,5' is not a thickness in mm; thickness must be above 0 mm; the regional "
           "settings use \".\" as the decimal separator (" +
               QString::fromUtf8(
                   "第 2 片玻璃：'8,5' 不是以 mm 为单位的厚度；玻璃厚度必须大于 0 "
                   "mm；区域设置的小数分隔符为 \".\")");
    // These must be refused as not being numbers, not as out of range. 1e999 and 1e400 exceed the
    // largest double, about 1.8e308; "inf" and "0x10" are forms that some number parsers accept.
    // The last text is given as UTF-8 bytes, so each goes through fromUtf8.
    for (const char* typed : {"1e999", "1e400", "inf", "0x10", "6.04.1", "\xEF\xBC\x96"}) {
        QTest::newRow(qPrintable(QString("glass ") + QString::fromUtf8(typed)))
            << QStringList{} << (glassOther + QStringList{"Edit1=" + QString::fromUtf8(typed)})
            << "BitBtn3" << notANumber(glass, 1, QString::fromUtf8(typed));
    }
    // A long text keeps its start and end in the message, and the closing quote shows.
    const QString longText = "1234567890abcdefghij" + QString(30, 'x') + "klmnopqrst0987654321";
    // The text has 70 characters: 20 distinctive ones at each end and 30 times "x" between them,
    // so a shortened middle is easy to tell from a lost end.
    QTest::newRow("glass long text")
        << QStringList{} << (glassOther + QStringList{"Edit1=" + longText}) << "BitBtn3"
        << notANumber(glass, 1, longText);
    // A minus and 45 nines still make a valid double. Doubles near 1e45 lie about 1e29 apart, so
    // the value read is the same double as -1e45 and the message can be built from that.
    QTest::newRow("gap long number")
        << QStringList{} << (gapOther + QStringList{"Edit2=-" + QString(45, '9')}) << "BitBtn5"
        << outOfRange(gap, 0, -1e45);
    // Zero is a proper number but the limit is "above 0", so this takes the range message instead
    // of the conversion one.
    QTest::newRow("glass zero") << QStringList{} << (glassOther + QStringList{"Edit1=0"})
                                << "BitBtn3"
                                << "pane 2: thickness must be above 0 mm, got 0 mm (" +
                                       QString::fromUtf8(
                                           "第 2 片玻璃：玻璃厚度必须大于 0 mm，"
                                           "输入为 0 mm)");
    QTest::newRow("glass negative") << QStringList{} << (glassOther + QStringList{"Edit1=-4"})
                                    << "BitBtn3" << outOfRange(glass, 1, -4);
    QTest::newRow("gap letters") << QStringList{} << (gapOther + QStringList{"Edit2=abc"})
                                 << "BitBtn5" << notANumber(gap, 0, "abc");
    QTest::newRow("gap zero") << QStringList{} << (gapOther + QStringList{"Edit2=0.0"}) << "BitBtn5"
                              << outOfRange(gap, 0, 0.0);
    QTest::newRow("gap 3 negative")
        << fourPanes << QStringList{"LabelThickA3", "RadioButton18", "Edit2=-12"} << "BitBtn5"
        << outOfRange(gap, 2, -12);
    // The gas space holds air: a refused percentage must not leave it argon behind an "Air" bar.
    QTest::newRow("argon letters on air")
        << QStringList{} << (argonTyped + QStringList{"Edit3=abc"}) << "BitBtn7"
        << notANumber(gas, 0, "abc", Argon);
    // Just above the upper limit, and with air stored: the gas must not have been switched to
    // argon by the time the percentage is refused.
    QTest::newRow("argon above 100 on air")
        << QStringList{} << (argonTyped + QStringList{"Edit3=100.5"}) << "BitBtn7"
        << outOfRange(gas, 0, 100.5, Argon);
    // A preset of the gas page is stored first, so here the refusal has to preserve that filling
    // instead of the initial air.
    QTest::newRow("argon below 0") << QStringList{"PanelA1", "RadioButton22", "BitBtn7"}
                                   << QStringList{"PanelA1", "RadioButton24", "Edit3=-1"}
                                   << "BitBtn7" << outOfRange(gas, 0, -1, Argon);
    // Krypton has its own "Other" button and edit field on the gas page, so these two rows cover a
    // second reading path.
    QTest::newRow("krypton above 100, gas space 3")
        << fourPanes << (kryptonTyped + QStringList{"EditKr=101"}) << "BitBtn7"
        << outOfRange(gas, 2, 101, Krypton);
    QTest::newRow("krypton empty, gas space 3")
        << fourPanes << (kryptonTyped + QStringList{"EditKr="}) << "BitBtn7"
        << notANumber(gas, 2, "", Krypton);
    // The coating lies outdoors; OK without Flip would clear that surface before reading.
    const QStringList coatingOutdoors = {"LabelE1", "CheckBox1", "BitBtn9"};
    // CheckBox1 moves the coating to the pane's other surface, and "-CheckBox1" takes the tick off
    // again. Without it LabelE1 means surface 2, index 1; with it, surface 1, index 0. The stored
    // coating is on surface 1 and the refused one aims at surface 2, so a half-done move would
    // alter the unit.
    QTest::newRow("emissivity letters, coating moving indoors")
        << coatingOutdoors << (coatingTyped + QStringList{"-CheckBox1", "Edit4=abc"}) << "BitBtn9"
        << notANumber(emissivity, 1, "abc");
    QTest::newRow("emissivity zero, coating moving indoors")
        << coatingOutdoors << (coatingTyped + QStringList{"-CheckBox1", "Edit4=0"}) << "BitBtn9"
        << outOfRange(emissivity, 1, 0);
    QTest::newRow("emissivity above 1")
        << QStringList{} << (coatingTyped + QStringList{"Edit4=1.01"}) << "BitBtn9"
        << "surface 2: emissivity must be above 0 and at most 1, got 1.01 (" +
               QString::fromUtf8("第 2 面：校正辐射率必须大于 0 且不大于 1，输入为 1.01)");
    // With the tick set, the refused value belongs to surface 1, so the index is 0 and not 1 as in
    // the row above.
    QTest::newRow("emissivity negative, flipped")
        << QStringList{} << (coatingTyped + QStringList{"CheckBox1", "Edit4=-0.04"}) << "BitBtn9"
        << outOfRange(emissivity, 0, -0.04);
    // Pane 2 has surfaces 3 and 4; without the tick its coating goes on surface 4, index 3.
    QTest::newRow("emissivity on a clear pane")
        << QStringList{} << QStringList{"LabelE2", "RadioButton26", "RadioButton31", "Edit4=2"}
        << "BitBtn9" << outOfRange(emissivity, 3, 2);
}

// Takes a snapshot of the stored state, attempts the refused OK, then checks the error box, the
// page that is still open and the state against the snapshot.
void EditPagesTest::refusedTextChangesNothing() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, actions);
    QFETCH(QString, ok);
    QFETCH(QString, message);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // Runs before the snapshot, so "changes nothing" is measured against what `before` stored.
    QVERIFY(Perform(form, before));
    const QString unit = Describe(form.Engine.Unit);
    const QString mainPage = DescribeMainPage(form);
    // Must come after `before`: the OK in those steps recalculates and would overwrite the marker.
    SetClipboardText(kNotRecalculated);
    QVERIFY(Perform(form, actions));
    const QString page = form.CurrentPageName();
    // Splits at the first "=": "Edit1=8,5" gives the field "Edit1" and the text "8,5", and
    // "Edit1=" gives an empty text.
    const QString edit = actions.last().section('=', 0, 0);
    const QString typed = actions.last().section('=', 1);

    const ErrorBoxSeen box = Press(form, ok);
    QVERIFY(box.shown);
    QCOMPARE(box.title, QString("Tavrilo"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, message);
    QCOMPARE(form.CurrentPageName(), page);
    // The refused text stays in the field as typed, so the user can correct it; a long one stays
    // whole there even though the message shortens it.
    QCOMPARE(EditText(form, edit), typed);
    QVERIFY(Shown(form, edit));
    // A value written before the check refused it would show here, even if the main page had not
    // been redrawn.
    QCOMPARE(Describe(form.Engine.Unit), unit);
    QCOMPARE(DescribeMainPage(form), mainPage);
    QCOMPARE(ClipboardText(), kNotRecalculated);
}

// Checks that a refusal leaves the page usable: the corrected text goes through on the same visit.
void EditPagesTest::correctedTextIsStored() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, {"LabelThickG2", "RadioButton13", "Edit1=8.5mm"}));
    QVERIFY(Press(form, "BitBtn3").shown);
    QCOMPARE(form.CurrentPageName(), QString("ThicknessofGlass"));

    // No opener here, since the page is still open after the refusal.
    QVERIFY(Perform(form, {"Edit1=8.5", "BitBtn3"}));
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    // QCOMPARE of two plain doubles accepts a tiny relative difference, so both sides go through
    // Exact. Index 1 is pane 2, the one LabelThickG2 opens.
    QCOMPARE(Exact(form.Engine.Unit.GlassThickness[1]), Exact(8.5));
    QCOMPARE(Caption(form, "LabelThickG2"), QString("8.5mm"));
    // The marker text has no line break, so three of them show that a result text was written.
    QVERIFY(ClipboardText().count('\n') == 3);
}

// The conversion message in both locales: the English part, then, when the text holds the other
// decimal separator, the one the regional settings use, and the same in Chinese.
void EditPagesTest::conversionMessageNamesTheSeparator_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");  // the separator named, empty for none
    QTest::newRow("C, letters") << "C"
                                << "abc"
                                << "";
    QTest::newRow("C, comma") << "C"
                              << "8,5"
                              << ".";
    // The hint depends on the other separator being in the text, not on whether swapping it would
    // make the text a number: "8.5 mm" would be refused as well.
    QTest::newRow("C, comma and a unit") << "C"
                                         << "8,5 mm"
                                         << ".";
    QTest::newRow("de_DE, letters") << "de_DE.UTF-8"
                                    << "abc"
                                    << "";
    QTest::newRow("de_DE, full stop") << "de_DE.UTF-8"
                                      << "8.5"
                                      << ",";
    // In this locale the comma is the right separator and the unit alone is at fault, so no hint
    // is expected.
    QTest::newRow("de_DE, comma and a unit") << "de_DE.UTF-8"
                                             << "8,5mm"
                                             << "";
}

// Builds the expected message from literals instead of calling NotANumberText, so a change of
// wording or punctuation there is noticed here.
void EditPagesTest::conversionMessageNamesTheSeparator() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    ShownForm shown(LocaleNamed(locale));
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, {"LabelThickG2", "RadioButton13", "Edit1=" + typed}));
    const ErrorBoxSeen box = Press(form, "BitBtn3");
    QVERIFY(box.shown);
    const QString quoted = "'" + typed + "'";
    const QString english =
        "pane 2: " + quoted + " is not a thickness in mm; thickness must be above 0 mm";
    const QString chinese = QString::fromUtf8("第 2 片玻璃：") + quoted +
                            QString::fromUtf8(" 不是以 mm 为单位的厚度；玻璃厚度必须大于 0 mm");
    // The hint appears in both languages, before the opening parenthesis in English and before the
    // closing one in Chinese. For "8.5" under de_DE both name ",".
    if (hint.isEmpty()) {
        QCOMPARE(box.text, english + " (" + chinese + ")");
    } else {
        QCOMPARE(box.text, english + "; the regional settings use \"" + hint +
                               "\" as the decimal separator (" + chinese +
                               QString::fromUtf8("；区域设置的小数分隔符为 \"") + hint + "\")");
    }
    QCOMPARE(form.CurrentPageName(), QString("ThicknessofGlass"));
}

// Reopening a page whose "Other" holds a typed value shows that value exactly, in the locale's
// decimals, so that OK on the untouched page changes neither the unit nor the clipboard.
void EditPagesTest::untouchedOtherStoresTheSameValue_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("open");  // the opener and the "Other" choice
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("typed");  // with a full stop; the row's locale replaces it
    QTest::addColumn<QString>("shown");  // as the field shows it on reopening, likewise

    const QStringList glass1 = {"LabelThickG1", "RadioButton13"};
    const QStringList glass2 = {"LabelThickG2", "RadioButton13"};
    const QStringList gap = {"LabelThickA1", "RadioButton18"};
    const QStringList argon = {"PanelA1", "RadioButton24"};
    const QStringList coated = {"LabelE1", "RadioButton31"};
    // The exception among these lists: the second entry makes the clear pane coated and the
    // "Other" button comes third, which the test has to allow for when it looks for the checked
    // button.
    const QStringList clear = {"LabelE2", "RadioButton26", "RadioButton31", "CheckBox1"};
    for (const QString locale : {"C", "de_DE.UTF-8"}) {
        // Starts a row with its locale already streamed, so the values after `row(...)` begin at
        // the second column, `open`. The locale in the row's name keeps the two passes of the loop
        // apart.
        const auto row = [&locale](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(locale + ", " + name)) << locale;
        };
        // A field refilled with one decimal would read 6.0, and OK on the untouched page would
        // then store 6 mm in place of 6.04.
        row("glass 6.04") << glass1 << "Edit1"
                          << "BitBtn3"
                          << "6.04"
                          << "6.04";
        row("glass 3.26") << glass2 << "Edit1"
                          << "BitBtn3"
                          << "3.26"
                          << "3.26";
        // The field shows the value, not the keystrokes: "007.250" comes back as "7.25".
        row("glass typed with zeros") << glass2 << "Edit1"
                                      << "BitBtn3"
                                      << "007.250"
                                      << "7.25";
        // 24 characters typed come back as the five of "1e-22". OK must then read the exponent
        // form back to the same value.
        row("glass beyond twenty characters") << glass2 << "Edit1"
                                              << "BitBtn3"
                                              << "0.0000000000000000000001"
                                              << "1e-22";
        row("gas space 6.04") << gap << "Edit2"
                              << "BitBtn5"
                              << "6.04"
                              << "6.04";
        row("gas space 14.99") << gap << "Edit2"
                               << "BitBtn5"
                               << "14.99"
                               << "14.99";
        row("argon 85.55") << argon << "Edit3"
                           << "BitBtn7"
                           << "85.55"
                           << "85.55";
        row("argon 33.333") << argon << "Edit3"
                            << "BitBtn7"
                            << "33.333"
                            << "33.333";
        row("emissivity 0.0004") << coated << "Edit4"
                                 << "BitBtn9"
                                 << "0.0004"
                                 << "0.0004";
        row("emissivity 0.0375, flipped, clear pane") << clear << "Edit4"
                                                      << "BitBtn9"
                                                      << "0.0375"
                                                      << "0.0375";
    }
}

// Stores a typed value, reopens the page, presses OK without touching anything and expects the
// same unit and clipboard text as after the first OK.
void EditPagesTest::untouchedOtherStoresTheSameValue() {
    QFETCH(QString, locale);
    QFETCH(QStringList, open);
    QFETCH(QString, edit);
    QFETCH(QString, ok);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const QLocale regional = LocaleNamed(locale);
    const QString point = regional.decimalPoint();
    ShownForm window(regional);
    QVERIFY(window.exposed);
    TMainForm& form = window.form;
    // Under de_DE "6.04" becomes "6,04", so the steps for the first pane are LabelThickG1,
    // RadioButton13, Edit1=6,04, BitBtn3.
    QVERIFY(Perform(form, open + QStringList{edit + "=" + QString(typed).replace(".", point), ok}));
    const QString unit = Describe(form.Engine.Unit);
    const QString clipboard = ClipboardText();

    QVERIFY(Perform(form, {open.first()}));
    // The second entry of `open` is the "Other" button except for the clear pane, where it is
    // RadioButton26 and the button to find is RadioButton31.
    QVERIFY(IsChecked(form, open[1] == "RadioButton26" ? "RadioButton31" : open[1]));
    QVERIFY(Shown(form, edit));
    QCOMPARE(EditText(form, edit), QString(shown).replace(".", point));
    // Without the marker the comparison below would pass even if the second OK recalculated
    // nothing, because the first result would still be on the clipboard.
    SetClipboardText(kNotRecalculated);
    QVERIFY(Perform(form, {ok}));
    QCOMPARE(Describe(form.Engine.Unit), unit);
    QCOMPARE(ClipboardText(), clipboard);
}

// Tries both separators in both locales: the locale's own is accepted, the other refused and not
// quietly read as a different number.
void EditPagesTest::decimalSeparatorFollowsLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // Built from language and country, so these rows do not depend on looking up a locale by name.
    const QLocale comma(QLocale::German, QLocale::Germany);
    QTest::newRow("full stop, 8.5") << QLocale::c() << "."
                                    << "8.5" << true;
    QTest::newRow("full stop, 8,5") << QLocale::c() << "."
                                    << "8,5" << false;
    QTest::newRow("comma, 8,5") << comma << ","
                                << "8,5" << true;
    QTest::newRow("comma, 8.5") << comma << ","
                                << "8.5" << false;
}

void EditPagesTest::decimalSeparatorFollowsLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // A locale without the expected separator would prove nothing: fail rather than skip.
    QCOMPARE(locale.decimalPoint(), separator);
    ShownForm shown(locale);
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;

    QVERIFY(Perform(form, {"LabelThickA1", "RadioButton18"}));
    // The starting width is whole and shows without a separator, so the expected text is the same
    // in both locales.
    QCOMPARE(EditText(form, "Edit2"), QString("12"));
    QVERIFY(Perform(form, {"Edit2=" + typed}));
    const ErrorBoxSeen box = Press(form, "BitBtn5");
    QCOMPARE(box.shown, !accepted);
    // A refused text leaves the starting width of 12 mm; both accepted spellings mean 8.5.
    QCOMPARE(Exact(form.Engine.Unit.GapWidth[0]), Exact(accepted ? 8.5 : 12.0));
    // The caption uses the locale's separator in either case: under the German locale "8,5mm" when
    // accepted and "12,0mm" when refused.
    QCOMPARE(Caption(form, "LabelThickA1"),
             (accepted ? "8" : "12") + separator + (accepted ? "5mm" : "0mm"));
}

// The last control in `focus` is the one that receives Enter; those before it have merely had the
// focus. 8.5 means that OK was pressed, 6.0, the starting thickness, that Cancel was.
void EditPagesTest::enterPressesFocusedButtonElseOk_data() {
    QTest::addColumn<QStringList>("focus");  // controls given the keyboard focus in turn
    QTest::addColumn<double>("stored");      // pane 2's thickness after Enter
    QTest::newRow("in the edit field") << QStringList{"Edit1"} << 8.5;
    QTest::newRow("on OK") << QStringList{"BitBtn3"} << 8.5;
    QTest::newRow("on Cancel") << QStringList{"BitBtn4"} << 6.0;
    // A button that has had the focus must not lose its part: OK stays the default button.
    QTest::newRow("OK, then the edit field") << QStringList{"BitBtn3", "Edit1"} << 8.5;
    // If Cancel stayed the default button after losing the focus, Enter in the field would discard
    // the text and leave 6.0.
    QTest::newRow("Cancel, then the edit field") << QStringList{"BitBtn4", "Edit1"} << 8.5;
}

void EditPagesTest::enterPressesFocusedButtonElseOk() {
    QFETCH(QStringList, focus);
    QFETCH(double, stored);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks and the key press below need an active window.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(Perform(form, {"LabelThickG2", "RadioButton13", "Edit1=8.5"}));
    for (const QString& name : focus) {
        Control(form, name)->setFocus(Qt::TabFocusReason);
        // Checked after each step, so that a control that refuses the focus fails here and not
        // later through a puzzling thickness.
        QCOMPARE(QApplication::focusWidget(), Control(form, name));
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // OK and Cancel both return to the main page, so this shows that a button was pressed, and the
    // stored thickness tells which one.
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QCOMPARE(Exact(form.Engine.Unit.GlassThickness[1]), Exact(stored));
}

// A screen reader announces an edit field by its accessible name; without one it says "edit".
void EditPagesTest::editFieldsHaveAccessibleNames() {
    // The form is not shown: accessible names are plain properties and can be read without a
    // window.
    TMainForm form(QLocale::c());
    QStringList unnamed;
    const QList<QLineEdit*> edits = form.findChildren<QLineEdit*>();
    // Guards against an empty pass: with no fields found the loop would have nothing to report.
    // Five is the number of fields the rows above type into, Edit1 to Edit4 and EditKr.
    QVERIFY(edits.size() >= 5);
    for (const QLineEdit* edit : edits) {
        // A name made of blanks counts as missing. The fields are collected first, so that one
        // failure lists all of them.
        if (edit->accessibleName().trimmed().isEmpty()) unnamed << edit->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditPagesTest)
#include "edit_pages_test.moc"
