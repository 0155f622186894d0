#include "ui/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <stdexcept>

#include "text/notation/notation_line.h"
#include "text/notation/notation_writer.h"
#include "ui/artwork/artwork.h"
#include "ui/caption_fit.h"
#include "ui/design_page.h"
#include "ui/double_click_guard.h"
#include "ui/error_box.h"
#include "ui/focus_frame.h"
#include "ui/key_reading.h"
#include "ui_main_form.h"

namespace {

constexpr int kStartWaitMs = 3000;
constexpr int kClickedStartWaitMs = 50;
constexpr int kBannerIntervalMs = 10000;

// Dynamic properties of the pages' buttons: the one Enter presses when no other button has the
// focus (the designed default button), and the one Escape presses (set in the .ui files).
constexpr char kEnterButton[] = "EnterButton";
constexpr char kEscapeButton[] = "Escape";

}  // namespace

TMainForm::TMainForm(const QLocale& locale, QWidget* parent)
    : QWidget(parent),
      Form(std::make_unique<Ui::TMainForm>()),
      Timer1(new QTimer(this)),
      ClickGuard(new DoubleClickGuard([this] { return Form->Notebook1->currentWidget(); }, this)),
      Separator(locale.decimalPoint().toStdString()),
      PageOpener(DesktopOpener()) {
    Form->setupUi(this);
    // A fixed dialog frame: a close button, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Timer1->setObjectName("Timer1");
    Timer1->setProperty("Tag", 0);
    SetUpEditPages();
    FitCaptions(this);
    // Qt hands the default flag to a focused autoDefault button; the designed one is kept here.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setProperty(kEnterButton, button->isDefault());
    }
    ShowPictures();
    ConnectHandlers();
    ConnectShortcuts();
    UseDesignPage(FindDesignPage(QCoreApplication::applicationDirPath()));
    FocusRing = new FocusFrame(this);
    connect(qApp, &QApplication::focusChanged, this, [this] {
        ShowDefaultFrame();
        FocusRing->Refresh();
    });
    FormCreate(this);
}

TMainForm::~TMainForm() {
    // Closing the window moves the focus, after the members that the frame update uses are gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TMainForm::DrawPictures() {
    // Drawn for the pixel ratio of the window's screen, so that they are as sharp as the text.
    const qreal ratio = devicePixelRatioF();
    if (ratio == PicturesRatio) return;
    PicturesRatio = ratio;
    Form->Image1->setPixmap(StartPicture(ratio));
    for (ClickLabel* banner : Banners()) {
        banner->setPixmap(BannerPicture(banner->property("Tag").toInt(), ratio, Separator));
    }
    Form->Image3->setPixmap(ConditionsTablePicture(ratio, Separator));
}

void TMainForm::ShowPictures() {
    DrawPictures();
    // Every page's OK (its default button) and Cancel carry their glyphs; the style draws a
    // glyph greyed when the button is disabled.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->property(kEnterButton).toBool()) {
            button->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        } else if (button->property(kEscapeButton).toBool()) {
            button->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        }
    }
}

std::array<ClickLabel*, 6> TMainForm::Banners() const {
    static_assert(kBannerCount == 6);
    return {Form->Image11, Form->Image12, Form->Image13,
            Form->Image14, Form->Image15, Form->Image16};
}

