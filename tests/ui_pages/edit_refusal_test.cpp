// An edit that would leave any of the four results without a value is refused at OK: the error
// box names the standards and the value to change, and the unit, the Main page and the clipboard
// stay as they were, with the page open. The command line refuses the same units.
#include <cmath>
#include <limits>
#include <utility>

#include "calc/unit_evaluation.h"
#include "page_test_support.h"
#include "text/checks/refusal_text.h"

namespace {

// Put on the clipboard before an edit. If the same text is still there afterwards, nothing was
// copied by a recalculation in between.
const QString kNotRecalculated = "not recalculated";
// NaN cannot be mistaken for a thickness or width under test. It compares unequal even to itself,
// so it has to be recognised with std::isnan and not with ==.
constexpr double kUnchanged = std::numeric_limits<double>::quiet_NaN();

// Builds the complete box text, English first and the Chinese in parentheses. The value argument
// already carries its bound, so for ISO 15099 the text runs "ISO 15099 cannot compute this unit:
// change the thickness of pane 2, which works up to 123 mm ...".
QString Refusal(const QString& standards, const QString& value, const QString& standardsChinese,
                const QString& valueChinese) {
    return standards + " cannot compute this unit: change " + value + " (" + standardsChinese +
           QString::fromUtf8(" 无法计算此中空玻璃，请修改") + valueChinese + ")";
}

// The value and its bound as the refusal words them, the bound in the locale's decimals.
QString BoundedValue(const QString& value, const QString& bound, bool atMost) {
    // atMost tells on which side of the bound the unit can be computed: a pane that is too thick
    // gets "up to 123 mm", a gas space that is too narrow gets "from 0.123 mm".
    return value + ", which works " + (atMost ? "up to " : "from ") + bound +
           " mm with the rest of the unit as it is";
}
QString BoundedValueChinese(const QString& value, const QString& bound, bool atMost) {
    // Chinese puts the direction after the number, so the choice on atMost follows the bound here
    // while it precedes it in the English text.
    return value + QString::fromUtf8("，其余不变时 ") + bound +
           QString::fromUtf8(atMost ? " mm 及以下可以计算" : " mm 及以上可以计算");
}

}  // namespace

// Qt Test runs the private slots as test cases and calls a slot once for each row of the slot
// named the same with _data added. The cases build their own windows, so what they share is the
// clipboard, which is why the tests set or read it at chosen moments.
class EditRefusalTest : public QObject {
    Q_OBJECT

private slots:
    void uncomputableEditIsRefused_data();
    void uncomputableEditIsRefused();
    void refusalLeavesNoTraceInLaterResults();
    void acceptedEditShowsWhatRecalculatingShows();
    void windowAndCommandLineAgree_data();
    void windowAndCommandLineAgree();
};

