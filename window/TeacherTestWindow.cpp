#include "window/TeacherTestWindow.h"

#include "desktop/QtText.h"
#include "gift/TeacherOutline.h"
#include "record/ResultsFile.h"
#include "text/VisibleText.h"
#include "window/ClassicPushButton.h"
#include "window/ControlNames.h"
#include "window/Look.h"
#include "window/NamePrompt.h"
#include "window/ProgramWindow.h"
#include "window/ResultPanels.h"
#include "window/TeacherDetailsPanel.h"
#include "window/TeacherQuestionPage.h"
#include "window/VariantChooser.h"
#include "window/VariantChooserAccessible.h"
#include "window/WindowFitter.h"
#include "window/WrappedLabel.h"
#include "window/WrappedText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ButtonFontPx = 13;
constexpr int ChooserMinWidth = 193;
constexpr int TitleFontPx = 16;
constexpr int TitleMostLines = 4; // a longer title ends with «…» on the screens, whole in the window's title

ClassicPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, QSize size, const QFont &font)
{
    ClassicPushButton *button = ProgramWindow::addButton(parent, name, caption, font);
    button->setFixedSize(size);
    return button;
}

QFont boldFont(int pixelSize)
{
    return Look::msSansSerif(pixelSize, Look::Weight::Bold);
}

// The test's title as a student may be shown it: plain text, every control
// character and direction override made a visible escape.
QString shownTitle(const std::string &title)
{
    return qtText(visibleText(title));
}

// The longest beginning of `text` that, followed by «…» where it is cut,
// takes at most `lines` lines at `width`.
QString cutToLines(const QString &text, const QFont &font, int width, int lines)
{
    const int most = lines * QFontMetrics(font).lineSpacing();
    if (WrappedText::height(text, font, width) <= most)
        return text;
    qsizetype fits = 0, tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        (WrappedText::height(text.left(middle) + QChar(0x2026), font, width) <= most ? fits : tooLong) = middle;
    }
    return text.left(fits).trimmed() + QChar(0x2026);
}

