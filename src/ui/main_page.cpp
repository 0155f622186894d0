// The "Main" page's picture of the unit and its four results.
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calc/unit_evaluation.h"
#include "model/standard_id.h"
#include "model/vocabulary.h"
#include "text/checks/plausibility_note.h"
#include "text/checks/refusal_text.h"
#include "text/numbers/number_format.h"
#include "text/outputs/result_texts.h"
#include "text/outputs/result_tooltip.h"
#include "ui/main_form.h"
#include "ui/wrapped_text.h"
#include "ui_main_form.h"

namespace {

constexpr int kShownPanes = 4;
constexpr int kShownGasSpaces = kShownPanes - 1;
// Label5 "Indoor" sits this far below the top of the last pane's bar.
constexpr int kIndoorLabelOffset = 34;
// The plausibility note's text is never drawn smaller than this.
constexpr int kSmallestNotePixels = 9;
constexpr char kDesignedStyle[] = "DesignedStyle";
// What a tooltip's frame and padding add to its text's width, generously, so that a tooltip is
// never wider than the window.
constexpr int kTooltipFrame = 24;

struct PaneRow {
    QWidget* bar;
    QLabel* thickness;
    QLabel* emissivity;
    QWidget* upperRule;
    QWidget* lowerRule;
    QWidget* outdoorStrip;
    QWidget* indoorStrip;
};

struct GasRow {
    QLabel* bar;
    QLabel* thickness;
};

std::array<PaneRow, kShownPanes> PaneRows(const Ui::TMainForm& form) {
    return {{
        {form.PanelG1, form.LabelThickG1, form.LabelE1, form.BevelG1_1, form.BevelG1_2,
         form.PanelFilm1_1, form.PanelFilm1_2},
        {form.PanelG2, form.LabelThickG2, form.LabelE2, form.BevelG2_1, form.BevelG2_2,
         form.PanelFilm2_1, form.PanelFilm2_2},
        {form.PanelG3, form.LabelThickG3, form.LabelE3, form.BevelG3_1, form.BevelG3_2,
         form.PanelFilm3_1, form.PanelFilm3_2},
        {form.PanelG4, form.LabelThickG4, form.LabelE4, form.BevelG4_1, form.BevelG4_2,
         form.PanelFilm4_1, form.PanelFilm4_2},
    }};
}

std::array<GasRow, kShownGasSpaces> GasRows(const Ui::TMainForm& form) {
    return {{
        {form.PanelA1, form.LabelThickA1},
        {form.PanelA2, form.LabelThickA2},
        {form.PanelA3, form.LabelThickA3},
    }};
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Sets a caption; labels marked "AutoSize" in the .ui then fit their text.
void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    if (label->property("AutoSize").toBool()) label->adjustSize();
}

// What a screen reader says for a control of "Main": its name with the value it shows, and what
// activating it does.
void SetAccessibleTexts(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

QString Numbered(const char* what, int number) {
    return QString("%1 %2").arg(QString::fromUtf8(what)).arg(number);
}

QString StructureName(int paneCount) {
    switch (paneCount) {
        case 1:
            return QStringLiteral("Single 单片");
        case 2:
            return QStringLiteral("DGU 两玻一腔");
        case 3:
            return QStringLiteral("TGU 三玻两腔");
        case 4:
            return QStringLiteral("QGU 四玻三腔");
        default:
            return {};
    }
}

QString GasPrefix(int kind) {
    if (!IsGasKind(kind) || kind == Air) return {};
    const std::string_view label = WordsOfGas(kind).label;
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())) + u' ';
}

}  // namespace