// The rows are made twice, with a point and with a comma as the decimal separator, because both
// the typed text and the bounds in the message depend on the locale.
void EditRefusalTest::uncomputableEditIsRefused_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("actions");  // up to the refused OK
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("message");

    const QString detailed = "JGJ/T 151, ISO 15099 and NFRC 100";
    const QString detailedChinese = QString::fromUtf8("JGJ/T 151、ISO 15099 和 NFRC 100");
    const QString pane2 = "the thickness of pane 2";
    const QString pane2Chinese = QString::fromUtf8("第 2 片玻璃的厚度");
    const QString gap1 = "the width of gas space 1";
    const QString gap1Chinese = QString::fromUtf8("第 1 个气体间隔层的厚度");
    // Each displayed standard that can fail, alone or with others, in both locales.
    for (const auto& [locale, point] : {std::pair{"C", "."}, std::pair{"de_DE.UTF-8", ","}}) {
        // Starts a row and already streams its first column, the locale, so the callers add just
        // actions, ok and message. The locale in the row name keeps the names distinct, as in "C,
        // pane 2 of 200 mm".
        const auto row = [&locale](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString("%1, %2").arg(locale, name))) << locale;
        };
        // The next three rows exceed the same bound of 123 mm by less and less: 200 mm fails three
        // standards, 130 mm two and 125 mm ISO 15099 alone. The bound named stays 123 whatever was
        // typed.
        row("pane 2 of 200 mm") << QStringList{"LabelThickG2", "RadioButton13", "Edit1=200"}
                                << "BitBtn3"
                                << Refusal(detailed, BoundedValue(pane2, "123", true),
                                           detailedChinese,
                                           BoundedValueChinese(pane2Chinese, "123", true));
        row("pane 2 of 130 mm") << QStringList{"LabelThickG2", "RadioButton13", "Edit1=130"}
                                << "BitBtn3"
                                << Refusal("JGJ/T 151 and ISO 15099",
                                           BoundedValue(pane2, "123", true),
                                           QString::fromUtf8("JGJ/T 151 和 ISO 15099"),
                                           BoundedValueChinese(pane2Chinese, "123", true));
        row("pane 2 of 125 mm") << QStringList{"LabelThickG2", "RadioButton13", "Edit1=125"}
                                << "BitBtn3"
                                << Refusal("ISO 15099", BoundedValue(pane2, "123", true),
                                           "ISO 15099",
                                           BoundedValueChinese(pane2Chinese, "123", true));
        const QString outer = QString("84") + point + "9";
        // The bound has a decimal here, so the message must read 84.9 in the C locale and 84,9 in
        // the German one.
        row("pane 1 of 1000 mm")
            << QStringList{"LabelThickG1", "RadioButton13", "Edit1=1000"} << "BitBtn3"
            << Refusal(detailed, BoundedValue("the thickness of pane 1", outer, true),
                       detailedChinese,
                       BoundedValueChinese(QString::fromUtf8("第 1 片玻璃的厚度"), outer, true));
        const QString narrow = QString("0") + point + "123";
        // Here the value is too small, so atMost is false and the message gives the least width.
        // The typed text needs the locale's separator as well: "0,01" in the German rows.
        row("gas space of 0.01 mm")
            << QStringList{"LabelThickA1", "RadioButton18", QString("Edit2=0") + point + "01"}
            << "BitBtn5"
            << Refusal(detailed, BoundedValue(gap1, narrow, false), detailedChinese,
                       BoundedValueChinese(gap1Chinese, narrow, false));
        // Beyond EN 673 too, however wide: the bound is named as for a thick pane.
        const QString widest = QStringLiteral("53500000000000000000000000");
        // The bound is expected written out in full digits, without an exponent or group
        // separators, and therefore reads the same in both locales.
        row("gas space of 1e300 mm")
            << QStringList{"LabelThickA1", "RadioButton18", "Edit2=1e300"} << "BitBtn5"
            << Refusal("JGJ/T 151, EN 673, ISO 15099 and NFRC 100",
                       BoundedValue(gap1, widest, true),
                       QString::fromUtf8("JGJ/T 151、EN 673、ISO 15099 和 NFRC 100"),
                       BoundedValueChinese(gap1Chinese, widest, true));
        // Still far above the bound, but EN 673 is not among the standards named, unlike at 1e300
        // mm.
        row("gas space of 1e50 mm")
            << QStringList{"LabelThickA1", "RadioButton18", "Edit2=1e50"} << "BitBtn5"
            << Refusal(detailed, BoundedValue(gap1, widest, true), detailedChinese,
                       BoundedValueChinese(gap1Chinese, widest, true));
    }
}

