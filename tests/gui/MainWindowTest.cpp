// The real window of both programs, driven through whole runs by the mouse
// and by the keyboard alone, with the results file it leaves behind. Clicks
// go to points of the window and keys to the active window, as a desktop
// delivers them.

#include "gui/LayoutChecks.h"
#include "record/ResultsFile.h"
#include "support/ExpectedRecord.h"
#include "support/Files.h"
#include "support/RunDriver.h"
#include "support/WindowDriver.h"
#include "window/ControlNames.h"
#include "window/Look.h"
#include "window/NamePrompt.h"
#include "desktop/QtText.h"
#include "window/ErrorBox.h"
#include "window/KeyRepeatFilter.h"
#ifdef Q_OS_WIN
#include "support/WindowsKeyMessages.h"
#include "support/WindowsTitleBar.h"
#endif

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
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

// What a screen reader finds in the window's accessible tree: the role,
// name and value of every node it is told is showing.
QStringList showingNodes(QAccessibleInterface *node)
{
    QStringList nodes;
    if (!node || node->state().invisible)
        return nodes;
    nodes << QStringLiteral("%1 %2 = %3")
                 .arg(int(node->role()), 0, 16)
                 .arg(node->text(QAccessible::Name), node->text(QAccessible::Value));
    for (int i = 0; i < node->childCount(); ++i)
        nodes << showingNodes(node->child(i));
    return nodes;
}

QString roleAndName(QAccessible::Role role, const QString &name)
{
    return QStringLiteral("%1 %2 = ").arg(int(role), 0, 16).arg(name);
}

QAccessibleInterface *accessibleFocus()
{
    return QAccessible::queryAccessibleInterface(QApplication::focusWidget());
}

// A click as the desktop delivers it to a window that is not active: the
// window manager activates the window under the pointer, then the click
// arrives.
void clickAsTheDesktopDoes(QWidget *w, const QString &name)
{
    w->activateWindow();
    click(w, name);
}

// The lock deadline of tests that wait it out: short, so that they do not
// wait as long as a student would.
constexpr std::chrono::milliseconds QuickLockDeadline{300};

// Where in a run the student double-clicks or holds Enter down.
enum class Stage { StartScreen, NamePrompt, VariantOk, Check, Report };
enum class Input { DoubleClick, HeldEnter };
constexpr int HeldRepeats = 5;

// What the toolkit's bridge to a screen reader does with each key the window
// system delivers: holds it back, and once the reader lets it go on, posts
// a copy, without the key's time, to the same receiver.
class ScreenReaderBridge : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto &key = static_cast<const QKeyEvent &>(*event);
        QCoreApplication::postEvent(watched, new QKeyEvent(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                                           key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                                           key.isAutoRepeat(), key.count()));
        return true;
    }
};

