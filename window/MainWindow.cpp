#include "window/MainWindow.h"

#include "desktop/QtText.h"
#include "record/ResultsFile.h"
#include "window/ClassicPushButton.h"
#include "window/ControlNames.h"
#include "window/Look.h"
#include "window/NamePrompt.h"
#include "window/ProgramWindow.h"
#include "window/QuestionPage.h"
#include "window/ResultPanels.h"
#include "window/VariantChooser.h"
#include "window/VariantChooserAccessible.h"
#include "window/WaitForAnswer.h"
#include "window/WindowFitter.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int ButtonFontPx = 13;
constexpr int FrameMarginRight = 16;

ClassicPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry,
                      const QFont &font)
{
    ClassicPushButton *button = ProgramWindow::addButton(parent, name, caption, font);
    button->setGeometry(geometry);
    return button;
}

QFont boldFont(int pixelSize)
{
    return Look::msSansSerif(pixelSize, Look::Weight::Bold);
}

} // namespace

// A title and a fixed dialog frame, which Windows draws without a sizing
// border (MSWindowsFixedSizeDialogHint); no system menu and no buttons.
MainWindow::MainWindow(const Program &program, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_test(program.test), m_profile(program.layout), m_lockDeadline(LockDeadline), m_run(program.test)
{
    ProgramWindow::setUp(this);
    setFixedSize(m_profile.clientSize);
    move(m_profile.position);
    new WindowFitter(this); // where the screen is too small for that place or size

    m_startButton = addButton(this, ControlName::StartButton, QStringLiteral("Начать Тест"), {264, 32, 209, 129},
                              boldFont(16));
    m_exitButton = addButton(this, ControlName::StartExitButton, QStringLiteral("Выход"), {320, 176, 89, 33},
                             boldFont(ButtonFontPx));
    auto *checkButton = addButton(this, ControlName::CheckButton, QStringLiteral("Проверить"), {280, 168, 169, 49},
                                  boldFont(ButtonFontPx));
    checkButton->ignoreClicksRightAfterShow();
    m_checkButton = checkButton;

    connect(m_startButton, &QPushButton::clicked, this, &MainWindow::Button21Click);
    connect(m_exitButton, &QPushButton::clicked, this, &MainWindow::Button44Click);
    connect(m_checkButton, &QPushButton::clicked, this, &MainWindow::Button20Click);

    FormCreate();
}

void MainWindow::FormCreate()
{
    m_checkButton->hide();
    m_startButton->setFocus();
}

void MainWindow::Button21Click()
{
    if (!m_run.begin())
        return;
    const QString name = NamePrompt::ask(this);
    if (!isVisible()) // closed from the desktop meanwhile
        return;
    m_run.registerStudent(name.toStdString());
    buildVariantChoice();
    m_okButton->show();
    m_chooser->show();
    m_chooser->setFocus();
    m_exitButton->hide();
    m_startButton->hide();
}

void MainWindow::Button23Click()
{
    if (!m_run.confirmVariant(m_chooser->currentText().toStdString()))
        return;
    showPage(m_run.chosenVariant(), 1);
    m_okButton->hide();
    m_chooser->hide();
}

void MainWindow::OptionClick(int position)
{
    m_run.optionSelected(position);
}

void MainWindow::NextButtonClick()
{
    const int k = m_run.pageNumber();
    if (!m_run.next())
        return;
    showPage(m_run.chosenVariant(), k + 1);
    hidePage(m_run.chosenVariant(), k);
}

void MainWindow::Button20Click()
{
    if (!m_run.check()) // a second press appends no second record
        return;
    // The focus moves straight onto the report, before the page it leaves
    // is hidden and could hand it to one of its options.
    buildResultPanels();
    m_reportPanel->showResults(m_run);
    m_reportPanel->show();
    m_reportPanel->detailsButton()->setFocus();
    m_checkButton->hide();
    for (int variant = 1; variant <= VariantCount; ++variant)
        hidePage(variant, m_test.questionCount());
    m_okButton->hide();
    m_chooser->hide();
    m_detailsPanel->showMarks(m_run);

    m_recordLines = recordLinesOf(m_run);
    ProgramWindow::saveRecord(this, m_run.studentName(), m_recordLines, m_lockDeadline);
}

void MainWindow::Button43Click()
{
    if (!m_run.showDetails())
        return;
    m_detailsPanel->show();
    m_detailsPanel->exitButton()->setFocus();
    m_reportPanel->hide();
}

void MainWindow::Button44Click()
{
    if (m_run.exit())
        ProgramWindow::pauseAndClose(this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    ProgramWindow::rejectOpenDialogs(this);
    event->accept();
}

// The chooser and its "ОК" are needed once, after the registration; building
// them then keeps the edit field's font out of the start-up.
void MainWindow::buildVariantChoice()
{
    QAccessible::installFactory(VariantChooserAccessible::create); // before the chooser is asked for its own
    m_chooser = new VariantChooser(this);
    m_chooser->setObjectName(QLatin1String(ControlName::VariantChooser));
    m_chooser->setGeometry(272, 72, 193, 21);
    m_chooser->addItem(QStringLiteral("Вариант 1"));
    m_chooser->addItem(QStringLiteral("Вариант 2"));
    m_chooser->setCurrentIndex(-1);
    m_chooser->setEditText(QString::fromUtf8(VariantChooser::InitialText));
    m_okButton = addButton(this, ControlName::VariantOkButton, QStringLiteral("ОК"), {320, 176, 89, 33}, font());
    connect(m_okButton, &QPushButton::clicked, this, &MainWindow::Button23Click);
}

// The panels are needed once, after the check; building them then keeps
// their fonts out of the start-up.
void MainWindow::buildResultPanels()
{
    m_reportPanel = new ReportPanel(m_profile.reportPanel, this);
    m_detailsPanel = new DetailsPanel(m_test, m_profile, this);
    m_detailsPanel->hide();
    connect(m_reportPanel->detailsButton(), &QPushButton::clicked, this, &MainWindow::Button43Click);
    connect(m_reportPanel->exitButton(), &QPushButton::clicked, this, &MainWindow::Button44Click);
    connect(m_detailsPanel->exitButton(), &QPushButton::clicked, this, &MainWindow::Button44Click);
}

MainWindow::Page &MainWindow::page(int variant, int k)
{
    Page &page = m_pages[variant - 1][k - 1];
    if (page.frame)
        return page;
    const PageRef ref{variant, k};
    PagePlacement placement;
    const auto fixed = std::find_if(m_profile.fixedPages.begin(), m_profile.fixedPages.end(),
                                    [&](const FixedPage &p) { return p.page == ref; });
    placement.fixed = fixed == m_profile.fixedPages.end() ? nullptr : &*fixed;
    placement.highPrompt = std::find(m_profile.highPrompts.begin(), m_profile.highPrompts.end(), ref)
                           != m_profile.highPrompts.end();
    placement.availableWidth = width() - FrameMarginRight;

    // A child made after the window is shown stays hidden until shown: the
    // page waits there, invisible, until its turn.
    page.frame = new QuestionPage(m_test.variant(variant).question(k), placement, this);
    page.frame->setObjectName(questionFrameName(variant, k));
    connect(page.frame, &QuestionPage::optionSelected, this, &MainWindow::OptionClick);
    if (k == m_test.questionCount()) {
        page.button = m_checkButton;
    } else {
        auto *next = addButton(this, nextButtonName(variant, k), QStringLiteral("Далее  ->"), {320, 168, 90, 49},
                               boldFont(ButtonFontPx));
        next->ignoreClicksRightAfterShow();
        page.button = next;
        connect(page.button, &QPushButton::clicked, this, &MainWindow::NextButtonClick);
    }
    return page;
}

void MainWindow::showPage(int variant, int k)
{
    Page &shown = page(variant, k);
    shown.frame->show();
    shown.button->show();
    shown.frame->focusOptions();
    // While the student reads this page, the next one is built, still hidden.
    if (k < m_test.questionCount())
        QTimer::singleShot(0, this, [this, variant, k] { page(variant, k + 1); });
}

void MainWindow::hidePage(int variant, int k)
{
    Page &built = m_pages[variant - 1][k - 1];
    if (built.frame) {
        built.frame->hide();
        built.button->hide();
    }
}
