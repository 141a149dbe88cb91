// The real window of both programs, driven through whole runs by the mouse
// and by the keyboard alone, with the results file it leaves behind. Clicks
// go to points of the window and keys to the active window, as a desktop
// delivers them.

#include "ErrorBox.h"
#include "ExpectedRecord.h"
#include "Files.h"
#include "LayoutChecks.h"
#include "Look.h"
#include "NamePrompt.h"
#include "RunDriver.h"
#include "WindowDriver.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

using namespace WindowDriver;

namespace {

const Program &program(const QString &name)
{
    return name == QLatin1String("test20") ? Test20Program : Test10Program;
}

// How the mouse run answers question k: right after a wrong try, wrong after
// the right one, or nothing at all.
enum class Answer { Right, ChangedToWrong, Nothing };

Answer answerFor(int k)
{
    if (k % 4 == 0)
        return Answer::Nothing;
    return k % 3 == 0 ? Answer::ChangedToWrong : Answer::Right;
}

QColor textColor(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

QStringList shownChildren(const QWidget *w)
{
    QStringList shown;
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            shown << child->objectName();
    shown.sort();
    return shown;
}

// A student reads the page before moving on: a button that has just
// appeared takes no click within the double-click interval.
void readPage()
{
    QTest::qWait(QApplication::doubleClickInterval() + 20);
}

// The desktop's close command, as the window system delivers it.
void closeFromTheDesktop(QWidget *w)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w->windowHandle());
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startScreen_data();
    void startScreen();
    void wholeRunByMouse_data();
    void wholeRunByMouse();
    void wholeRunByKeyboard_data();
    void wholeRunByKeyboard();
    void chooserTakesOnlyTheNames_data();
    void chooserTakesOnlyTheNames();
    void doubleClickMovesOnOnePage_data();
    void doubleClickMovesOnOnePage();
    void closeCommandEndsAtOnce_data();
    void closeCommandEndsAtOnce();
    void everyExitButtonPausesThenCloses_data();
    void everyExitButtonPausesThenCloses();
    void unwritableResultsFileShowsTheErrorAndKeepsTheReport();
    void errorBoxFitsItsTexts_data();
    void errorBoxFitsItsTexts();
    void cancelledPromptWritesToTheAnonymousFile();
    void aRepeatedCheckAppendsNothing();

private:
    MainWindow *open(const QString &name);
    void startAnswering(const QString &name, const QString &variantText);
    void passAllPages(int variant, const std::function<void(int k)> &onPage = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_previousDir;
};

void MainWindowTest::initTestCase()
{
    Look::useClassicStyle();
    // Each test opens and closes windows of its own; the test program goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
}

void MainWindowTest::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(m_dir->path());
}

void MainWindowTest::cleanup()
{
    m_window.reset();
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

MainWindow *MainWindowTest::open(const QString &name)
{
    m_window = std::make_unique<MainWindow>(program(name));
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the window did not become active");
    return m_window.get();
}

void MainWindowTest::startAnswering(const QString &name, const QString &variantText)
{
    registerAs(m_window.get(), name);
    chooseVariant(m_window.get(), variantText);
}

void MainWindowTest::passAllPages(int variant, const std::function<void(int k)> &onPage)
{
    const TestDefinition &test = m_window->run().definition();
    for (int k = 1; k <= test.questionCount(); ++k) {
        if (onPage)
            onPage(k);
        readPage();
        click(m_window.get(), k < test.questionCount() ? nextButtonName(variant, k) : QStringLiteral("Button20"));
    }
}

void MainWindowTest::startScreen_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::newRow("test20") << "test20" << QPoint(299, 355) << QSize(753, 233);
    QTest::newRow("test10") << "test10" << QPoint(311, 302) << QSize(771, 250);
}