// Keys as X delivers them, each with the server's time in milliseconds:
// "P10" a press at 10, "R90" a release, "P*700" a press the toolkit marked
// as a held key's repeat.
void sendStampedKeys(Qt::Key key, const QString &strokes)
{
    for (const QString &stroke : strokes.split(QLatin1Char(' '))) {
        const bool marked = stroke.at(1) == QLatin1Char('*');
        const auto time = stroke.mid(marked ? 2 : 1).toULong();
        const auto type = stroke.front() == QLatin1Char('P') ? QEvent::KeyPress : QEvent::KeyRelease;
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            keyboardWindow(), time, type, key, Qt::NoModifier, QString(), marked);
        // The event loop between two keys: the posted copies, then what they posted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }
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
    void noDoubleClickOrHeldKeySkipsAScreen_data();
    void noDoubleClickOrHeldKeySkipsAScreen();
    void doubleClickMovesOnOnePage_data();
    void doubleClickMovesOnOnePage();
    void closeCommandEndsAtOnce_data();
    void closeCommandEndsAtOnce();
    void everyExitButtonPausesThenCloses_data();
    void everyExitButtonPausesThenCloses();
    void aFailedSaveIsTriedAgainFromTheErrorBox_data();
    void aFailedSaveIsTriedAgainFromTheErrorBox();
    void errorBoxFitsItsTexts_data();
    void errorBoxFitsItsTexts();
    void cancelledPromptWritesToTheAnonymousFile();
    void aRepeatedCheckAppendsNothing();
    void screenReaderReadsTheResultFromTheFocus();
    void aPressAfterALostReleaseCounts();
    void everyPressCountsAndAHeldKeyOnce_data();
    void everyPressCountsAndAHeldKeyOnce();
    void screenReaderFindsEachControlForWhatItIs();
    void errorBoxTellsOneFocus();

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
    const TestDefinition &test = m_window->test();
    for (int k = 1; k <= test.questionCount(); ++k) {
        if (onPage)
            onPage(k);
        readPage();
        click(m_window.get(), k < test.questionCount() ? nextButtonName(variant, k) : ControlName::CheckButton);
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
    QCOMPARE(w->objectName(), ControlName::Window);
    QCOMPARE(w->windowTitle(), QStringLiteral("Тест"));
    QCOMPARE(w->accessibleName(), QStringLiteral("Тест"));
    QCOMPARE(w->size(), size);
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    QCOMPARE(w->pos(), position);
    QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(w->palette().color(QPalette::Window).rgb() & 0xFFFFFF, Look::Silver);
    QCOMPARE(QFontInfo(find(w, ControlName::StartButton)->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans")); // dialogs and menus too
    QCOMPARE(shownChildren(w), (QStringList{ControlName::StartButton, ControlName::StartExitButton}));
    QCOMPARE(QApplication::focusWidget(), find(w, ControlName::StartButton));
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
    const TestDefinition &test = w->test();
    const int n = test.questionCount();
    const QString student = QStringLiteral("Мария Иванова");

    QVERIFY(*registerAs(w, student));
    QVERIFY(find(w, ControlName::VariantChooser)->isVisible());
    QVERIFY(!find(w, ControlName::StartButton)->isVisible());
    QCOMPARE(LayoutChecks::firstFault(w), QString());
    chooseVariant(w, QStringLiteral("Вариант %1").arg(variant)); // typed by hand
    QVERIFY(!find(w, ControlName::VariantChooser)->isVisible());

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
        QVERIFY(shownChildren(w).contains(k < n ? nextButtonName(variant, k) : ControlName::CheckButton));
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
    QWidget *report = find(w, ControlName::ReportPanel);
    QCOMPARE(shownChildren(w), QStringList{ControlName::ReportPanel});
    const QString grade = QString::fromUtf8(test.gradeFor(expectedRight).data());
    QCOMPARE(find<QLabel>(w, ControlName::WrongCount)->text(), QString::number(n - expectedRight));
    QCOMPARE(find<QLabel>(w, ControlName::RightCount)->text(), QString::number(expectedRight));
    QCOMPARE(find<QLabel>(w, ControlName::Grade)->text(), grade);
    QCOMPARE(find<QLabel>(w, ControlName::WrongCount)->accessibleName(),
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
    readPage();
    click(w, ControlName::DetailsButton);
    QWidget *details = find(w, ControlName::DetailsPanel);
    QCOMPARE(shownChildren(w), QStringList{ControlName::DetailsPanel});
    for (int k = 1; k <= n; ++k) {
        const auto *mark = find<QLabel>(details, markName(k));
        QCOMPARE(mark->text(), marks[k - 1] ? QStringLiteral("+") : QStringLiteral("-"));
        QCOMPARE(textColor(mark).rgb() & 0xFFFFFF, marks[k - 1] ? Look::Red : Look::Black);
    }
    QCOMPARE(LayoutChecks::firstFault(details), QString());

    readPage();
    click(w, ControlName::DetailsExitButton);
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
    const TestDefinition &test = w->test();
    const int n = test.questionCount();
    const auto focusShown = [] {
        QWidget *focus = visibleFocus();
        return focus ? focus->objectName() : QStringLiteral("(none shown)");
    };

    QCOMPARE(focusShown(), ControlName::StartButton);
    const auto prompted = whenDialog<NamePrompt>([](NamePrompt *) {
        type(QStringLiteral("Пётр Сидоров"));
        press(Qt::Key_Return);
    });
    press(Qt::Key_Return); // Enter starts the test
    QVERIFY(*prompted);
    QCOMPARE(focusShown(), ControlName::VariantChooser);
    press(Qt::Key_A, Qt::ControlModifier);
    type(variant == 1 ? QStringLiteral("В") : QStringLiteral("Вариант 2"));
    press(Qt::Key_Tab);
    QCOMPARE(focusShown(), ControlName::VariantOkButton);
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
        QCOMPARE(focusShown(), k < n ? nextButtonName(variant, k) : ControlName::CheckButton);
        press(Qt::Key_Return);
    }

    QCOMPARE(focusShown(), ControlName::DetailsButton);
    const std::string record = readFile("Пётр Сидоров.txt");
    const auto right = std::count(marks.begin(), marks.end(), true);
    QCOMPARE(record, expectedRecord(variant, marks, test.gradeFor(static_cast<int>(right))));
    press(Qt::Key_Return);
    QCOMPARE(shownChildren(w), QStringList{ControlName::DetailsPanel});
    QCOMPARE(focusShown(), ControlName::DetailsExitButton);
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
    auto *chooser = find<QComboBox>(w, ControlName::VariantChooser);
    QCOMPARE(chooser->currentIndex(), -1);
    QCOMPARE(chooser->count(), 2);
    click(w, ControlName::VariantChooser);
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
    click(w, ControlName::VariantOkButton);
    if (variant) {
        QCOMPARE(w->run().chosenVariant(), variant);
        QVERIFY(find(w, questionFrameName(variant, 1))->isVisible());
        return;
    }
    QCOMPARE(w->run().state(), RunState::VariantChoice);
    QCOMPARE(shownChildren(w), (QStringList{ControlName::VariantOkButton, ControlName::VariantChooser}));
    chooseVariant(w, QStringLiteral("Вариант 1")); // another try
    QVERIFY(find(w, questionFrameName(1, 1))->isVisible());
}

void MainWindowTest::noDoubleClickOrHeldKeySkipsAScreen_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Input>("input");
    QTest::newRow("double click on Начать Тест") << Stage::StartScreen << Input::DoubleClick;
    QTest::newRow("Enter held on the start screen") << Stage::StartScreen << Input::HeldEnter;
    QTest::newRow("Enter held in the name prompt") << Stage::NamePrompt << Input::HeldEnter;
    QTest::newRow("double click on ОК") << Stage::VariantOk << Input::DoubleClick;
    QTest::newRow("double click on Проверить") << Stage::Check << Input::DoubleClick;
    QTest::newRow("double click on Просмотреть результаты подробно") << Stage::Report << Input::DoubleClick;
    QTest::newRow("Enter held on the report") << Stage::Report << Input::HeldEnter;
}

// A whole run with one double click or one held Enter in it: every screen
// comes in its turn with the focus on its first control, the name prompt
// keeps the keyboard until the name is typed, and the record goes, once,
// to the file named after the student.
void MainWindowTest::noDoubleClickOrHeldKeySkipsAScreen()
{
    QFETCH(Stage, stage);
    QFETCH(Input, input);
    MainWindow *w = open(QStringLiteral("test10"));
    const QString student = QStringLiteral("Ирина Котова");
    const auto screenIs = [w](const QStringList &controls, QWidget *focus) {
        QVERIFY(w->isVisible());
        QCOMPARE(shownChildren(w), controls);
        QTRY_COMPARE(visibleFocus(), focus); // once the window has the keyboard back
    };

    // The name prompt
    bool promptHadTheKeyboard = false;
    const auto answered = whenDialog<NamePrompt>([&](NamePrompt *prompt) {
        if (stage == Stage::StartScreen) {
            if (input == Input::DoubleClick)
                clickAsTheDesktopDoes(w, ControlName::StartButton); // the second click lands on the window
            else
                keyRepeats(Qt::Key_Return, HeldRepeats);
            promptHadTheKeyboard = QTest::qWaitFor([&] { // the window system's activations come in turn
                return prompt->isVisible() && QGuiApplication::focusWindow() == prompt->windowHandle()
                       && visibleFocus() == find(prompt, QStringLiteral("NameEdit"));
            });
            if (input == Input::HeldEnter)
                keyUp(Qt::Key_Return);
        }
        type(student);
        if (stage == Stage::NamePrompt) {
            keyDown(Qt::Key_Return); // held on, into the variant choice
            return;
        }
        press(Qt::Key_Return);
        if (prompt->isVisible()) // the keys went elsewhere: end the prompt, fail below
            prompt->reject();
    });
    if (stage == Stage::StartScreen && input == Input::HeldEnter)
        keyDown(Qt::Key_Return);
    else
        click(w, ControlName::StartButton);
    QVERIFY(*answered);
    if (stage == Stage::StartScreen)
        QVERIFY(promptHadTheKeyboard);
    if (stage == Stage::NamePrompt) {
        QTRY_COMPARE(QGuiApplication::focusWindow(), w->windowHandle());
        keyRepeats(Qt::Key_Return, HeldRepeats);
        keyUp(Qt::Key_Return);
    }
    QCOMPARE(w->run().studentName(), student.toStdString());
    screenIs({ControlName::VariantOkButton, ControlName::VariantChooser}, find(w, ControlName::VariantChooser));

    // The variant choice and the pages, answered by nothing
    typeVariant(w, QStringLiteral("Вариант 1"));
    if (stage == Stage::VariantOk)
        doubleClick(w, ControlName::VariantOkButton);
    else
        click(w, ControlName::VariantOkButton);
    screenIs({nextButtonName(1, 1), questionFrameName(1, 1)}, option(w, 1, 1, 1));
    for (int k = 1; k <= 10; ++k) {
        readPage();
        if (k == 10 && stage == Stage::Check)
            doubleClick(w, ControlName::CheckButton);
        else
            click(w, k < 10 ? nextButtonName(1, k) : ControlName::CheckButton);
    }
    screenIs({ControlName::ReportPanel}, find(w, ControlName::DetailsButton));
    const std::string record = expectedRecord(1, std::vector<bool>(10, false), "2");
    QCOMPARE(readFile((student + QStringLiteral(".txt")).toStdString()), record);

    // The report and the details
    readPage();
    if (stage != Stage::Report) {
        click(w, ControlName::DetailsButton);
    } else if (input == Input::DoubleClick) {
        doubleClick(w, ControlName::DetailsButton);
    } else {
        keyDown(Qt::Key_Return);
        keyRepeats(Qt::Key_Return, HeldRepeats);
        keyUp(Qt::Key_Return);
    }
    screenIs({ControlName::DetailsPanel}, find(w, ControlName::DetailsExitButton));
    QCOMPARE(w->run().state(), RunState::Details);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{student + QStringLiteral(".txt")});
    QCOMPARE(readFile((student + QStringLiteral(".txt")).toStdString()), record);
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
    QCOMPARE(w->run().pageNumber(), page + 1);
    QCOMPARE(w->run().state(), RunState::Answering);
    QVERIFY(find(w, questionFrameName(1, page + 1))->isVisible());
    QCOMPARE(QApplication::focusWidget(), option(w, 1, page + 1, 1)); // the second click took no focus either
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList());
    readPage();
    click(w, page + 1 < 20 ? nextButtonName(1, page + 1) : ControlName::CheckButton); // a single click still works
    QCOMPARE(w->run().pageNumber(), std::min(page + 2, 20));
}

