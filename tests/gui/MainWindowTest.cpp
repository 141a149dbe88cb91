// The real window of both programs, driven by mouse and keyboard through
// whole runs, with the results file it leaves behind.

#include "LayoutChecks.h"
#include "Look.h"
#include "ExpectedRecord.h"
#include "Files.h"
#include "ResultsFile.h"
#include "RunDriver.h"
#include "BuiltInTests.h"
#include "WindowDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace WindowDriver;

namespace {

const Program &program(const QString &name)
{
    return name == QLatin1String("test20") ? Test20Program : Test10Program;
}

// How the whole run answers question k: right after a wrong try, wrong after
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

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Look::useClassicStyle(); }
    void init();
    void cleanup();

    void startScreen_data();
    void startScreen();
    void wholeRun_data();
    void wholeRun();
    void okRefusesAnyOtherText_data();
    void okRefusesAnyOtherText();
    void typedCompletion_data();
    void typedCompletion();
    void arrowKeysCountLikeClicks();
    void everyExitButtonPausesThenCloses_data();
    void everyExitButtonPausesThenCloses();
    void unwritableResultsFileShowsTheErrorAndKeepsTheReport();
    void cancelledPromptWritesToTheAnonymousFile();
    void closingWhileAnsweringWritesNothing();

private:
    MainWindow *open(const QString &name);
    void startAnswering(const QString &name, const QString &variantText);
    void passAllPages(int variant, const std::function<void(int k)> &onPage = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_previousDir;
};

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
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the window was not exposed");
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
    QCOMPARE(w->size(), size);
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    QCOMPARE(w->pos(), position);
    QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(w->palette().color(QPalette::Window).rgb() & 0xFFFFFF, Look::Silver);
    QCOMPARE(QFontInfo(find(w, QStringLiteral("Button21"))->font()).family(), QStringLiteral("Liberation Sans"));

    QStringList shown;
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            shown << child->objectName();
    shown.sort();
    QCOMPARE(shown, (QStringList{"Button21", "Button22"}));
    w->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), find(w, QStringLiteral("Button21")));
    QCOMPARE(LayoutChecks::firstFault(w), QString());
}

void MainWindowTest::wholeRun_data()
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
void MainWindowTest::wholeRun()
{
    QFETCH(QString, program);
    QFETCH(int, variant);
    MainWindow *w = open(program);
    const WindowProfile &layout = ::program(program).layout;
    const TestDefinition &test = w->run().definition();
    const int n = test.questionCount();
    const QString student = QStringLiteral("Мария Иванова");

    registerAs(w, student);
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
        QStringList shown;
        for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                shown << child->objectName();
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.contains(questionFrameName(variant, k)));
        QVERIFY(shown.contains(k < n ? nextButtonName(variant, k) : QStringLiteral("Button20")));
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
    QVERIFY(report->isVisible());
    QVERIFY(!find(w, questionFrameName(variant, n))->isVisible());
    QVERIFY(!find(w, QStringLiteral("Button20"))->isVisible());
    const QString grade = QString::fromUtf8(test.gradeFor(expectedRight).data());
    QCOMPARE(find<QLabel>(w, QStringLiteral("Label155"))->text(), QString::number(n - expectedRight));
    QCOMPARE(find<QLabel>(w, QStringLiteral("Label156"))->text(), QString::number(expectedRight));
    QCOMPARE(find<QLabel>(w, QStringLiteral("Label157"))->text(), grade);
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
    QVERIFY(details->isVisible());
    QVERIFY(!report->isVisible());
    for (int k = 1; k <= n; ++k) {
        const auto *mark = find<QLabel>(details, QStringLiteral("Mark%1").arg(k));
        const bool right = answerFor(k) == Answer::Right;
        QCOMPARE(mark->text(), right ? QStringLiteral("+") : QStringLiteral("-"));
        QCOMPARE(textColor(mark).rgb() & 0xFFFFFF, right ? Look::Red : Look::Black);
    }
    QCOMPARE(LayoutChecks::firstFault(details), QString());

    click(w, QStringLiteral("Button45"));
    QVERIFY(!w->isVisible());
    QCOMPARE(readFile(resultsFile), record); // written once
}

void MainWindowTest::okRefusesAnyOtherText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("initial text") << QString();
    QTest::newRow("lower case") << "вариант 1";
    QTest::newRow("trailing blank") << "Вариант 2 ";
    QTest::newRow("Latin B") << "Bариант 1";
    QTest::newRow("empty") << "";
}