void MainWindowTest::startScreen()
{
    QFETCH(QString, program);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    MainWindow *w = open(program);
    QCOMPARE(w->objectName(), QStringLiteral("Form1"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Тест"));
    QCOMPARE(w->accessibleName(), QStringLiteral("Тест"));
    QCOMPARE(w->size(), size);
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    QCOMPARE(w->pos(), position);
    QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(w->palette().color(QPalette::Window).rgb() & 0xFFFFFF, Look::Silver);
    QCOMPARE(QFontInfo(find(w, QStringLiteral("Button21"))->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans")); // dialogs and menus too
    QCOMPARE(shownChildren(w), (QStringList{"Button21", "Button22"}));
    QCOMPARE(QApplication::focusWidget(), find(w, QStringLiteral("Button21")));
    QCOMPARE(LayoutChecks::firstFault(w), QString());
}

void MainWindowTest::wholeRunByMouse_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("variant");
    QTest::newRow("test20 variant 1") << "test20" << 1;
    QTest::newRow("test20 variant 2") << "test20" << 2;
    QTest::newRow("test10 variant 1") << "test10" << 1;
    QTest::newRow("test10 variant 2") << "test10" << 2;
}

// Every page of a variant: only that page and its button are shown, the
// telling pages have their given geometry, nothing is cut off; the report,
// the marks, the details and the record in the file agree.
void MainWindowTest::wholeRunByMouse()
{
    QFETCH(QString, program);
    QFETCH(int, variant);
    MainWindow *w = open(program);
    const WindowProfile &layout = ::program(program).layout;
    const TestDefinition &test = w->run().definition();
    const int n = test.questionCount();
    const QString student = QStringLiteral("Мария Иванова");

    QVERIFY(*registerAs(w, student));
    QVERIFY(find(w, QStringLiteral("ComboBox1"))->isVisible());
    QVERIFY(!find(w, QStringLiteral("Button21"))->isVisible());
    QCOMPARE(LayoutChecks::firstFault(w), QString());
    chooseVariant(w, QStringLiteral("Вариант %1").arg(variant)); // typed by hand
    QVERIFY(!find(w, QStringLiteral("ComboBox1"))->isVisible());

    int expectedRight = 0;
    passAllPages(variant, [&](int k) {
        QWidget *frame = find(w, questionFrameName(variant, k));
        QVERIFY(frame && frame->isVisible());
        const Question &q = test.variant(variant).question(k);
        QCOMPARE(qobject_cast<QGroupBox *>(frame)->title(), QString::fromUtf8(q.heading.data(), q.heading.size()));
        for (int p = 1; p <= OptionCount; ++p)
            QCOMPARE(option(w, variant, k, p)->text().toStdString(), std::string(q.optionText(p)));
        QCOMPARE(shownChildren(w).size(), 2);
        QVERIFY(shownChildren(w).contains(questionFrameName(variant, k)));
        QVERIFY(shownChildren(w).contains(k < n ? nextButtonName(variant, k) : QStringLiteral("Button20")));
        for (const FixedPage &fixed : layout.fixedPages)
            if (fixed.page == PageRef{variant, k}) {
                QCOMPARE(frame->geometry(), QRect(QPoint(8, 16), fixed.frame));
                QCOMPARE(frame->findChildren<QGroupBox *>().at(0)->geometry(), fixed.optionsFrame);
            }
        QCOMPARE(LayoutChecks::firstFault(frame), QString());

        switch (answerFor(k)) {
        case Answer::Right:
            clickOption(w, variant, k, wrongPosition(q));
            clickOption(w, variant, k, q.correctPosition);
            ++expectedRight;
            break;
        case Answer::ChangedToWrong:
            clickOption(w, variant, k, q.correctPosition);
            clickOption(w, variant, k, wrongPosition(q));
            break;
        case Answer::Nothing:
            break;
        }
    });

    // The report panel
    QWidget *report = find(w, QStringLiteral("GroupBox41"));
    QCOMPARE(shownChildren(w), QStringList{"GroupBox41"});
    const QString grade = QString::fromUtf8(test.gradeFor(expectedRight).data());
    QCOMPARE(find<QLabel>(w, QStringLiteral("Label155"))->text(), QString::number(n - expectedRight));
    QCOMPARE(find<QLabel>(w, QStringLiteral("Label156"))->text(), QString::number(expectedRight));
    QCOMPARE(find<QLabel>(w, QStringLiteral("Label157"))->text(), grade);
    QCOMPARE(find<QLabel>(w, QStringLiteral("Label155"))->accessibleName(),
             QStringLiteral("Неправильных ответов: %1").arg(n - expectedRight));
    QCOMPARE(LayoutChecks::firstFault(report), QString());

    // The record
    std::vector<bool> marks;
    for (int k = 1; k <= n; ++k)
        marks.push_back(answerFor(k) == Answer::Right);
    const std::string resultsFile = (student + QStringLiteral(".txt")).toStdString();
    const std::string record = readFile(resultsFile);
    QCOMPARE(record, expectedRecord(variant, marks, test.gradeFor(expectedRight)));

    // The details panel
    click(w, QStringLiteral("Button43"));
    QWidget *details = find(w, QStringLiteral("GroupBox42"));
    QCOMPARE(shownChildren(w), QStringList{"GroupBox42"});
    for (int k = 1; k <= n; ++k) {
        const auto *mark = find<QLabel>(details, QStringLiteral("Mark%1").arg(k));
        QCOMPARE(mark->text(), marks[k - 1] ? QStringLiteral("+") : QStringLiteral("-"));
        QCOMPARE(textColor(mark).rgb() & 0xFFFFFF, marks[k - 1] ? Look::Red : Look::Black);
    }
    QCOMPARE(LayoutChecks::firstFault(details), QString());

    click(w, QStringLiteral("Button45"));
    QVERIFY(!w->isVisible());
    QCOMPARE(readFile(resultsFile), record); // written once
}

void MainWindowTest::wholeRunByKeyboard_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("variant");
    QTest::newRow("test20 variant 1") << "test20" << 1;
    QTest::newRow("test10 variant 2") << "test10" << 2;
}

// Enter, Space, Tab, the arrow keys and typing only. How question k is
// answered: by Space on the first option, by arrow keys onto an option
// (right, wrong, or right again after a wrong one), or not at all.
void MainWindowTest::wholeRunByKeyboard()
{
    QFETCH(QString, program);
    QFETCH(int, variant);
    MainWindow *w = open(program);
    const TestDefinition &test = w->run().definition();
    const int n = test.questionCount();
    const auto focusShown = [] {
        QWidget *focus = visibleFocus();
        return focus ? focus->objectName() : QStringLiteral("(none shown)");
    };

    QCOMPARE(focusShown(), QStringLiteral("Button21"));
    const auto prompted = whenDialog<NamePrompt>([](NamePrompt *) {
        type(QStringLiteral("Пётр Сидоров"));
        press(Qt::Key_Return);
    });
    press(Qt::Key_Return); // Enter starts the test
    QVERIFY(*prompted);
    QCOMPARE(focusShown(), QStringLiteral("ComboBox1"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(variant == 1 ? QStringLiteral("В") : QStringLiteral("Вариант 2"));
    press(Qt::Key_Tab);
    QCOMPARE(focusShown(), QStringLiteral("Button23"));
    press(Qt::Key_Enter, Qt::KeypadModifier); // the keypad's Enter as well

    std::vector<bool> marks;
    for (int k = 1; k <= n; ++k) {
        QVERIFY2(find(w, questionFrameName(variant, k))->isVisible(), qPrintable(QString::number(k)));
        QCOMPARE(QApplication::focusWidget(), option(w, variant, k, 1));
        const Question &q = test.variant(variant).question(k);
        const auto arrowsTo = [&](int position) { // from the first option, nothing selected
            for (int p = 1; p < position; ++p)
                press(Qt::Key_Down);
        };
        bool right = false;
        switch (k % 4) {
        case 0: // nothing
            break;
        case 1: // onto the correct option by the arrows, or Space where it is the first
            if (q.correctPosition == 1)
                press(Qt::Key_Space);
            else
                arrowsTo(q.correctPosition);
            right = true;
            break;
        case 2: // onto a wrong option (the first is reached by arrows only past the last)
            arrowsTo(std::max(2, wrongPosition(q)));
            break;
        case 3: // past the correct option and back up to it
            arrowsTo(q.correctPosition);
            press(Qt::Key_Down);
            press(Qt::Key_Up);
            right = true;
            break;
        }
        QCOMPARE(w->run().flags()[k - 1], right ? 1 : 0);
        marks.push_back(right);
        QVERIFY(visibleFocus());
        press(Qt::Key_Tab);
        QCOMPARE(focusShown(), k < n ? nextButtonName(variant, k) : QStringLiteral("Button20"));
        press(Qt::Key_Return);
    }

    QCOMPARE(focusShown(), QStringLiteral("Button43"));
    const std::string record = readFile("Пётр Сидоров.txt");
    const auto right = std::count(marks.begin(), marks.end(), true);
    QCOMPARE(record, expectedRecord(variant, marks, test.gradeFor(static_cast<int>(right))));
    press(Qt::Key_Return);
    QCOMPARE(shownChildren(w), QStringList{"GroupBox42"});
    QCOMPARE(focusShown(), QStringLiteral("Button45"));
    press(Qt::Key_Space);
    QVERIFY(!w->isVisible());
    QCOMPARE(readFile("Пётр Сидоров.txt"), record);
}

void MainWindowTest::chooserTakesOnlyTheNames_data()
{
    QTest::addColumn<QString>("typed"); // null: the initial text left as it is
    QTest::addColumn<bool>("emptyFirst");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("variant"); // 0: "ОК" does nothing
    QTest::newRow("initial text") << QString() << false << "Выберите вариант......." << 0;
    QTest::newRow("upper-case В completes") << "В" << true << "Вариант 1" << 1;
    QTest::newRow("lower-case в completes as typed") << "в" << true << "вариант 1" << 0;
    QTest::newRow("Вар completes") << "Вар" << true << "Вариант 1" << 1;
    QTest::newRow("typed on to the second") << "Вариант 2" << true << "Вариант 2" << 2;
    QTest::newRow("trailing blank") << "Вариант 2 " << true << "Вариант 2 " << 0;
    QTest::newRow("Latin B") << "Bариант 1" << true << "Bариант 1" << 0;
    QTest::newRow("emptied") << "" << true << "" << 0;
    QTest::newRow("behind the initial text") << "x" << false << "Выберите вариант.......x" << 0;
}

// Typed keys, then Enter (which adds no item), then "ОК"; a refused text
// leaves the chooser for another try.
void MainWindowTest::chooserTakesOnlyTheNames()
{
    QFETCH(QString, typed);
    QFETCH(bool, emptyFirst);
    QFETCH(QString, shown);
    QFETCH(int, variant);
    MainWindow *w = open(QStringLiteral("test20"));
    QVERIFY(*registerAs(w, QStringLiteral("A")));
    auto *chooser = find<QComboBox>(w, QStringLiteral("ComboBox1"));
    QCOMPARE(chooser->currentIndex(), -1);
    QCOMPARE(chooser->count(), 2);
    click(w, QStringLiteral("ComboBox1"));
    if (emptyFirst) {
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Backspace);
    } else {
        press(Qt::Key_End);
    }
    type(typed);
    QCOMPARE(chooser->currentText(), shown);
    press(Qt::Key_Return);
    QCOMPARE(chooser->count(), 2);
    QCOMPARE(chooser->currentText(), shown);
    click(w, QStringLiteral("Button23"));
    if (variant) {
        QCOMPARE(w->run().chosenVariant(), variant);
        QVERIFY(find(w, questionFrameName(variant, 1))->isVisible());
        return;
    }
    QCOMPARE(w->run().state(), RunState::VariantChoice);
    QCOMPARE(shownChildren(w), (QStringList{"Button23", "ComboBox1"}));
    chooseVariant(w, QStringLiteral("Вариант 1")); // another try
    QVERIFY(find(w, questionFrameName(1, 1))->isVisible());
}

void MainWindowTest::doubleClickMovesOnOnePage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("the first Далее") << 1;
    QTest::newRow("the last Далее, before the check") << 19;
}

void MainWindowTest::doubleClickMovesOnOnePage()
{
    QFETCH(int, page);
    MainWindow *w = open(QStringLiteral("test20"));
    startAnswering(QStringLiteral("Петров"), QStringLiteral("Вариант 1"));
    for (int k = 1; k < page; ++k) {
        readPage();
        click(w, nextButtonName(1, k));
    }
    readPage();
    doubleClick(w, nextButtonName(1, page));
    QCOMPARE(w->run().questionNumber(), page + 1);
    QCOMPARE(w->run().state(), RunState::Answering);
    QVERIFY(find(w, questionFrameName(1, page + 1))->isVisible());
    QCOMPARE(QApplication::focusWidget(), option(w, 1, page + 1, 1)); // the second click took no focus either
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList());
    readPage();
    click(w, page + 1 < 20 ? nextButtonName(1, page + 1) : QStringLiteral("Button20")); // a single click still works
    QCOMPARE(w->run().questionNumber(), std::min(page + 2, 20));
}

void MainWindowTest::closeCommandEndsAtOnce_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("name prompt open") << "prompt";
    QTest::newRow("answering") << "answering";
    QTest::newRow("error box open") << "error box";
}