void MainWindowTest::closeCommandEndsAtOnce_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("name prompt open") << "prompt";
    QTest::newRow("answering") << "answering";
    QTest::newRow("error box open") << "error box";
    QTest::newRow("waiting for a busy results file") << "file busy";
}

// The desktop's close command closes the window at once in any state, also
// over a dialog or while it waits for the results file; a run closed before
// the check leaves no file, and one closed while waiting writes nothing.
void MainWindowTest::closeCommandEndsAtOnce()
{
    QFETCH(QString, when);
    MainWindow *w = open(QStringLiteral("test10"));
    QElapsedTimer clock;
    std::shared_ptr<bool> answered;
    QProcess holder; // another program at the results file
    // It takes the name on a command line, which on Windows carries the
    // system's code page only.
    const QString student = when == QLatin1String("file busy") ? QStringLiteral("Petrov") : QStringLiteral("Петров");
    const QString file = student + QStringLiteral(".txt");
    if (when == QLatin1String("prompt")) {
        answered = whenDialog<NamePrompt>([&](NamePrompt *) {
            clock.start();
            closeFromTheDesktop(w);
        });
        click(w, ControlName::StartButton);
    } else {
        startAnswering(student, QStringLiteral("Вариант 1"));
        if (when == QLatin1String("answering")) {
            readPage();
            click(w, nextButtonName(1, 1));
            clock.start();
            closeFromTheDesktop(w);
        } else if (when == QLatin1String("error box")) {
            QVERIFY(QDir().mkdir(file));
            answered = whenDialog<QMessageBox>([&](QMessageBox *) {
                clock.start();
                closeFromTheDesktop(w);
            });
            passAllPages(1);
        } else {
            // The helper is built beside this test program.
            holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/append-helper"),
                         {QStringLiteral("hold"), student, QString::number(10 * LockDeadline.count())});
            QVERIFY(holder.waitForReadyRead(30000)); // a program starts slowly under Wine
            QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
            // Once the report is up the window waits for the file; the close
            // command comes as the desktop sends it, queued for the window.
            QTimer closeWhileWaiting;
            closeWhileWaiting.setInterval(10);
            connect(&closeWhileWaiting, &QTimer::timeout, [&] {
                if (const QWidget *report = find(w, ControlName::ReportPanel); report && report->isVisible()) {
                    closeWhileWaiting.stop();
                    clock.start();
                    QWindowSystemInterface::handleCloseEvent(w->windowHandle());
                }
            });
            closeWhileWaiting.start();
            passAllPages(1);
            QVERIFY(clock.isValid());
        }
    }
    QVERIFY(!answered || *answered);
    QVERIFY(!w->isVisible());
    QVERIFY(clock.elapsed() < ExitPauseMs.count()); // no pause
    QVERIFY(!QApplication::activeModalWidget());
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
    if (holder.state() == QProcess::NotRunning) {
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    holder.kill(); // nothing was written while it held the file, nor after
    holder.waitForFinished();
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{file});
    QCOMPARE(readFile(file.toStdString()), std::string());
}

