#pragma once

// TMainForm is the program's one window. Its static description (the page container Notebook1
// with its eight named pages, every control with its caption, place, font, colour, cursor and
// "Tag") lives in main_form.ui for the pages "Start", "Main" and "Conditions", and in one
// Designer file per edit page under src/ui/pages/, set up into the empty named page of
// main_form.ui. This class holds the behaviour: the start sequence and the banner rotation on
// Timer1, page changes by name, the picture of the unit and the four results on "Main"
// (Recalculate), the links to the maker's web address, and the handlers of the edit pages.
//
// The unit is Engine.Unit. It starts zeroed; the first Timer1 firing loads the default unit.
// Every evaluation runs the core's EvaluateUnit on a copy of the unit, as the command line does,
// so no state of one unit's solves reaches the next and the window's values are the command
// line's. Numbers are shown and read with the decimal separator of the locale the form
// was made with (the user's regional settings in the program; tests pass their own).
//
// Handlers. Every event reaches its handler through ConnectHandler, which runs it inside
// RunHandler: a std::exception escaping a handler ends it where it was thrown (whatever it did
// before stays done), shows the error box (title "Tavrilo", error icon, OK, the message by
// ErrorBoxText's rule), and the program goes on with the active page unchanged. A handler that
// must refuse input therefore simply throws: TypedValueError (ui/pages/typed_number.h, raised by
// ReadTypedNumber for a typed text that is not a usable number) or its own error derived from
// std::runtime_error whose what() is the message the user reads. Convert and check every typed
// text before storing anything, so that a refusal leaves Engine.Unit as it was. A handler takes
// the control that raised the event and learns from its "Tag" property which pane (1..4) or gas
// space (1..3) is meant; it never compares captions.
//
// Adding the edit pages (src/ui/pages/). Each page's controls live in its own .ui file whose
// Ui class is set up into Page("<name>") by SetUpEditPages(); that function, the Main page's
// openers below and the pages' own handlers are defined with the pages, and their declarations
// go into the section "Edit pages" of this class. The pages' OK buttons work out the edited unit
// from a copy of Engine.Unit and pass it to StoreEdit; every Cancel button is connected to
// BitBtn2Click.
// A page's OK button has the "default" property but not "autoDefault" (Qt drops the default flag
// of an autoDefault button once the focus leaves it); the other buttons are "autoDefault". Enter
// then presses the focused button, or else the active page's default button, and the default
// frame follows: it is drawn on the focused button, else on the designed default. Escape presses
// the button marked "Escape" in the .ui (Cancel, or OK on "Conditions").
//
// Keyboard and mouse. The controls of "Main" that open a page take the focus with Tab in reading
// order and act on Enter or Space (ClickLabel); an opening handler puts the focus on the page's
// checked choice, or on the edit field when "Other" is chosen, and back on "Main" the focus
// returns to the control that opened the page. A DoubleClickGuard keeps the rest of a click
// sequence off the page that its first click opened. One FocusFrame, an overlay over the whole
// window, rings the control with the focus on every page from the start; the conditions table's
// scroll area ScrollBox1 is a Tab stop that the arrow keys scroll. Enter, Space or Escape skip the
// start picture; on "Main", shortcuts copy the results or the notation and open the design tools.

#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "calc/unit_refusal.h"
#include "calc/uvalue_engine.h"
#include "model/vocabulary.h"
#include "text/outputs/result_texts.h"
#include "ui/design_page.h"

class ClickLabel;
class DoubleClickGuard;
class FocusFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;
class QTimer;

// The four displayed results of one evaluation, in display order, each with the tooltip that
// explains it.
struct DisplayedResults {
    std::array<double, kDisplayedStandards.size()> values{};
    std::array<std::string, kDisplayedStandards.size()> tooltips;
};
struct EditPageForms;

namespace Ui {
class TMainForm;
}

// The maker's web address, shown by Label8 and opened from it and from the banners.
inline constexpr char kMakerWebAddress[] = "https://tavrilo.example";

class TMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TMainForm(const QLocale& locale = QLocale::system(), QWidget* parent = nullptr);
    ~TMainForm() override;

    UValueEngine Engine;

    // Start sequence, banners, links and the pages of this file's .ui.
    void FormCreate(QObject* sender);
    void Timer1Timer(QObject* sender);
    void Image1Click(QObject* sender);
    void Label8Click(QObject* sender);
    void Label10Click(QObject* sender);
    void BitBtn11Click(QObject* sender);
    void BitBtn2Click(QObject* sender);  // every Cancel: back to "Main", nothing stored

    // Brings the picture of the unit on "Main" in line with Engine.Unit.
    void RefreshStructureView();
    // The picture, then the four results of Engine.Unit, shown in their labels and put on the
    // clipboard.
    void Recalculate();
    // Where every OK of an edit page ends: the edited unit is computed. When every displayed
    // standard gives a value it becomes Engine.Unit, "Main" shows the unit and its results and
    // the clipboard holds them; otherwise it throws the refusal (RefusalText) naming those
    // standards and `value`, and Engine, "Main" and the clipboard stay as they were.
    void StoreEdit(const GlazingUnit& edited, const UnitValue& value);

    // Keys on "Main": Ctrl+C copies the four values again, Ctrl+Shift+C the unit's notation
    // (tavrilo-calc's form), Ctrl+D opens the design tools as ButtonDesignTools does.
    void CopyResultsKey(QObject* sender);
    void CopyNotationKey(QObject* sender);
    // Opens the browser page with the unit in its link; only while a page is known.
    void ButtonDesignToolsClick(QObject* sender);
    // The browser page's index.html that ButtonDesignTools opens, or empty for none, which hides
    // the button. The program's own is found beside it (FindDesignPage) when the form is made.
    void UseDesignPage(const QString& indexHtml);
    // What hands the page to a browser: the desktop's (DesktopOpener) unless replaced.
    void UseUrlOpener(UrlOpener opener) { PageOpener = std::move(opener); }

    // Pages are selected by name, never by index. An unknown name is a programming error and
    // throws std::logic_error.
    void ShowPage(const char* name);
    QWidget* Page(const char* name) const;
    QWidget* CurrentPage() const;
    QString CurrentPageName() const;

    const std::string& DecimalSeparator() const { return Separator; }

    using Handler = void (TMainForm::*)(QObject* sender);

    // Runs a handler; a std::exception escaping it is shown in the error box.
    void RunHandler(const std::function<void()>& handler);

    // Connects a control's signal to a handler that receives the control, through RunHandler.
    template <typename Control, typename Signal>
    void ConnectHandler(Control* control, Signal signal, Handler handler) {
        connect(control, signal, this, [this, control, handler] {
            RunHandler([this, control, handler] { (this->*handler)(control); });
        });
    }

    // Edit pages: defined with the pages (src/ui/pages/).
    void SetUpEditPages();
    void PanelStructureClick(QObject* sender);
    void BitBtn1Click(QObject* sender);  // OK of "Structure"
    void LabelThickG1Click(QObject* sender);
    void RadioButton13Click(QObject* sender);  // "Other" thickness shown or hidden
    void BitBtn3Click(QObject* sender);        // OK of "ThicknessofGlass"
    void LabelThickA1Click(QObject* sender);
    void RadioButton18Click(QObject* sender);  // "Other" width shown or hidden
    void BitBtn5Click(QObject* sender);        // OK of "ThicknessofGas"
    void PanelA1Click(QObject* sender);
    void RadioButton24Click(QObject* sender);  // typed percentages shown or hidden
    void BitBtn7Click(QObject* sender);        // OK of "TypeofGas"
    void ShowCoatingPresets();  // the coating presets' values in the regional decimals
    void LabelE1Click(QObject* sender);
    void RadioButton25Click(QObject* sender);  // enable and visibility rules of "Emissivity"
    void RadioButton31Click(QObject* sender);  // typed emissivity shown or hidden
    void CheckBox1Click(QObject* sender);      // names the surface the coating goes on
    void BitBtn9Click(QObject* sender);        // OK of "Emissivity"
    // The last step of every opening: each radio group of the page is entered by Tab at its
    // checked button, and the focus goes to `choice`, the page's checked choice or edit field.
    void FocusOpenedPage(QWidget* choice);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowPictures();
    void DrawPictures();
    void ConnectHandlers();
    void ConnectShortcuts();
    void ConnectClicks(std::initializer_list<ClickLabel*> controls, Handler handler);
    std::array<ClickLabel*, 6> Banners() const;  // Image11 to Image16, Tags 1 to 6
    void ShowBanner(int number);
    void ShowResults(const DisplayedResults& results);
    void ShowPlausibilityNotes();

    void ShowDefaultFrame();

    std::unique_ptr<Ui::TMainForm> Form;
    QTimer* Timer1;
    QPointer<QWidget> Opener;  // the control on "Main" that opened the page showing
    DoubleClickGuard* ClickGuard;
    FocusFrame* FocusRing;
    std::string Separator;
    QString ShownValues;  // the clipboard text of the results shown; empty when one is missing
    QString DesignPageFile;
    UrlOpener PageOpener;
    qreal PicturesRatio = 0.0;  // the device pixel ratio the pictures were drawn for

    // The edit pages' controls (src/ui/pages/edit_page_forms.h), deleted where they are known.
    struct EditPageFormsDeleter {
        void operator()(EditPageForms* forms) const;
    };
    std::unique_ptr<EditPageForms, EditPageFormsDeleter> EditForms;
};