void TMainForm::ConnectHandlers() {
    ConnectHandler(Timer1, &QTimer::timeout, &TMainForm::Timer1Timer);
    ConnectClicks({Form->Image1}, &TMainForm::Image1Click);
    ConnectClicks({Form->Label8, Form->Image11, Form->Image12, Form->Image13, Form->Image14,
                   Form->Image15, Form->Image16},
                  &TMainForm::Label8Click);
    ConnectClicks({Form->Label10, Form->Label16, Form->Label18, Form->Label11, Form->LabelU151,
                   Form->LabelU673, Form->LabelU15099, Form->LabelUNFRC, Form->Panel2},
                  &TMainForm::Label10Click);
    ConnectHandler(Form->BitBtn11, &QPushButton::clicked, &TMainForm::BitBtn11Click);
    ConnectClicks({Form->PanelStructure, Form->LabelStructure}, &TMainForm::PanelStructureClick);
    ConnectClicks({Form->LabelThickG1, Form->LabelThickG2, Form->LabelThickG3, Form->LabelThickG4},
                  &TMainForm::LabelThickG1Click);
    ConnectClicks({Form->LabelE1, Form->LabelE2, Form->LabelE3, Form->LabelE4},
                  &TMainForm::LabelE1Click);
    ConnectClicks({Form->LabelThickA1, Form->LabelThickA2, Form->LabelThickA3},
                  &TMainForm::LabelThickA1Click);
    ConnectClicks({Form->PanelA1, Form->PanelA2, Form->PanelA3}, &TMainForm::PanelA1Click);
    ConnectHandler(Form->ButtonDesignTools, &QPushButton::clicked,
                   &TMainForm::ButtonDesignToolsClick);
}

void TMainForm::ConnectShortcuts() {
    const auto onMain = [this](const QKeySequence& keys, Handler handler) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, shortcut, handler] {
            if (CurrentPage() != Form->Main) return;
            RunHandler([this, shortcut, handler] { (this->*handler)(shortcut); });
        });
    };
    onMain(QKeySequence(Qt::CTRL | Qt::Key_C), &TMainForm::CopyResultsKey);
    onMain(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TMainForm::CopyNotationKey);
    onMain(QKeySequence(Qt::CTRL | Qt::Key_D), &TMainForm::ButtonDesignToolsClick);
}

void TMainForm::CopyResultsKey(QObject* /*sender*/) {
    if (!ShownValues.isEmpty()) QGuiApplication::clipboard()->setText(ShownValues);
}

void TMainForm::CopyNotationKey(QObject* /*sender*/) {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(NotationLineText(WriteUnitNotation(Engine.Unit))));
}

void TMainForm::UseDesignPage(const QString& indexHtml) {
    DesignPageFile = indexHtml;
    Form->ButtonDesignTools->setVisible(!indexHtml.isEmpty());
}

void TMainForm::ButtonDesignToolsClick(QObject* /*sender*/) {
    if (DesignPageFile.isEmpty()) return;
    // The forwarding page goes to the user's own cache folder, rewritten at every opening.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QUrl page = DesignPageUrl(DesignPageFile, Engine.Unit);
    // The address with the unit, for the user to open by hand; the box comes when the opener
    // reports, which may be after this handler has returned.
    const QPointer<TMainForm> form(this);
    OpenDesignPage(page, folder, PageOpener, [form, page] {
        if (form == nullptr) return;
        ShowErrorBox(form,
                     "The design tools could not be opened: no web browser took the page " +
                         page.toString(QUrl::FullyEncoded) +
                         QString::fromUtf8(" (无法在浏览器中打开设计工具页面，请手动打开此地址)"));
    });
}

void TMainForm::ConnectClicks(std::initializer_list<ClickLabel*> controls, Handler handler) {
    for (ClickLabel* control : controls) {
        // A control that the keyboard reaches gets the focus back when "Main" shows again, so
        // that a keyboard user goes on from where the page was opened.
        if (control->focusPolicy() & Qt::TabFocus) {
            connect(control, &ClickLabel::clicked, this, [this, control] { Opener = control; });
        }
        ConnectHandler(control, &ClickLabel::clicked, handler);
    }
}

void TMainForm::RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
}

QWidget* TMainForm::Page(const char* name) const {
    for (int index = 0; index < Form->Notebook1->count(); ++index) {
        QWidget* page = Form->Notebook1->widget(index);
        if (page->objectName() == QLatin1String(name)) return page;
    }
    throw std::logic_error(std::string("Notebook1 has no page named ") + name);
}

void TMainForm::ShowPage(const char* name) {
    QWidget* page = Page(name);
    Form->Notebook1->setCurrentWidget(page);
    if (page == Form->Main && Opener != nullptr && Opener->isVisibleTo(page)) Opener->setFocus();
    ShowDefaultFrame();
    FocusRing->Refresh();
}