void MainWindowTest::everyExitButtonPausesThenCloses_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("start screen") << ControlName::StartExitButton;
    QTest::newRow("report panel") << ControlName::ReportExitButton;
    QTest::newRow("details panel") << ControlName::DetailsExitButton;
}

void MainWindowTest::everyExitButtonPausesThenCloses()
{
    QFETCH(QString, button);
    MainWindow *w = open(QStringLiteral("test10"));
    if (button != QLatin1String(ControlName::StartExitButton)) {
        startAnswering(QStringLiteral("A"), QStringLiteral("Вариант 2"));
        passAllPages(2);
        readPage();
        if (button == QLatin1String(ControlName::DetailsExitButton)) {
            click(w, ControlName::DetailsButton);
            readPage();
        }
    }
    QElapsedTimer clock;
    clock.start();
    click(w, button);
    QVERIFY(clock.elapsed() >= ExitPauseMs.count());
    QVERIFY(!w->isVisible());
    QCOMPARE(w->run().state(), RunState::Closing);
}

void MainWindowTest::aFailedSaveIsTriedAgainFromTheErrorBox_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("ending");
    for (const char *fault : {"a busy file", "a folder under the name"}) {
        QTest::addRow("%s, then tried again", fault) << fault << "tried again";
        QTest::addRow("%s, closed from the box", fault) << fault << "closed from the box";
        QTest::addRow("%s, closed from the desktop", fault) << fault << "closed from the desktop";
    }
}