// The desktop's close command closes the window at once in any state, also
// over a dialog; a run closed before the check leaves no file.
void MainWindowTest::closeCommandEndsAtOnce()
{
    QFETCH(QString, when);
    MainWindow *w = open(QStringLiteral("test10"));
    QElapsedTimer clock;
    std::shared_ptr<bool> answered;
    if (when == QLatin1String("prompt")) {
        answered = whenDialog<NamePrompt>([&](NamePrompt *) {
            clock.start();
            closeFromTheDesktop(w);
        });
        click(w, QStringLiteral("Button21"));
    } else {
        startAnswering(QStringLiteral("Петров"), QStringLiteral("Вариант 1"));
        if (when == QLatin1String("answering")) {
            readPage();
            click(w, nextButtonName(1, 1));
            clock.start();
            closeFromTheDesktop(w);
        } else {
            QVERIFY(QDir().mkdir(QStringLiteral("Петров.txt")));
            answered = whenDialog<QMessageBox>([&](QMessageBox *) {
                clock.start();
                closeFromTheDesktop(w);
            });
            passAllPages(1);
        }
    }
    QVERIFY(!answered || *answered);
    QVERIFY(!w->isVisible());
    QVERIFY(clock.elapsed() < ExitPauseMs.count()); // no pause
    QVERIFY(!QApplication::activeModalWidget());
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList());
}