// A screen of controls one above the other, each centred, `gap` apart, the
// group in the middle of the client area; the test's title, when given,
// across its top.
QWidget *centredScreen(QWidget *window, std::initializer_list<QWidget *> controls, int gap, QWidget *title = nullptr)
{
    auto *screen = new QWidget(window);
    auto *layout = new QVBoxLayout(screen);
    if (title) {
        title->setParent(screen);
        layout->addWidget(title, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    for (QWidget *control : controls) {
        if (control != *controls.begin())
            layout->addSpacing(gap);
        control->setParent(screen);
        layout->addWidget(control, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    return screen;
}

} // namespace

// A title and a fixed dialog frame, which Windows draws without a sizing
// border, as the built-in programs' window has.
TeacherTestWindow::TeacherTestWindow(const TeacherTest &test, std::uint32_t seed, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_test(test), m_lockDeadline(LockDeadline), m_run(outlineOf(test), seed)
{
    ProgramWindow::setUp(this);
    // The window's title names the test, as the record does. The toolkit
    // takes "[*]" in a title for the place of a mark of changes: doubled,
    // it stands for itself.
    const QString title = QStringLiteral("Тест: ") + shownTitle(test.title);
    setWindowTitle(QString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    setAccessibleName(title);
    setFixedSize(ClientSize);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    move(free.center() - QPoint(ClientSize.width() / 2, ClientSize.height() / 2));
    new WindowFitter(this); // where the screen is too small for that place or size
    m_screens = new QStackedLayout(this);
    m_screens->addWidget(buildStartScreen());
    m_startButton->setFocus();
}

QWidget *TeacherTestWindow::buildStartScreen()
{
    m_startButton = addButton(this, QLatin1String(ControlName::StartButton), QStringLiteral("Начать Тест"), {209, 129},
                              boldFont(16));
    auto *exitButton = addButton(this, QLatin1String(ControlName::StartExitButton), QStringLiteral("Выход"), {89, 33},
                                 boldFont(ButtonFontPx));
    connect(m_startButton, &QPushButton::clicked, this, &TeacherTestWindow::Button21Click);
    connect(exitButton, &QPushButton::clicked, this, &TeacherTestWindow::Button44Click);
    return centredScreen(this, {m_startButton, exitButton}, 16, titleLabel());
}

// The width of a screen inside its margins.
int TeacherTestWindow::roomWidth() const
{
    return ClientSize.width() - 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
}

// The test's title in large letters across the screen, each line centred,
// wrapped to the client area's width, at most a few lines of it.
QWidget *TeacherTestWindow::titleLabel()
{
    auto *label = new WrappedLabel(QString(), this);
    label->setObjectName(QStringLiteral("TestTitle"));
    label->setFont(boldFont(TitleFontPx));
    label->setAlignment(Qt::AlignHCenter);
    const int width = roomWidth();
    label->setText(cutToLines(shownTitle(m_test.title), label->font(), width, TitleMostLines));
    label->setAccessibleName(shownTitle(m_test.title));
    label->setFixedWidth(std::min(width, label->sizeHint().width()));
    return label;
}

void TeacherTestWindow::Button21Click()
{
    if (!m_run.begin())
        return;
    const QString name = NamePrompt::ask(this);
    if (!isVisible()) // closed from the desktop meanwhile
        return;
    m_run.registerStudent(name.toStdString());
    if (m_run.state() == RunState::Answering) { // one variant: nothing to choose
        showPage(1);
        return;
    }
    buildVariantChoice();
    showScreen(m_choiceScreen, m_chooser);
}

void TeacherTestWindow::Button23Click()
{
    if (m_run.confirmVariant(m_chooser->currentText().toStdString()))
        showPage(1);
}

void TeacherTestWindow::OptionClick(int position)
{
    m_run.optionSelected(position);
}

void TeacherTestWindow::NextButtonClick()
{
    if (m_run.next())
        showPage(m_run.pageNumber());
}

void TeacherTestWindow::Button20Click()
{
    if (!m_run.check()) // a second press appends no second record
        return;
    buildResultPanels();
    m_reportPanel->showResults(m_run);
    showScreen(m_reportScreen, m_reportPanel->detailsButton());
    m_record = recordLinesOf(m_run);
    ProgramWindow::saveRecord(this, m_run.studentName(), m_record, m_lockDeadline);
}

void TeacherTestWindow::Button43Click()
{
    if (m_run.showDetails())
        showScreen(m_detailsScreen, m_detailsPanel->exitButton());
}

void TeacherTestWindow::Button44Click()
{
    if (m_run.exit())
        ProgramWindow::pauseAndClose(this);
}

void TeacherTestWindow::closeEvent(QCloseEvent *event)
{
    ProgramWindow::rejectOpenDialogs(this);
    event->accept();
}

// The focus moves onto the new screen's control before the screen it
// leaves is hidden and could hand it to one of its own.
void TeacherTestWindow::showScreen(QWidget *screen, const std::function<void()> &focus)
{
    if (m_screens->indexOf(screen) < 0)
        m_screens->addWidget(screen);
    screen->show();
    focus();
    m_screens->setCurrentWidget(screen);
}

void TeacherTestWindow::showScreen(QWidget *screen, QWidget *focus)
{
    showScreen(screen, [focus] { focus->setFocus(Qt::TabFocusReason); });
}

// The chooser and its "ОК" are needed once, after the registration.
void TeacherTestWindow::buildVariantChoice()
{
    QAccessible::installFactory(VariantChooserAccessible::create); // before the chooser is asked for its own
    m_chooser = new VariantChooser(this);
    m_chooser->setObjectName(QLatin1String(ControlName::VariantChooser));
    // As wide as its longest name, each added: a name cut off in the field
    // or the list could pass for another one.
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const TeacherVariant &variant : m_test.variants)
        m_chooser->addItem(qtText(variant.name));
    m_chooser->setCurrentIndex(-1);
    m_chooser->setEditText(QString::fromUtf8(VariantChooser::InitialText));
    m_chooser->setFixedWidth(std::clamp(m_chooser->sizeHint().width(), ChooserMinWidth, roomWidth()));
    m_okButton = addButton(this, QLatin1String(ControlName::VariantOkButton), QStringLiteral("ОК"), {89, 33}, font());
    connect(m_okButton, &QPushButton::clicked, this, &TeacherTestWindow::Button23Click);
    m_choiceScreen = centredScreen(this, {m_chooser, m_okButton}, 64, titleLabel());
}

// The panels are needed once, after the check.
void TeacherTestWindow::buildResultPanels()
{
    m_reportPanel = new ReportPanel({}, this);
    m_reportPanel->setFixedSize(m_reportPanel->size());
    m_reportScreen = centredScreen(this, {m_reportPanel}, 0);

    const TeacherVariant &variant = m_test.variants.at(static_cast<std::size_t>(m_run.chosenVariant() - 1));
    std::vector<DetailsRow> rows;
    for (int p = 1; p <= m_run.questionCount(); ++p) {
        const int k = m_run.questionOnPage(p);
        rows.push_back({k, qtText(variant.questions.at(static_cast<std::size_t>(k - 1)).prompt),
                        m_run.flags()[static_cast<std::size_t>(k - 1)] != 0, std::string(m_run.mark(k))});
    }
    m_detailsPanel = new TeacherDetailsPanel(rows, this);
    m_detailsScreen = new QWidget(this);
    (new QVBoxLayout(m_detailsScreen))->addWidget(m_detailsPanel);
    connect(m_reportPanel->detailsButton(), &QPushButton::clicked, this, &TeacherTestWindow::Button43Click);
    connect(m_reportPanel->exitButton(), &QPushButton::clicked, this, &TeacherTestWindow::Button44Click);
    connect(m_detailsPanel->exitButton(), &QPushButton::clicked, this, &TeacherTestWindow::Button44Click);
}

TeacherTestWindow::Page &TeacherTestWindow::page(int p)
{
    const int count = m_run.questionCount();
    m_pages.resize(static_cast<std::size_t>(count));
    Page &page = m_pages[static_cast<std::size_t>(p - 1)];
    if (page.screen)
        return page;
    const int variant = m_run.chosenVariant();
    const int k = m_run.questionOnPage(p);
    const TeacherQuestion &question = m_test.variants.at(static_cast<std::size_t>(variant - 1))
                                          .questions.at(static_cast<std::size_t>(k - 1));
    page.screen = new QWidget(this);
    page.frame = new TeacherQuestionPage(question, m_run.optionOrder(k), p, count, page.screen);
    page.frame->setObjectName(questionFrameName(variant, p));
    connect(page.frame, &TeacherQuestionPage::optionSelected, this, &TeacherTestWindow::OptionClick);
    const bool last = p == count;
    auto *button = addButton(page.screen, last ? QLatin1String(ControlName::CheckButton) : nextButtonName(variant, p),
                             last ? QStringLiteral("Проверить") : QStringLiteral("Далее  ->"),
                             last ? QSize(169, 49) : QSize(90, 49), boldFont(ButtonFontPx));
    button->ignoreClicksRightAfterShow();
    connect(button, &QPushButton::clicked, this,
            last ? &TeacherTestWindow::Button20Click : &TeacherTestWindow::NextButtonClick);
    page.button = button;
    auto *layout = new QVBoxLayout(page.screen);
    layout->addWidget(page.frame, 1);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    m_screens->addWidget(page.screen);
    return page;
}

void TeacherTestWindow::showPage(int p)
{
    Page &shown = page(p);
    showScreen(shown.screen, [&shown] { shown.frame->focusOptions(); });
    // While the student reads this page, the next one is built, still hidden.
    if (p < m_run.questionCount())
        QTimer::singleShot(0, this, [this, p] { page(p + 1); });
}