// A record that could not be written, because another program holds the
// file past the deadline or a classmate left a folder under the name: the
// error box says why and offers "Повторить" and "Закрыть", the report
// shown behind it. The run keeps its record through a second refusal, and
// once the fault is gone "Повторить" writes it, once, and the run goes on.
// "Закрыть" and the desktop's close command end the program at once and
// write nothing.
void MainWindowTest::aFailedSaveIsTriedAgainFromTheErrorBox()
{
    QFETCH(QString, fault);
    QFETCH(QString, ending);
    const bool busy = fault == QLatin1String("a busy file");
    const std::string earlier = busy ? "an earlier record\r\n" : "";
    QProcess holder;
    if (busy) {
        writeFile("Petrov.txt", earlier);
        holder.start(QStandardPaths::findExecutable(QStringLiteral("append-helper"), {QApplication::applicationDirPath()}),
                     {QStringLiteral("hold"), QStringLiteral("Petrov"), QStringLiteral("600000")});
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 20000); // "locked"
    } else {
        QVERIFY(QDir().mkdir(QStringLiteral("Petrov.txt")));
    }
    const auto mendFault = [&] {
        holder.kill();
        holder.waitForFinished();
        QDir().rmdir(QStringLiteral("Petrov.txt"));
    };

    MainWindow *w = open(QStringLiteral("test10"));
    w->setLockDeadline(QuickLockDeadline);
    startAnswering(QStringLiteral("Petrov"), QStringLiteral("Вариант 1"));
    QStringList texts, buttons;
    bool reportShown = true;
    std::shared_ptr<bool> again;
    const auto seen = [&](QMessageBox *box) {
        texts << box->text();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        reportShown = reportShown && find(w, ControlName::ReportPanel)->isVisible();
    };
    const auto first = whenDialog<QMessageBox>([&](QMessageBox *box) {
        seen(box);
        if (ending == QLatin1String("closed from the desktop")) {
            closeFromTheDesktop(w);
        } else if (ending == QLatin1String("closed from the box")) {
            const QAbstractButton *close = box->buttons().value(1);
            clickAt(close, close->rect().center());
        } else {
            // Not mended yet: refused once more, then the box is back.
            again = whenDialog<QMessageBox>(
                [&](QMessageBox *box) {
                    seen(box);
                    mendFault();
                    clickAt(box->defaultButton(), box->defaultButton()->rect().center());
                },
                30000);
            press(Qt::Key_Return);
        }
    }, 30000);
    passAllPages(1);
    mendFault();

    QVERIFY(*first);
    QVERIFY(reportShown);
    const QString box = QStringLiteral("File access denied\n\nPetrov.txt\n")
                        + (busy ? QStringLiteral("Файл занят другой программой.\n\n"
                                                 "Нажмите «Повторить», когда файл освободится.")
                                : QStringLiteral("Под этим именем лежит папка, а не файл результатов.\n\n"
                                                 "Нажмите «Повторить», чтобы попробовать ещё раз."))
                        + QStringLiteral("\n«Закрыть» закроет программу, и результат не будет записан.");
    const QStringList boxButtons = {QStringLiteral("Повторить"), QStringLiteral("Закрыть")};
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QMessageBox *>(top) || !top->isVisible(), "no box is left");
    if (ending != QLatin1String("tried again")) {
        QCOMPARE(texts, QStringList{box});
        QCOMPARE(buttons, boxButtons);
        QVERIFY(!w->isVisible());
        QCOMPARE(filesOfTheFolder(), (busy ? std::map<std::string, std::string>{{"Petrov.txt", earlier}}
                                           : std::map<std::string, std::string>{}));
        return;
    }
    QVERIFY(again && *again);
    QCOMPARE(texts, (QStringList{box, box}));
    QCOMPARE(buttons, boxButtons + boxButtons);
    QCOMPARE(filesOfTheFolder(), (std::map<std::string, std::string>{
                                     {"Petrov.txt", earlier + expectedRecord(1, std::vector<bool>(10, false), "2")}}));
    QCOMPARE(shownChildren(w), QStringList{ControlName::ReportPanel});
    QCOMPARE(w->run().state(), RunState::Report);
    QTRY_VERIFY(w->isActiveWindow());
    press(Qt::Key_Return); // the run goes on, from the keyboard too
    QCOMPARE(shownChildren(w), QStringList{ControlName::DetailsPanel});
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
// for the title bar's icon and buttons; still so once the box has redone
// its layout, as it does after it is up. On Windows the window's own
// geometry shows the same: the client area holds the message, and the
// frame is as wide as Windows needs to show the title whole.
void MainWindowTest::errorBoxFitsItsTexts()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    ErrorBox box(title, text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::sendPostedEvents(&box, QEvent::LayoutRequest);
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
    QVERIFY(box.geometry().contains(label->geometry().translated(box.geometry().topLeft())));
    const int titleBar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY(box.width() >= QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title)
                               + 2 * titleBar);