void MainWindowTest::everyExitButtonPausesThenCloses_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("start screen") << "Button22";
    QTest::newRow("report panel") << "Button44";
    QTest::newRow("details panel") << "Button45";
}

void MainWindowTest::everyExitButtonPausesThenCloses()
{
    QFETCH(QString, button);
    MainWindow *w = open(QStringLiteral("test10"));
    if (button != QLatin1String("Button22")) {
        startAnswering(QStringLiteral("A"), QStringLiteral("Вариант 2"));
        passAllPages(2);
        if (button == QLatin1String("Button45"))
            click(w, QStringLiteral("Button43"));
    }
    QElapsedTimer clock;
    clock.start();
    click(w, button);
    QVERIFY(clock.elapsed() >= ExitPauseMs.count());
    QVERIFY(!w->isVisible());
    QCOMPARE(w->run().state(), RunState::Closing);
}

void MainWindowTest::unwritableResultsFileShowsTheErrorAndKeepsTheReport()
{
    QVERIFY(QDir().mkdir(QStringLiteral("Петров.txt")));
    MainWindow *w = open(QStringLiteral("test10"));
    startAnswering(QStringLiteral("Петров"), QStringLiteral("Вариант 1"));
    QString shownError;
    bool panelShownMeanwhile = false;
    const auto answered = whenDialog<QMessageBox>([&](QMessageBox *box) {
        shownError = box->text();
        panelShownMeanwhile = find(w, QStringLiteral("GroupBox41"))->isVisible();
        press(Qt::Key_Return);
    });
    passAllPages(1);
    QVERIFY(*answered);
    QVERIFY2(shownError.startsWith(QStringLiteral("File access denied")), qPrintable(shownError));
    QVERIFY(shownError.contains(QStringLiteral("Петров.txt")));
    QVERIFY(panelShownMeanwhile);
    QCOMPARE(shownChildren(w), QStringList{"GroupBox41"});
    QCOMPARE(find<QLabel>(w, QStringLiteral("Label155"))->text(), QStringLiteral("10"));
    QCOMPARE(w->run().state(), RunState::Report);
    QTRY_VERIFY(w->isActiveWindow());
    press(Qt::Key_Return); // the run goes on, from the keyboard too
    QCOMPARE(shownChildren(w), QStringList{"GroupBox42"});
}