void TMainForm::RefreshStructureView() {
    const GlazingUnit& unit = Engine.Unit;
    const auto panes = PaneRows(*Form);
    const auto gases = GasRows(*Form);

    if (const QString name = StructureName(unit.PaneCount); !name.isEmpty()) {
        SetCaption(Form->LabelStructure, name);
        for (QWidget* control : {Form->PanelStructure, Form->LabelStructure}) {
            SetAccessibleTexts(control, "Structure: " + name,
                               "Opens the page to change the number of panes");
        }
    }
    const int lastPane = std::clamp(unit.PaneCount, 1, kShownPanes);
    Form->Label5->move(Form->Label5->x(), panes[lastPane - 1].bar->y() + kIndoorLabelOffset);

    // The captions say "6.0mm"; the accessible texts "6.0 mm", which is read as a number and a
    // unit, "6.0mm" not always.
    const auto millimetreNumber = [this](double value) {
        return Text(FormatNumber(value, NumberPattern::OneDecimal, Separator));
    };
    for (int k = 0; k < kShownPanes; ++k) {
        const PaneRow& row = panes[k];
        const bool shown = unit.PaneCount >= k + 1;
        for (QWidget* control :
             {row.bar, static_cast<QWidget*>(row.thickness), static_cast<QWidget*>(row.emissivity),
              row.upperRule, row.lowerRule}) {
            control->setVisible(shown);
        }
        const QString thickness = millimetreNumber(unit.GlassThickness[k]);
        SetCaption(row.thickness, thickness + "mm");
        const QString pane = Numbered("pane", k + 1);
        SetAccessibleTexts(row.thickness, "Glass thickness, " + pane + ": " + thickness + " mm",
                           "Opens the page to change the thickness of " + pane);

        const int outdoorSurface = OutdoorSurface(k);
        const int indoorSurface = IndoorSurface(k);
        const bool outdoorCoated = IsCoated(unit, outdoorSurface);
        const bool indoorCoated = IsCoated(unit, indoorSurface);
        QString emissivity = QStringLiteral("Clear");
        if (outdoorCoated || indoorCoated) {
            const double value =
                unit.SurfaceEmissivity[outdoorCoated ? outdoorSurface : indoorSurface];
            emissivity = Text(FormatNumber(value, NumberPattern::ThreeDecimals, Separator));
        }
        SetCaption(row.emissivity, emissivity);
        SetAccessibleTexts(row.emissivity,
                           "Emissivity, " + pane + ": " +
                               (outdoorCoated || indoorCoated ? emissivity : "clear glass"),
                           "Opens the page to change the coating of " + pane);
        row.outdoorStrip->setVisible(outdoorCoated);
        row.indoorStrip->setVisible(indoorCoated);
    }
    for (int k = 0; k < kShownGasSpaces; ++k) {
        const GasRow& row = gases[k];
        const bool shown = unit.PaneCount > k + 1;
        row.bar->setVisible(shown);
        row.thickness->setVisible(shown);
        const QString width = millimetreNumber(unit.GapWidth[k]);
        SetCaption(row.thickness, width + "mm");
        const QString gasSpace = Numbered("gas space", k + 1);
        SetAccessibleTexts(row.thickness, "Gas space width, " + gasSpace + ": " + width + " mm",
                           "Opens the page to change the width of " + gasSpace);
        QString filling = QStringLiteral("Air");
        if (const QString prefix = GasPrefix(unit.GasType[k]); !prefix.isEmpty()) {
            filling = prefix +
                      Text(FormatNumber(unit.GasFraction[k], NumberPattern::Whole, Separator)) +
                      "%";
        }
        SetCaption(row.bar, filling);
        SetAccessibleTexts(row.bar, "Gas filling, " + gasSpace + ": " + filling,
                           "Opens the page to change the gas filling of " + gasSpace);
    }
    ShowPlausibilityNotes();
}