#ifdef Q_OS_WIN
    QVERIFY(WindowsTitleBar::clientWidth(&box) >= label->geometry().right());
    QVERIFY2(WindowsTitleBar::windowWidth(&box) >= WindowsTitleBar::neededWidth(title),
             qPrintable(QStringLiteral("%1 < %2").arg(WindowsTitleBar::windowWidth(&box))
                            .arg(WindowsTitleBar::neededWidth(title))));
#endif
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
    auto *check = find<QPushButton>(w, ControlName::CheckButton);
    QVERIFY(!check->isVisible());
    check->click();
    QCOMPARE(readFile("Петров.txt"), record);
    readPage();
    click(w, ControlName::DetailsButton);
    check->click();
    QCOMPARE(readFile("Петров.txt"), record);
    QCOMPARE(shownChildren(w), QStringList{ControlName::DetailsPanel});
}

// A run by keyboard as a screen reader's user makes it: the chooser and a
// page's frames are named for what they are, "Проверить" puts the focus
// straight on the report's button, which carries the result, and each mark
// of the details is read with its question.
void MainWindowTest::screenReaderReadsTheResultFromTheFocus()
{
    MainWindow *w = open(QStringLiteral("test10"));
    const TestDefinition &test = w->test();
    QVERIFY(*registerAs(w, QStringLiteral("Петров")));
    QAccessibleInterface *chooser = accessibleFocus();
    QCOMPARE(chooser->role(), QAccessible::ComboBox);
    QCOMPARE(chooser->text(QAccessible::Name), QStringLiteral("Выберите вариант"));
    QCOMPARE(chooser->text(QAccessible::Value), QStringLiteral("Выберите вариант......."));
    const QStringList start = showingNodes(QAccessible::queryAccessibleInterface(w));
    QVERIFY2(start.filter(QStringLiteral("Вариант")).isEmpty(), qPrintable(start.join(QLatin1Char('\n'))));
    press(Qt::Key_F4); // the list opened shows its items
    QTRY_COMPARE(showingNodes(chooser).filter(QStringLiteral("Вариант ")).size(), 2);
    press(Qt::Key_Escape);
    QTRY_VERIFY(showingNodes(QAccessible::queryAccessibleInterface(w)).filter(QStringLiteral("Вариант ")).isEmpty());
    chooseVariant(w, QStringLiteral("Вариант 2"));

    QCOMPARE(showingNodes(QAccessible::queryAccessibleInterface(find(w, questionFrameName(2, 1))))
                 .filter(QString::number(int(QAccessible::Grouping), 16) + QLatin1Char(' ')),
             (QStringList{roleAndName(QAccessible::Grouping, QStringLiteral("Первый вопрос")),
                          roleAndName(QAccessible::Grouping, QStringLiteral("Варианты ответов"))}));
    QStringList focused;
    QObject recorder;
    connect(qApp, &QApplication::focusChanged, &recorder, [&](QWidget *, QWidget *now) {
        focused << (now ? now->objectName() : QStringLiteral("(none)"));
    });
    for (int k = 1; k <= test.questionCount(); ++k) { // 7 right, 3 wrong
        const Question &q = test.variant(2).question(k);
        const int position = k <= 7 ? q.correctPosition : wrongPosition(q);
        if (position == 1)
            press(Qt::Key_Space);
        for (int p = 1; p < position; ++p)
            press(Qt::Key_Down);
        press(Qt::Key_Tab);
        focused.clear();
        press(Qt::Key_Return);
    }
    QCOMPARE(focused, QStringList{ControlName::DetailsButton});
    QCOMPARE(accessibleFocus()->text(QAccessible::Name), QStringLiteral("Просмотреть результаты подробно"));
    QCOMPARE(accessibleFocus()->text(QAccessible::Description),
             QStringLiteral("Неправильных ответов: 3. Правильных ответов: 7. Ваша оценка: 4"));

    readPage();
    press(Qt::Key_Return);
    QCOMPARE(accessibleFocus()->text(QAccessible::Name), QStringLiteral("Выход"));
    const QStringList marks = showingNodes(QAccessible::queryAccessibleInterface(find(w, ControlName::DetailsPanel)))
                                  .filter(QStringLiteral(" вопрос: "));
    QCOMPARE(marks.size(), 2 * test.questionCount()); // each caption, and the mark named with it
    for (const auto &[k, name] : std::initializer_list<std::pair<int, const char *>>{
             {1, "Первый вопрос: правильно"}, {7, "Седьмой вопрос: правильно"}, {8, "Восьмой вопрос: неправильно"},
             {10, "Десятый вопрос: неправильно"}})
        QCOMPARE(QAccessible::queryAccessibleInterface(find(w, markName(k)))->text(QAccessible::Name),
                 QString::fromUtf8(name));
}