void MainWindowTest::okRefusesAnyOtherText()
{
    QFETCH(QString, text);
    MainWindow *w = open(QStringLiteral("test10"));
    registerAs(w, QStringLiteral("A"));
    auto *chooser = find<QComboBox>(w, QStringLiteral("ComboBox1"));
    QCOMPARE(chooser->currentText(), QStringLiteral("Выберите вариант......."));
    QCOMPARE(chooser->currentIndex(), -1);
    QCOMPARE(chooser->count(), 2);
    if (text.isNull())
        click(w, QStringLiteral("Button23"));
    else
        chooseVariant(w, text);
    QCOMPARE(w->run().state(), RunState::VariantChoice);
    QVERIFY(chooser->isVisible());
    QVERIFY(find(w, QStringLiteral("Button23"))->isVisible());
    QVERIFY(!find(w, questionFrameName(1, 1)));

    chooseVariant(w, QStringLiteral("Вариант 1")); // another try is still possible
    QVERIFY(find(w, questionFrameName(1, 1))->isVisible());
}

void MainWindowTest::typedCompletion_data()
{
    QTest::addColumn<bool>("emptyFirst");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("upper-case В completes") << true << "В" << "Вариант 1" << true;
    QTest::newRow("lower-case в completes as typed") << true << "в" << "вариант 1" << false;
    QTest::newRow("typed on to the second") << true << "Вариант 2" << "Вариант 2" << true;
    QTest::newRow("behind the initial text") << false << "x" << "Выберите вариант.......x" << false;
}

void MainWindowTest::typedCompletion()
{
    QFETCH(bool, emptyFirst);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    MainWindow *w = open(QStringLiteral("test20"));
    registerAs(w, QStringLiteral("A"));
    auto *chooser = find<QComboBox>(w, QStringLiteral("ComboBox1"));
    QLineEdit *edit = chooser->lineEdit();
    edit->setFocus();
    if (emptyFirst) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        edit->end(false);
    }
    typeText(edit, typed);
    QCOMPARE(chooser->currentText(), shown);
    QTest::keyClick(edit, Qt::Key_Return); // Enter adds no item
    QCOMPARE(chooser->count(), 2);
    click(w, QStringLiteral("Button23"));
    QCOMPARE(w->run().state(), accepted ? RunState::Answering : RunState::VariantChoice);
}

void MainWindowTest::arrowKeysCountLikeClicks()
{
    MainWindow *w = open(QStringLiteral("test20"));
    startAnswering(QStringLiteral("A"), QStringLiteral("Вариант 1"));
    const int correct = Test20.variant(1).question(1).correctPosition; // 4
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    clickOption(w, 1, 1, 1);
    QCOMPARE(QApplication::focusWidget(), option(w, 1, 1, 1));
    QCOMPARE(w->run().flags()[0], 0);
    for (int p = 2; p <= correct; ++p)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(option(w, 1, 1, correct)->isChecked());
    QCOMPARE(w->run().flags()[0], 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(option(w, 1, 1, correct + 1)->isChecked());
    QCOMPARE(w->run().flags()[0], 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(w->run().flags()[0], 1);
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
    whenModal([&](QWidget *box) {
        shownError = qobject_cast<QMessageBox *>(box)->text();
        panelShownMeanwhile = find(w, QStringLiteral("GroupBox41"))->isVisible();
        QTest::keyClick(box, Qt::Key_Return);
    });
    passAllPages(1);
    QVERIFY2(shownError.startsWith(QStringLiteral("File access denied")), qPrintable(shownError));
    QVERIFY(shownError.contains(QStringLiteral("Петров.txt")));
    QVERIFY(panelShownMeanwhile);
    QVERIFY(find(w, QStringLiteral("GroupBox41"))->isVisible());
    QCOMPARE(find<QLabel>(w, QStringLiteral("Label155"))->text(), QStringLiteral("10"));
    QCOMPARE(w->run().state(), RunState::Report);
    click(w, QStringLiteral("Button43")); // the run goes on
    QVERIFY(find(w, QStringLiteral("GroupBox42"))->isVisible());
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

void MainWindowTest::closingWhileAnsweringWritesNothing()
{
    MainWindow *w = open(QStringLiteral("test20"));
    startAnswering(QStringLiteral("Петров"), QStringLiteral("Вариант 1"));
    click(w, nextButtonName(1, 1));
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