void TMainForm::ShowPlausibilityNotes() {
    // In the banners' place, covering the whole banner, so that no part of a banner's text peeks
    // out below it; the unit and its results stay in view above. The most notes a unit can have
    // fit in the designed font; a font whose lines are taller is drawn smaller until all fit.
    QStringList notes;
    for (const std::string& note : PlausibilityNotes(Engine.Unit, Separator)) notes << Text(note);
    QLabel* box = Form->LabelPlausibility;
    box->setText(notes.join(u'\n'));
    box->setVisible(!notes.isEmpty());
    box->setAccessibleName(box->text());
    box->setGeometry(Form->Image11->geometry());
    // The size goes into the box's style sheet, which the window's own font rule would override.
    if (!box->property(kDesignedStyle).isValid())
        box->setProperty(kDesignedStyle, box->styleSheet());
    const QString designed = box->property(kDesignedStyle).toString();
    box->setStyleSheet(designed);
    for (int pixels = QFontInfo(box->font()).pixelSize();
         pixels > kSmallestNotePixels && box->heightForWidth(box->width()) > box->height();) {
        box->setStyleSheet(designed + QStringLiteral(" font-size: %1px;").arg(--pixels));
    }
    box->raise();
}

namespace {

// The four displayed standards of the unit, by the core's one evaluation as the command line
// runs it: every unit starts from a zeroed engine, so what the window shows and copies never
// depends on the units shown before it. NaN and no tooltip for a standard without a value.
DisplayedResults EvaluateDisplayed(const GlazingUnit& unit, std::string_view separator) {
    const UnitResults evaluated = EvaluateUnit(unit, ResultDetail::WithMakeUp);
    const auto refused = [&evaluated](StandardId id) {
        if (!evaluated.refusal) return false;
        const std::vector<StandardId>& refusing = evaluated.refusal->standards;
        return std::find(refusing.begin(), refusing.end(), id) != refusing.end();
    };
    DisplayedResults results;
    for (std::size_t row = 0; row < kDisplayedStandards.size(); ++row) {
        const StandardId id = kDisplayedStandards[row].id;
        const bool valued = evaluated.HasValue(id) && !refused(id);
        results.values[row] =
            valued ? evaluated.uValue[id] : std::numeric_limits<double>::quiet_NaN();
        if (valued) results.tooltips[row] = ResultTooltip((*evaluated.makeUp)[id], separator);
    }
    return results;
}

}  // namespace

void TMainForm::Recalculate() {
    RefreshStructureView();
    ShowResults(EvaluateDisplayed(Engine.Unit, Separator));
}

void TMainForm::StoreEdit(const GlazingUnit& edited, const UnitValue& value) {
    const DisplayedResults results = EvaluateDisplayed(edited, Separator);
    std::vector<StandardId> refusing;
    for (std::size_t row = 0; row < results.values.size(); ++row) {
        if (!std::isfinite(results.values[row])) refusing.push_back(kDisplayedStandards[row].id);
    }
    if (!refusing.empty()) {
        throw std::runtime_error(
            RefusalText(ExplainRefusal(edited, std::move(refusing), value), Separator));
    }
    Engine.Unit = edited;
    ShowPage("Main");
    RefreshStructureView();
    ShowResults(results);
}

void TMainForm::ShowResults(const DisplayedResults& results) {
    const auto& values = results.values;
    const std::array<QLabel*, kDisplayedStandards.size()> labels = {
        Form->LabelU151, Form->LabelU673, Form->LabelU15099, Form->LabelUNFRC};
    for (std::size_t row = 0; row < labels.size(); ++row) {
        const QString caption =
            Text(ResultLabelText(kDisplayedStandards[row].prefix, values[row], Separator));
        SetCaption(labels[row], caption);
        SetAccessibleTexts(labels[row],
                           QString::fromUtf8(kStandardNames[kDisplayedStandards[row].id]) + ": " +
                               caption + (std::isfinite(values[row]) ? " W/(m²·K)" : ""),
                           "Opens the reference boundary conditions of the standards");
        // The tooltip takes the font that the page's style sheet gives its texts.
        labels[row]->setToolTip(WrappedToWidth(Text(results.tooltips[row]),
                                               QFontMetrics(labels[row]->parentWidget()->font()),
                                               width() - kTooltipFrame));
        labels[row]->repaint();
    }
    // Empty when a value is missing: the clipboard then keeps what it held.
    ShownValues = Text(ClipboardText(values, Separator));
    if (!ShownValues.isEmpty()) QGuiApplication::clipboard()->setText(ShownValues);
}