// Under Wine a key let go while no window of the program has the keyboard
// never reaches it: the Enter that closed the name prompt on its press
// leaves the toolkit believing the key still held. The next Enter, which
// the system marks as a fresh press, still presses "ОК".
void MainWindowTest::aPressAfterALostReleaseCounts()
{
#ifndef Q_OS_WIN
    QSKIP("Windows' own key messages");
#else
    MainWindow *w = open(QStringLiteral("test10"));
    const auto answered = whenDialog<NamePrompt>([](NamePrompt *prompt) {
        type(QStringLiteral("Петров"));
        WindowsKeyMessages::post(prompt->windowHandle(), WM_KEYDOWN, VK_RETURN); // its release is lost
    });
    WindowsKeyMessages::pressAndRelease(w->windowHandle(), VK_RETURN); // "Начать Тест" has the focus
    QTRY_VERIFY(*answered);
    QTRY_COMPARE(w->run().state(), RunState::VariantChoice);
    QCOMPARE(w->run().studentName(), std::string("Петров"));
    typeVariant(w, QStringLiteral("Вариант 2"));
    press(Qt::Key_Tab); // "ОК"
    WindowsKeyMessages::pressAndRelease(keyboardWindow(), VK_RETURN);
    QTRY_COMPARE(w->run().state(), RunState::Answering);
#endif
}

void MainWindowTest::everyPressCountsAndAHeldKeyOnce_data()
{
    QTest::addColumn<QString>("strokes");
    QTest::addColumn<bool>("screenReader");
    QTest::addColumn<int>("selected"); // the option selected after Down so pressed from the first
    const struct
    {
        const char *name;
        const char *strokes;
        int selected;
    } rows[] = {
        {"three presses", "P10 R90 P1000 R1090 P2000 R2090", 4},
        {"five presses, the last wrapping round", "P10 R90 P200 R290 P400 R490 P600 R690 P800 R890", 1},
        {"a press a moment after the release", "P10 R90 P91 R150", 3},
        {"held, its repeats marked", "P10 P*670 P*710 P*750 R760", 2},
        {"held, X's repeats unmarked", "P10 R670 P670 R710 P710 R760", 2},
        {"held, then pressed again", "P10 R670 P670 R710 P710 R760 P900 R990", 3},
    };
    for (const auto &row : rows)
        for (const bool screenReader : {false, true})
            QTest::newRow(qPrintable(QString::fromUtf8(row.name) + (screenReader ? QStringLiteral(", screen reader on")
                                                                                   : QString())))
                << QString::fromLatin1(row.strokes) << screenReader << row.selected;
}