void TMainForm::ShowDefaultFrame() {
    // The default frame marks the button that Enter presses: the focused button of the page,
    // else its designed default button.
    const QWidget* page = Form->Notebook1->currentWidget();
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    const bool buttonFocused = focused != nullptr && page->isAncestorOf(focused);
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        button->setDefault(buttonFocused ? button == focused
                                         : button->property(kEnterButton).toBool());
    }
}

QWidget* TMainForm::CurrentPage() const {
    return Form->Notebook1->currentWidget();
}

QString TMainForm::CurrentPageName() const {
    return CurrentPage()->objectName();
}

void TMainForm::FormCreate(QObject* /*sender*/) {
    ShowPage("Start");
    Engine.Unit.StartPending = true;
    Timer1->setInterval(kStartWaitMs);
    Timer1->start();
}

void TMainForm::Image1Click(QObject* /*sender*/) {
    if (!Engine.Unit.StartPending) return;
    Timer1->stop();
    Timer1->setInterval(kClickedStartWaitMs);
    Timer1->start();
}

void TMainForm::Timer1Timer(QObject* /*sender*/) {
    // Off while the handler runs, so that each interval counts from the end of this firing.
    Timer1->stop();
    if (Engine.Unit.StartPending) {
        Engine.Unit.StartPending = false;
        ShowPage("Main");
        Timer1->setProperty("Tag", 0);
        Engine.LoadDefaults();
        Recalculate();
        // Where a keyboard user begins, with its frame showing even before the window is
        // active: the first control of the unit.
        Form->PanelStructure->setFocus();
        FocusRing->Refresh();
    }
    int banner = Timer1->property("Tag").toInt() + 1;
    if (banner > kBannerCount) banner = 1;
    Timer1->setProperty("Tag", banner);
    ShowBanner(banner);
    Timer1->setInterval(kBannerIntervalMs);
    Timer1->start();
}

void TMainForm::ShowBanner(int number) {
    const auto banners = Banners();
    for (ClickLabel* banner : banners) banner->hide();
    for (ClickLabel* banner : banners) {
        if (banner->property("Tag").toInt() == number) banner->show();
    }
}

void TMainForm::Label8Click(QObject* /*sender*/) {
    // The outcome is not examined: a desktop without a browser simply opens nothing.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(kMakerWebAddress)));
}

void TMainForm::Label10Click(QObject* /*sender*/) {
    ShowPage("Conditions");
}

void TMainForm::BitBtn11Click(QObject* /*sender*/) {
    ShowPage("Main");
}

void TMainForm::BitBtn2Click(QObject* /*sender*/) {
    ShowPage("Main");
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    const bool startKey =
        IsEnterKey(event) || event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape;
    if (CurrentPage() == Form->Start && startKey && IsPlainKey(event)) {
        Image1Click(this);
        return;
    }
    // Keys that no control used arrive here: Enter without Shift, Ctrl or Alt presses the active
    // page's default button (a focused button has already taken Enter itself), and Escape the
    // page's Escape button, Cancel on the edit pages and OK on "Conditions".
    const bool enter = IsEnterKey(event);
    const bool escape = event->key() == Qt::Key_Escape;
    if ((enter || escape) && IsPlainKey(event)) {
        const char* role = enter ? kEnterButton : kEscapeButton;
        const auto buttons = Form->Notebook1->currentWidget()->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            if (button->property(role).toBool() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

bool TMainForm::event(QEvent* event) {
    // The window moved to a screen of another pixel ratio, or its screen changed ratio.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    ) {
        DrawPictures();
    }
    return QWidget::event(event);
}

void TMainForm::showEvent(QShowEvent* event) {
    DrawPictures();
    // Centred on the screen the first time it is shown; setGeometry marks it as placed.
    if (isWindow() && !testAttribute(Qt::WA_Moved) && screen() != nullptr) {
        setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(),
                                        screen()->availableGeometry()));
    }
    QWidget::showEvent(event);
    ClickGuard->Watch(this);
    FocusRing->Refresh();
}