void MainWindowTest::errorBoxFitsItsTexts_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("a device's name") << "test10" << "Invalid filename\n\nCON.txt";
    QTest::newRow("a long name") << "test20" << "File access denied\n\nИван Петрович Сидоров-Кузнецов.txt";
    QTest::newRow("a reason") << "test10" << "I/O error 1392\n\nПетров.txt\nфайл повреждён";
    QTest::newRow("markup in a name") << "test10" << "File access denied\n\n<b>Петров</b>.txt"; // shown as typed
}

// Every line of the message whole, as plain text, and the title with room
// for the title bar's icon and button.
void MainWindowTest::errorBoxFitsItsTexts()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    ErrorBox box(title, text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
    QVERIFY(box.geometry().contains(label->geometry().translated(box.geometry().topLeft())));
    const int titleBar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY(box.width() >= QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title)
                               + 2 * titleBar);
}

void MainWindowTest::cancelledPromptWritesToTheAnonymousFile()
{
    open(QStringLiteral("test10"));
    startAnswering(QString(), QStringLiteral("Вариант 2"));
    QCOMPARE(m_window->run().studentName(), std::string());
    passAllPages(2);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{".txt"});
    QVERIFY(readFile(".txt").starts_with("\xC2\xE0\xF0\xE8\xE0\xED\xF2 2\r\n"));
}

// A hidden "Проверить" can still be activated, by a Space reaching it while
// the window is not active: the record is written once all the same.
void MainWindowTest::aRepeatedCheckAppendsNothing()
{
    MainWindow *w = open(QStringLiteral("test10"));
    startAnswering(QStringLiteral("Петров"), QStringLiteral("Вариант 2"));
    passAllPages(2);
    const std::string record = readFile("Петров.txt");
    QCOMPARE(record, expectedRecord(2, std::vector<bool>(10, false), "2"));
    auto *check = find<QPushButton>(w, QStringLiteral("Button20"));
    QVERIFY(!check->isVisible());
    check->click();
    QCOMPARE(readFile("Петров.txt"), record);
    click(w, QStringLiteral("Button43"));
    check->click();
    QCOMPARE(readFile("Петров.txt"), record);
    QCOMPARE(shownChildren(w), QStringList{"GroupBox42"});
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