// Down on a page, pressed and held as X delivers it: each press of the
// key moves on one option, a held key once, and a screen reader's bridge,
// which hands the keys on without their times, changes nothing.
void MainWindowTest::everyPressCountsAndAHeldKeyOnce()
{
    QFETCH(QString, strokes);
    QFETCH(bool, screenReader);
    QFETCH(int, selected);
    MainWindow *w = open(QStringLiteral("test10"));
    startAnswering(QStringLiteral("Петров"), QStringLiteral("Вариант 2"));
    QCOMPARE(QApplication::focusWidget(), option(w, 2, 1, 1));
    // Here X's times: the offscreen window system stamps keys by the toolkit's clock.
    qApp->installEventFilter(new KeyRepeatFilter(KeyRepeatFilter::KeyTimes::ByServer, w));
    ScreenReaderBridge bridge;
    if (screenReader)
        qApp->installEventFilter(&bridge); // after the program's filters, as the bridge starts when a reader asks
    sendStampedKeys(Qt::Key_Down, strokes);
    QTRY_VERIFY(option(w, 2, 1, selected)->isChecked());
    QCOMPARE(QApplication::focusWidget(), option(w, 2, 1, selected));
}

// What a screen reader finds as a student goes from screen to screen: the
// window as a program's window, each page's options as one group of five,
// so that a reader tells "2 of 5", and each question of the details
// reached by Tab, named with its result, all as the screen showed it before.
void MainWindowTest::screenReaderFindsEachControlForWhatItIs()
{
    MainWindow *w = open(QStringLiteral("test10"));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Тест"));
    startAnswering(QStringLiteral("Петров"), QStringLiteral("Вариант 2"));
    const TestDefinition &test = w->test();
    for (int k = 1; k <= test.questionCount(); ++k) {
        for (int p = 1; p <= OptionCount; ++p) {
            QAccessibleInterface *option = QAccessible::queryAccessibleInterface(::option(w, 2, k, p));
            QAccessibleInterface *group = option->parent();
            QCOMPARE(group->role(), QAccessible::Grouping);
            QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Варианты ответов"));
            QCOMPARE(group->childCount(), OptionCount);
            QCOMPARE(group->indexOfChild(option), p - 1);
        }
        if (k % 2 == 0)
            press(Qt::Key_Down); // the second option, every other question
        readPage();
        click(w, k < test.questionCount() ? nextButtonName(2, k) : ControlName::CheckButton);
    }
    readPage();
    press(Qt::Key_Return); // the details
    QCOMPARE(visibleFocus(), find(w, ControlName::DetailsExitButton));
    QStringList reached;
    for (int k = 1; k <= test.questionCount(); ++k) {
        press(Qt::Key_Tab);
        reached << accessibleFocus()->text(QAccessible::Name);
    }
    press(Qt::Key_Tab);
    QCOMPARE(visibleFocus(), find(w, ControlName::DetailsExitButton));
    press(Qt::Key_Backtab);
    QCOMPARE(accessibleFocus()->text(QAccessible::Name), reached.back());
    QCOMPARE(reached.size(), test.questionCount());
    for (int k = 1; k <= test.questionCount(); ++k)
        QCOMPARE(reached[k - 1], qtText(test.detailsCaption(k)) + QLatin1Char(' ')
                                     + (w->run().flags()[k - 1] ? QStringLiteral("правильно")
                                                                : QStringLiteral("неправильно")));
    QCOMPARE(LayoutChecks::firstFault(w), QString());
}

// The error box's focus is its button alone, as a screen reader is told it.
void MainWindowTest::errorBoxTellsOneFocus()
{
    ErrorBox box(QStringLiteral("test10"), QStringLiteral("File access denied\n\nПетров.txt"), nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QList<QObject *> focused;
    const std::function<void(QAccessibleInterface *)> collect = [&](QAccessibleInterface *node) {
        if (node->state().focused)
            focused << node->object();
        for (int i = 0; i < node->childCount(); ++i)
            collect(node->child(i));
    };
    collect(QAccessible::queryAccessibleInterface(&box));
    QCOMPARE(focused, QList<QObject *>{box.button(QMessageBox::Ok)});
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