void EditRefusalTest::uncomputableEditIsRefused() {
    QFETCH(QString, locale);
    QFETCH(QStringList, actions);
    QFETCH(QString, ok);
    QFETCH(QString, message);
    ShownForm shown(LocaleNamed(locale));
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // Unit and Main page are recorded before the first action, so that a change made while the
    // page is being filled in would show up too, not just one made by OK.
    const QString unit = Describe(form.Engine.Unit);
    const QString mainPage = DescribeMainPage(form);
    SetClipboardText(kNotRecalculated);
    QVERIFY(Perform(form, actions));
    // Read after the actions, when the edit page is open: this is the page that must still be
    // current after the refusal, not the one the window started on.
    const QString page = form.CurrentPageName();

    const ErrorBoxSeen box = Press(form, ok);
    QVERIFY(box.shown);
    QCOMPARE(box.title, QString("Tavrilo"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // The whole text is compared, so the order of the standards, the bound, its decimals and both
    // languages are all covered.
    QCOMPARE(box.text, message);
    QCOMPARE(form.CurrentPageName(), page);
    QCOMPARE(Describe(form.Engine.Unit), unit);
    QCOMPARE(DescribeMainPage(form), mainPage);
    QCOMPARE(ClipboardText(), kNotRecalculated);
}

// After a refusal, the next edit gives what it gives on a window that never saw the refusal.
void EditRefusalTest::refusalLeavesNoTraceInLaterResults() {
    ShownForm refused;
    ShownForm plain;
    QVERIFY(refused.exposed && plain.exposed);
    // 200 mm lies above the 123 mm bound for pane 2, so the OK that follows is refused.
    QVERIFY(Perform(refused.form, {"LabelThickG2", "RadioButton13", "Edit1=200"}));
    QVERIFY(Press(refused.form, "BitBtn3").shown);
    // The refused OK leaves the page open. Cancel brings the window back to Main, where the next
    // edit has to start.
    QVERIFY(Perform(refused.form, {"BitBtn4"}));

    // This edit is on the gas page, not on the thickness page that was refused, so a 200 mm pane
    // left behind in the unit would alter its results.
    const QStringList edit = {"PanelA1", "RadioButton21", "BitBtn7"};
    QVERIFY(Perform(plain.form, edit));
    // Both windows write to the one system clipboard, so the plain window's text has to be saved
    // before the other window repeats the edit and overwrites it.
    const QString plainClipboard = ClipboardText();
    QVERIFY(Perform(refused.form, edit));
    QCOMPARE(ClipboardText(), plainClipboard);
    QCOMPARE(ResultCaptions(refused.form), ResultCaptions(plain.form));
    for (const char* result : {"LabelU151", "LabelU673", "LabelU15099", "LabelUNFRC"}) {
        QCOMPARE(Control(refused.form, result)->toolTip(), Control(plain.form, result)->toolTip());
    }
}

// Reaches the same unit in two ways, through the page and by writing the field and recalculating.
// At 100 mm pane 2 is within its 123 mm bound, so OK accepts it.
void EditRefusalTest::acceptedEditShowsWhatRecalculatingShows() {
    ShownForm edited;
    ShownForm direct;
    QVERIFY(edited.exposed && direct.exposed);
    QVERIFY(Perform(edited.form, {"LabelThickG2", "RadioButton13", "Edit1=100", "BitBtn3"}));
    // Panes count from zero in the array, so index 1 is pane 2, the one LabelThickG2 edits.
    direct.form.Engine.Unit.GlassThickness[1] = 100.0;
    direct.form.Recalculate();
    const QString editedClipboard = ClipboardText();
    QCOMPARE(ResultCaptions(edited.form), ResultCaptions(direct.form));
    QCOMPARE(Control(edited.form, "LabelU15099")->toolTip(),
             Control(direct.form, "LabelU15099")->toolTip());
    QCOMPARE(Describe(edited.form.Engine.Unit), Describe(direct.form.Engine.Unit));
    direct.form.Recalculate();
    QCOMPARE(ClipboardText(), editedClipboard);
}

// A row sets one of glass2 and gap1 and leaves the other at kUnchanged. That number must match
// what the actions type, since the test applies it to a separate unit by hand.
void EditRefusalTest::windowAndCommandLineAgree_data() {
    QTest::addColumn<QStringList>("actions");  // up to OK
    QTest::addColumn<QString>("ok");
    // Qt Test checks streamed values against the column's type, so these need double literals such
    // as 200.0; a plain 200 would be an int and abort the run.
    QTest::addColumn<double>("glass2");  // the edited unit's pane 2, kUnchanged when untouched
    QTest::addColumn<double>("gap1");

    QTest::newRow("pane 2 of 200 mm") << QStringList{"LabelThickG2", "RadioButton13", "Edit1=200"}
                                      << "BitBtn3" << 200.0 << kUnchanged;
    // Below the 123 mm bound, so this row covers agreement on an accepted unit, where no box may
    // appear.
    QTest::newRow("pane 2 of 100 mm") << QStringList{"LabelThickG2", "RadioButton13", "Edit1=100"}
                                      << "BitBtn3" << 100.0 << kUnchanged;
    QTest::newRow("gas space of 0.01 mm")
        << QStringList{"LabelThickA1", "RadioButton18", "Edit2=0.01"} << "BitBtn5" << kUnchanged
        << 0.01;
    QTest::newRow("pane 2 of 130 mm") << QStringList{"LabelThickG2", "RadioButton13", "Edit1=130"}
                                      << "BitBtn3" << 130.0 << kUnchanged;
    QTest::newRow("gas space of 1000 mm")
        << QStringList{"LabelThickA1", "RadioButton18", "Edit2=1000"} << "BitBtn5" << kUnchanged
        << 1000.0;
}

void EditRefusalTest::windowAndCommandLineAgree() {
    QFETCH(QStringList, actions);
    QFETCH(QString, ok);
    QFETCH(double, glass2);
    QFETCH(double, gap1);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // A copy taken before the actions. It receives the edit by hand, so it stays independent of
    // what the window makes of the typed text.
    GlazingUnit unit = form.Engine.Unit;
    if (!std::isnan(glass2)) unit.GlassThickness[1] = glass2;
    if (!std::isnan(gap1)) unit.GapWidth[0] = gap1;
    QVERIFY(Perform(form, actions));

    const ErrorBoxSeen box = Press(form, ok);
    const UnitResults command = EvaluateUnit(unit);
    // Checks both directions: a box for a unit the evaluation accepts fails, and so does a missing
    // box for one it rejects.
    QCOMPARE(box.shown, !command.ok());
    // One refusal text: the command line names the same standards, value and bound.
    if (box.shown) QCOMPARE(box.text, QString::fromStdString(ResultsErrorText(command, ".")));
    const bool refused = box.shown;
    // A refused window keeps its old unit, which differs from the edited copy, so the two are
    // compared only after an accepted edit.
    if (!refused) QCOMPARE(Describe(form.Engine.Unit), Describe(unit));
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below the
// class; without it the program does not link.
QTEST_MAIN(EditRefusalTest)
#include "edit_refusal_test.moc"
