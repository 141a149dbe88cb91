// The teacher's window on a small class folder, compared with what
// test-results prints and writes for the same folder; keys go to the active
// window and clicks to points of it, as a desktop delivers them.

#include "desktop/ProgramSetup.h"
#include "journal/JournalFilter.h"
#include "journal/JournalProgram.h"
#include "journal/JournalTable.h"
#include "journal/JournalWindow.h"
#include "journal/SortedRows.h"
#include "gift/Fingerprint.h"
#include "gift/TestFile.h"
#include "record/ResultsFile.h"
#include "support/Files.h"
#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QFileSystemModel>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QCheckBox>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <QJsonArray>
#include <QJsonObject>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>
#include <algorithm>
#include <vector>

#ifdef HAVE_PRINT
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

#include <filesystem>
#include <memory>
#include <optional>
#include <tuple>

using namespace WindowDriver;

namespace {

constexpr int ArrivalDeadlineMs = 5000; // two seconds by design; the rest is for a loaded machine

// A CSV file's rows in the Russian format, figures with the decimal comma as
// the window shows them, split into cells (quoted cells as written by the tool).
QList<QStringList> csvRows(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList cells{QString()};
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                cells.back() += line[++i];
            else if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == QLatin1Char(';') && !quoted)
                cells << QString();
            else
                cells.back() += c;
        }
        rows << cells;
    }
    return rows;
}

int columnNamed(const QAbstractItemModel &model, const QString &header)
{
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString() == header)
            return column;
    return -1;
}

QString cell(const QAbstractItemModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}

// The first row whose cells under the headers read as given, or -1.
int rowWhere(const QAbstractItemModel &model, const std::vector<std::pair<QString, QString>> &cells)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (std::all_of(cells.begin(), cells.end(), [&](const auto &c) {
                return cell(model, row, columnNamed(model, c.first)) == c.second;
            }))
            return row;
    return -1;
}

// Every cell of the questions view is the cell of the tool's questions CSV
// file under the same header.
void compareWithItems(const QAbstractItemModel &questionsView, const QString &items)
{
    const QList<QStringList> questions = csvRows(QByteArray::fromStdString(readFile(items.toStdString())));
    QCOMPARE(questionsView.rowCount(), questions.size() - 1);
    QCOMPARE(questionsView.columnCount(), questions[0].size());
    for (qsizetype r = 0; r < questions.size(); ++r)
        for (qsizetype c = 0; c < questions[r].size(); ++c) {
            const QString shown = r == 0 ? questionsView.headerData(int(c), Qt::Horizontal, Qt::AccessibleTextRole).toString()
                                         : cell(questionsView, int(r - 1), int(c));
            if (!(questions[r][c].isEmpty() && shown == QStringLiteral("—"))) // no figure: a dash, an empty cell
                QCOMPARE(shown, questions[r][c]);
        }
}

struct ToolOutput
{
    QString out, err;
};

// A program of the build as this system names it.
QString programPath(const char *built)
{
    QString program = QString::fromUtf8(built);
#ifdef _WIN32
    if (program.startsWith(QLatin1Char('/')))
        program.prepend(QStringLiteral("Z:")); // a cross build run under Wine: the build machine's root
#endif
    return program;
}

// test-results run in the folder, writing what `options` ask for.
ToolOutput runTool(const QString &folder, const QStringList &options = {})
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start(programPath(TEST_RESULTS_BINARY), options);
    tool.waitForFinished(60000);
    const auto lines = [](QByteArray bytes) { return QString::fromUtf8(bytes.replace("\r\n", "\n")); }; // a Windows console's
    return {lines(tool.readAllStandardOutput()), lines(tool.readAllStandardError())};
}

// A workbook's parts, as unzip lists them and gives them out; the time the
// writer stamps on each workbook is left out.
QMap<QString, QByteArray> workbookParts(const QString &path)
{
    QProcess list;
    list.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    list.waitForFinished();
    QMap<QString, QByteArray> parts;
    for (const QString &name : QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QProcess part;
        part.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QString(name).replace(QLatin1Char('['), QStringLiteral("[[]"))}); // no wildcard
        part.waitForFinished();
        static const QRegularExpression created(QStringLiteral("<dcterms:(created|modified)[^<]*</dcterms:\\1>"));
        parts[name] = QString::fromUtf8(part.readAllStandardOutput()).remove(created).toUtf8();
    }
    return parts;
}

// Takes the place of the desktop's file manager: notes each address asked for.
class FolderOpener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> asked;

public slots:
    void open(const QUrl &url) { asked << url; }
};

bool isRussian(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

} // namespace

class JournalWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void viewsShowWhatTheToolPrints();
    void arrivingRecordShowsAndKeepsTheSelection();
    void digitShortcutsPutTheKeyboardInEachTable();
    void filterAndSortInRussianOrder();
    void largeTableSortsOffTheWindowsThread();
    void questionShowsItsTextAndAnswer();
    void studentShowsRunsAndMissedQuestions();
    void savedReportsAreTheTools();
    void printingGivesPages();
    void classListShowsWhatTheToolPrints();
    void classListOfNoClassIsAskedFor();
    void chartsShowTheQuestionsFigures();
    void problemOpensItsFilesFolder();
    void fileUnderTwoNamesIsShownUnderBoth();
    void classFilterShowsTheToolsClass();
    void ownTestIsInTheTestFilter();
    void testFileNamesTheOwnTestsQuestions();
    void failingAndComparisonShowWhatTheToolPrints();
    void comparisonHasAnOwnTestsMarks();
    void toolkitDialogsSpeakRussian();
    void toolkitButtonsSpeakRussian();
    void opensTheFolderItIsStartedWith();
    void firstReadingHasTheTestFilesKept();
    void gradebookFitsTheFirstSize();
    void firstSizeFitsASmallScreen();
    void recordsShowEveryMark();
    void remembersSizeSplitterAndOrder();
    void classListColumnsFitTheirNames();
    void neverTakesTheHomeFolder_data();
    void neverTakesTheHomeFolder();
    void startedFromTheMenuAsksForTheFolder();
    void aMissingFolderIsSaidSo();

private:
    QTableView *table(const char *name) const { return m_window->findChild<QTableView *>(QLatin1String(name)); }
    void openWindow(int records = 11);
    void waitForReading(int records);
    void clickRow(QTableView *view, int row);
    void backToWindow();
    void saveThroughChooser(const QString &path);
    const QAbstractItemModel &comparisonIsTheTools(const QStringList &printed, const QString &test, int rows);

    QTemporaryDir m_settings;
    QTimer m_windowManager;
    QString m_lastRefusal; // what opening test files said, where no box is answered
    std::optional<ScratchDirectory> m_folder;
    std::unique_ptr<JournalWindow> m_window;
};

void JournalWindowTest::initTestCase()
{
    // A dialog that comes up gets the keyboard, as a window manager gives it;
    // the offscreen platform does that on Linux but not under Wine.
    connect(&m_windowManager, &QTimer::timeout, this, [] {
        if (QWidget *dialog = QApplication::activeModalWidget();
            dialog && dialog->isVisible() && QGuiApplication::focusWindow() != dialog->windowHandle())
            dialog->activateWindow();
    });
    m_windowManager.start(10);
    setUpProgram(*qApp, JournalProgramName); // the toolkit's texts in Russian, as the program has them
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

// Five students, eleven records, and two files no summary can take.
void JournalWindowTest::init()
{
    m_folder.emplace();
    const std::pair<const char *, std::set<int>> runs[] = {
        {"Жанна", {}},           {"Анна", questionsUpTo(10)}, {"Борис", {1, 2, 3}}, {"Егор", {2, 4, 6, 8}},
        {"Ёлкин Пётр", {1, 2}},  {"Жанна", {1, 2, 3, 4, 5}},   {"Анна", questionsUpTo(7)},
        {"Борис", questionsUpTo(6)}, {"Егор", {1, 3, 5, 7, 9}}, {"Ёлкин Пётр", questionsUpTo(8)},
    };
    for (const auto &[name, right] : runs)
        QVERIFY(!appendToResultsFile(name, checkedRecordLines(Test10, 2, right)));
    QVERIFY(!appendToResultsFile("Борис", checkedRecordLines(Test20, 1, questionsUpTo(15))));
    writeFile("заметки.txt", "не забыть журнал\r\n");
    const std::string whole = encodeRecord(checkedRecordLines(Test10, 1, {1}));
    writeFile("Обрезан.txt", whole.substr(0, whole.size() - 30));

    openWindow();
}

// A window on the folder, active, once it shows the folder's records.
void JournalWindowTest::openWindow(int records)
{
    m_window = std::make_unique<JournalWindow>(QDir::currentPath());
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    waitForReading(records);
}

void JournalWindowTest::cleanup()
{
    m_window.reset();
    for (const char *kept : {"classLists", "classListClasses", "testFiles", "window", "pages"})
        QSettings().remove(QLatin1String(kept));
    m_folder.reset();
}

void JournalWindowTest::waitForReading(int records)
{
    QTRY_VERIFY_WITH_TIMEOUT(m_window->reading() && int(m_window->reading()->summary.records.size()) == records,
                             ArrivalDeadlineMs);
}

// The window active again once a dialog has closed, as a window manager
// makes it; the offscreen platform leaves no window active.
void JournalWindowTest::backToWindow()
{
    QTRY_VERIFY(!QApplication::activeModalWidget());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The next file chooser answered with `path` typed in.
static std::shared_ptr<bool> whenChooserTyped(const QString &path)
{
    return whenDialog<QFileDialog>([path](QFileDialog *) {
        press(Qt::Key_A, Qt::ControlModifier);
        type(path);
        press(Qt::Key_Return);
    });
}

// «Сохранить как…» by Ctrl+S, the name typed into the chooser.
void JournalWindowTest::saveThroughChooser(const QString &path)
{
    const auto answered = whenChooserTyped(path);
    backToWindow();
    press(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(*answered);
}

void JournalWindowTest::clickRow(QTableView *view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    clickAt(view->viewport(), view->visualRect(index).center());
}

// Every cell of the records and the questions views is the tool's CSV cell
// under the same header; the gradebook is its students' lines, the problems
// its messages, the figures its lines for each test and variant. Last
// week's page in the folder is the tool's own, no problem in either.
void JournalWindowTest::viewsShowWhatTheToolPrints()
{
    m_window.reset();
    runTool(QDir::currentPath(), {"--html", QStringLiteral("отчёт.html")});
    openWindow();
    QTemporaryDir out;
    const QString csv = out.filePath("records.csv"), items = out.filePath("items.csv");
    const ToolOutput tool = runTool(m_window->folder(), {"--wide", "--csv", csv, "--items", items});

    const QList<QStringList> records = csvRows(QByteArray::fromStdString(readFile(csv.toStdString())));
    const QAbstractItemModel &recordsView = *table("records")->model();
    QCOMPARE(recordsView.rowCount(), records.size() - 1);
    for (qsizetype c = 0; c < records[0].size(); ++c) {
        const QString &header = records[0][c];
        const bool mark = header.startsWith(QStringLiteral("В")) && header.mid(1).toInt() > 0;
        const int column = columnNamed(recordsView, header);
        QVERIFY2(column >= 0, qPrintable(header));
        for (qsizetype r = 1; r < records.size(); ++r) {
            const QString shown = cell(recordsView, int(r - 1), column);
            if (mark) // the tool's 1 and 0 are the window's + and -
                QCOMPARE(shown, records[r][c].isEmpty() ? QString() : records[r][c] == "1" ? "+" : "-");
            else
                QCOMPARE(shown, records[r][c]);
        }
    }

    compareWithItems(*table("questions")->model(), items);
    const QString figures = m_window->findChild<QLabel *>("figures")->text();
    QVERIFY(!figures.isEmpty());
    for (const QString &line : figures.split(QLatin1Char('\n')))
        QVERIFY2(tool.out.contains(line + QLatin1Char('\n')), qPrintable(line));

    // The gradebook's rows are the tool's: "Анна  test10  2  «3» 6  «4» 7  «4» 7",
    // the student's name on the first of their rows only.
    const QAbstractItemModel &gradebook = *table("gradebook")->model();
    QVERIFY(gradebook.rowCount() > 0);
    QString previous;
    for (int r = 0; r < gradebook.rowCount(); ++r) {
        const QString name = cell(gradebook, r, 1);
        const auto attempt = [&](int c) {
            const QString grade = cell(gradebook, r, c);
            return grade == QStringLiteral("—") ? grade : QStringLiteral("«%1» %2").arg(grade, cell(gradebook, r, c + 1));
        };
        QStringList parts = {cell(gradebook, r, 2), cell(gradebook, r, 3), attempt(4), attempt(6), attempt(8)};
        for (QString &part : parts)
            part = QRegularExpression::escape(part);
        const QString rest = parts.join(QStringLiteral("\\s+"));
        const QString line = name == previous ? QStringLiteral("^\\s+") + rest + QStringLiteral("$")
                                              : QStringLiteral("^") + QRegularExpression::escape(name)
                                                    + QStringLiteral("\\s+") + rest + QStringLiteral("$");
        QVERIFY2(QRegularExpression(line, QRegularExpression::MultilineOption).match(tool.out).hasMatch(),
                 qPrintable(line));
        previous = name;
    }

    const QAbstractItemModel &problems = *table("problems")->model();
    const QStringList messages = tool.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(problems.rowCount(), messages.size());
    for (int r = 0; r < problems.rowCount(); ++r) {
        const QString line = cell(problems, r, 1);
        QCOMPARE(messages[r], QStringLiteral("test-results: ") + cell(problems, r, 0)
                                  + (line.isEmpty() ? QString() : QLatin1Char(':') + line) + QStringLiteral(": ")
                                  + cell(problems, r, 2));
    }
}

// A student's run appended while the window is open shows, marked new,
// and the teacher's current row stays current.
void JournalWindowTest::arrivingRecordShowsAndKeepsTheSelection()
{
    press(Qt::Key_2, Qt::ControlModifier);
    QTableView *records = table("records");
    QTRY_VERIFY(records->isVisible());
    const int number = columnNamed(*records->model(), "Запись");
    // Жанна's second run, after Анна's runs in the folder's order
    const int zhanna = rowWhere(*records->model(), {{"Ученик", "Жанна"}, {"Запись", "2"}});
    QVERIFY(zhanna >= 0);
    clickRow(records, zhanna);
    const auto keyOfCurrent = [records] {
        const auto *filter = qobject_cast<const JournalFilter *>(records->model());
        const QModelIndex row = filter->tableIndex(records->currentIndex());
        return qobject_cast<const JournalTable *>(row.model())->rowKey(row.row());
    };
    const QString selected = keyOfCurrent();
    QVERIFY(selected.contains(QStringLiteral("Жанна")));
    const int scrolled = records->verticalScrollBar()->value();

    QVERIFY(!appendToResultsFile("Анна", checkedRecordLines(Test10, 2, {1, 2, 3, 4})));
    waitForReading(12);
    QTRY_COMPARE(records->model()->rowCount(), 12);
    QCOMPARE(keyOfCurrent(), selected);
    QCOMPARE(records->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(records->verticalScrollBar()->value(), scrolled);
    // As the teacher sees it: in bold and marked «новая» in the last column.
    QStringList fresh, bold, marked;
    const QAbstractItemModel &shown = *records->model();
    for (int r = 0; r < shown.rowCount(); ++r) {
        const QString row = cell(shown, r, columnNamed(shown, "Ученик")) + QLatin1Char(' ') + cell(shown, r, number);
        if (shown.index(r, 0).data(JournalTable::NewRole).toBool())
            fresh << row;
        if (shown.index(r, 0).data(Qt::FontRole).value<QFont>().bold())
            bold << row;
        if (cell(shown, r, shown.columnCount() - 1) == QStringLiteral("новая"))
            marked << row;
    }
    QCOMPARE(fresh, QStringList{"Анна 3"});
    QCOMPARE(bold, fresh);
    QCOMPARE(marked, fresh);
}

// Ctrl+1 to Ctrl+5: each table's page, with the keyboard in its table.
void JournalWindowTest::digitShortcutsPutTheKeyboardInEachTable()
{
    const char *tables[] = {"gradebook", "records", "questions", "problems", "classLists"};
    for (int page = 0; page < 5; ++page) {
        press(Qt::Key(Qt::Key_1 + page), Qt::ControlModifier);
        QTRY_VERIFY(table(tables[page])->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), table(tables[page]));
    }
}

// The name filter typed after Ctrl+F, the test chosen after Ctrl+T, and a
// click on the name's header: Ё between Е and Ж, as in a class register.
void JournalWindowTest::filterAndSortInRussianOrder()
{
    QTableView *gradebook = table("gradebook");
    const int name = columnNamed(*gradebook->model(), "Ученик");
    QVERIFY(name >= 0);
    clickAt(gradebook->horizontalHeader(),
            {gradebook->horizontalHeader()->sectionViewportPosition(name) + 10, gradebook->horizontalHeader()->height() / 2});
    const auto names = [gradebook, name] {
        QStringList names;
        for (int r = 0; r < gradebook->model()->rowCount(); ++r)
            names << cell(*gradebook->model(), r, name);
        return names;
    };
    // A row a student and test: Борис did both.
    QCOMPARE(names(), (QStringList{"Анна", "Борис", "Борис", "Егор", "Ёлкин Пётр", "Жанна"}));

    press(Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>("nameFilter"));
    type(QStringLiteral("нн"));
    QCOMPARE(names(), (QStringList{"Анна", "Жанна"}));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    press(Qt::Key_T, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>("testFilter"));
    press(Qt::Key_Down); // from every test to test20
    QCOMPARE(names(), QStringList{"Борис"});
    QTableView *records = table("records");
    QCOMPARE(records->model()->rowCount(), 1);
    QCOMPARE(cell(*records->model(), 0, columnNamed(*records->model(), "Тест")), "test20");
}

// The records sorted as a large table is, on a thread of its own: the click
// on the header comes back before the order, which then comes in Russian
// order, equal names in the folder's order, the teacher's row still current
// and the view where it was scrolled; and again so for a record that arrives.
void JournalWindowTest::largeTableSortsOffTheWindowsThread()
{
    press(Qt::Key_2, Qt::ControlModifier);
    QTableView *records = table("records");
    QTRY_VERIFY(records->isVisible());
    SortedRows *sorted = qobject_cast<JournalFilter *>(records->model())->sortedRows();
    sorted->setRowsSortedAtOnce(0);
    const int name = columnNamed(*records->model(), "Ученик"), number = columnNamed(*records->model(), "Запись");
    const auto rows = [&] {
        QStringList rows;
        for (int r = 0; r < records->model()->rowCount(); ++r)
            rows << cell(*records->model(), r, name) + QLatin1Char(' ') + cell(*records->model(), r, number);
        return rows;
    };
    clickRow(records, rowWhere(*records->model(), {{"Ученик", "Жанна"}, {"Запись", "2"}}));
    const int scrolled = records->verticalScrollBar()->value();
    const auto clickHeader = [&] {
        clickAt(records->horizontalHeader(), {records->horizontalHeader()->sectionViewportPosition(name) + 10,
                                              records->horizontalHeader()->height() / 2});
    };
    const auto current = [&] { return cell(*records->model(), records->currentIndex().row(), name) + QLatin1Char(' ')
                                      + cell(*records->model(), records->currentIndex().row(), number); };
    const QStringList ascending{"Анна 1", "Анна 2", "Борис 1", "Борис 2", "Борис 3", "Егор 1",
                                "Егор 2", "Ёлкин Пётр 1", "Ёлкин Пётр 2", "Жанна 1", "Жанна 2"};
    const QStringList descending{"Жанна 1", "Жанна 2", "Ёлкин Пётр 1", "Ёлкин Пётр 2", "Егор 1", "Егор 2",
                           "Борис 1", "Борис 2", "Борис 3", "Анна 1", "Анна 2"};
    // Seen once the view has asked for the order, before any other event.
    bool askedAndWaiting = false;
    const QMetaObject::Connection asked = connect(records->horizontalHeader(), &QHeaderView::sortIndicatorChanged,
                                                  sorted, [&] { askedAndWaiting = sorted->sorting(); });
    for (const QStringList *expected : {&ascending, &descending}) {
        askedAndWaiting = false;
        clickHeader();
        QVERIFY(askedAndWaiting); // the click came back before the order
        QTRY_VERIFY(!sorted->sorting());
        QCOMPARE(rows(), *expected);
        QCOMPARE(current(), QStringLiteral("Жанна 2"));
        QCOMPARE(records->verticalScrollBar()->value(), scrolled);
    }
    disconnect(asked);

    QVERIFY(!appendToResultsFile("Анна", checkedRecordLines(Test10, 2, {1, 2, 3, 4})));
    waitForReading(12);
    QTRY_COMPARE(rows(), descending + QStringList{"Анна 3"}); // last of equal names, as in the folder
    QCOMPARE(current(), QStringLiteral("Жанна 2"));
}

// A click on a question's row shows the question and its right answer as the
// built-in test has them.
void JournalWindowTest::questionShowsItsTextAndAnswer()
{
    press(Qt::Key_3, Qt::ControlModifier);
    QTableView *questions = table("questions");
    QTRY_VERIFY(questions->isVisible());
    const int row = 4;
    clickRow(questions, row);
    const auto shownIn = [&](const char *header) { return cell(*questions->model(), row, columnNamed(*questions->model(), header)); };
    const BuiltInTest *test = builtInTestWithQuestions(shownIn("Тест") == "test20" ? 20 : 10);
    const TestVariant &variant = test->definition->variant(*test->definition->variantNamed(shownIn("Вариант").toStdString()));
    const Question &q = variant.question(shownIn("Вопрос").toInt());
    const QString shown = m_window->findChild<QTextBrowser *>("question")->toPlainText();
    QVERIFY2(shown.contains(QString::fromUtf8(q.heading.data(), q.heading.size())), qPrintable(shown));
    const std::string_view right = q.optionText(q.correctPosition);
    QVERIFY2(shown.contains(QStringLiteral("Верный ответ: %1 — ").arg(q.correctPosition)
                            + QString::fromUtf8(right.data(), right.size())),
             qPrintable(shown));
}

// A teacher's own test whose record arrives is one to choose in the test
// filter, which then shows its records alone.
void JournalWindowTest::ownTestIsInTheTestFilter()
{
    ResultRecord own{"Осень", 1, 1, "3", {true, false}, "Дроби", "00000000000000aa"};
    QVERIFY(!appendToResultsFile("Ирина", recordLinesOf(own)));
    waitForReading(12);
    press(Qt::Key_2, Qt::ControlModifier);
    QTableView *records = table("records");
    QTRY_VERIFY(records->isVisible());
    press(Qt::Key_T, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>("testFilter"));
    press(Qt::Key_End);
    QTRY_COMPARE(records->model()->rowCount(), 1);
    QCOMPARE(cell(*records->model(), 0, columnNamed(*records->model(), "Тест")), QStringLiteral("Дроби"));
}

// A teacher's test file opened from the chooser by keyboard: a click on an
// own test's question shows its own text, options and right answer; the
// file is opened again at the next start. A file that is no good test is
// refused in a box that says why, and the window goes on with the one read.
void JournalWindowTest::testFileNamesTheOwnTestsQuestions()
{
    QTemporaryDir tests;
    const QString good = tests.filePath(QStringLiteral("дроби.gift")), bad = tests.filePath(QStringLiteral("сломан.gift"));
    writeFile(good.toStdString(), "// school-test: название = Дроби\n\n$CATEGORY: Осень\n\n"
                                  "Сколько будет одна вторая плюс одна вторая? {=1 ~2 ~1/4}\n\n"
                                  "Какая дробь больше? {=3/4 ~1/2 ~1/3}\n");
    writeFile(bad.toStdString(), "Сколько будет 1/2 + 1/2? {~1 ~2}\n");
    const TestReading reading = readTestFile(good.toStdU16String());
    QVERIFY(reading.ok());
    const ResultRecord own{"Осень", 1, 1, "3", {false, true}, "Дроби", testFingerprint(reading.test)};
    QVERIFY(!appendToResultsFile("Ирина", recordLinesOf(own)));
    waitForReading(12);
    // Windows' own file chooser takes no keys from here: the files chosen
    // are added to those open, as the chooser's are.
    QStringList chosen;
    const auto open = [this, &chosen](const QString &file) {
#ifdef _WIN32
        chosen << file;
        m_lastRefusal = m_window->openTestFiles(chosen);
#else
        const auto answered = whenChooserTyped(file);
        press(Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(*answered);
#endif
    };
    open(good);
    backToWindow();
    press(Qt::Key_3, Qt::ControlModifier);
    QTableView *questions = table("questions");
    QTRY_VERIFY(questions->isVisible());
    const auto shownQuestion = [&](const char *number) {
        const int row = rowWhere(*questions->model(), {{"Тест", "Дроби"}, {"Вопрос", number}});
        if (row < 0)
            return QString();
        clickRow(questions, row);
        return m_window->findChild<QTextBrowser *>("question")->toPlainText();
    };
    const auto shownRight = [&] {
        const QString shown = shownQuestion("1");
        return shown.contains(QStringLiteral("Сколько будет одна вторая плюс одна вторая?"))
               && shown.contains(QStringLiteral("Верный ответ: 1 — 1")) && shownQuestion("2").contains(QStringLiteral("3/4"));
    };
    QTRY_VERIFY2(shownRight(), qPrintable(shownQuestion("1")));

#ifdef _WIN32
    open(bad);
    const auto said = std::make_shared<QString>(m_lastRefusal);
#else
    auto said = std::make_shared<QString>();
    const auto refused = whenDialog<QMessageBox>([said](QMessageBox *box) {
        *said = box->text();
        press(Qt::Key_Return);
    });
    backToWindow();
    open(bad);
    QTRY_VERIFY(*refused);
    backToWindow();
#endif
    QVERIFY2(said->contains(QStringLiteral("сломан.gift: строка 1")), qPrintable(*said));
    QTRY_VERIFY2(shownRight(), qPrintable(shownQuestion("1"))); // the good one kept

    m_window->close();
    openWindow(12);
    press(Qt::Key_3, Qt::ControlModifier);
    questions = table("questions");
    QTRY_VERIFY(questions->isVisible());
    QTRY_VERIFY2(shownRight(), qPrintable(shownQuestion("1")));
}

// A click on a student's row lists the runs with the questions each missed.
void JournalWindowTest::studentShowsRunsAndMissedQuestions()
{
    QTableView *gradebook = table("gradebook");
    const int row = rowWhere(*gradebook->model(), {{"Ученик", "Егор"}});
    QVERIFY(row >= 0);
    clickRow(gradebook, row);
    const QString shown = m_window->findChild<QTextBrowser *>("student")->toPlainText();
    QVERIFY2(shown.contains("Запись 1 (test10, Вариант 2): правильных 4, оценка «3»; неверно: 1, 3, 5, 7, 9, 10"), qPrintable(shown));
    QVERIFY2(shown.contains("Запись 2 (test10, Вариант 2): правильных 5, оценка «3»; неверно: 2, 4, 6, 8, 10"), qPrintable(shown));
}

// «Сохранить как…» through the file chooser, by keyboard: the same bytes as
// test-results writes (the workbook but for its creation time), without a
// class list and with one open, as the tool writes with it as --roster.
void JournalWindowTest::savedReportsAreTheTools()
{
#ifdef _WIN32
    QSKIP("Windows' own file chooser takes no keys from here; the same save is checked on Linux");
#endif
    QTemporaryDir out;
    const QString list = out.filePath(QStringLiteral("список.txt"));
    writeFile(list.toStdString(), "Анна\r\nБорис\r\nВера\r\nЕгор\r\n");
    for (const QString &round : {QStringLiteral("plain"), QStringLiteral("list")}) {
        QStringList tool{"--csv", out.filePath(round + "-tool.csv"), "--html", out.filePath(round + "-tool.html")};
        QStringList names{"window.csv", "window.html"};
        tool << "--xlsx" << out.filePath(round + "-tool.xlsx");
        names << "window.xlsx";
        if (round == QLatin1String("list")) {
            m_window->openClassLists({list}); // opening one by keyboard is the class list test's
            tool << "--roster" << list;
        }
        for (const QString &name : names) {
            const QString path = out.filePath(round + '-' + name);
            saveThroughChooser(path);
            QTRY_VERIFY(QFileInfo::exists(path));
        }
        runTool(m_window->folder(), tool);
        for (const char *suffix : {"csv", "html"}) {
            const auto bytes = [&](const char *who) {
                return readFile(out.filePath(QStringLiteral("%1-%2.%3").arg(round, who, suffix)).toStdString());
            };
            QCOMPARE(bytes("window"), bytes("tool"));
        }
        const auto parts = workbookParts(out.filePath(round + "-window.xlsx"));
        QVERIFY(parts.size() > 3);
        for (const QByteArray &part : parts)
            QVERIFY(!part.isEmpty());
        QCOMPARE(parts, workbookParts(out.filePath(round + "-tool.xlsx")));
    }
    // the list is in them: its student without records is named
    QVERIFY(QString::fromStdString(readFile(out.filePath("list-window.html").toStdString())).contains(QStringLiteral("Вера")));
    QVERIFY(!QString::fromStdString(readFile(out.filePath("plain-window.html").toStdString())).contains(QStringLiteral("Вера")));

    // Never over a file that was read, nor over the class list open.
    const QString read = QDir(m_window->folder()).filePath("Анна.txt");
    writeFile((read + ".csv").toStdString(), readFile(read.toStdString())); // holds records
    for (const QString &target : {read + QStringLiteral(".csv"), list}) {
        const std::string before = readFile(target.toStdString());
        const auto refused = whenDialog<QMessageBox>([](QMessageBox *) { press(Qt::Key_Return); });
        saveThroughChooser(target);
        QTRY_VERIFY(*refused);
        QCOMPARE(readFile(target.toStdString()), before);
    }
}

// The records printed to a PDF file: A4 pages, each with its number at
// its foot, every row on one of them, a line each.
void JournalWindowTest::printingGivesPages()
{
#ifdef HAVE_PRINT
    for (int run = 0; run < 60; ++run) // more records than a page holds
        QVERIFY(!appendToResultsFile("Длинный Ряд", checkedRecordLines(Test10, 1, {1, 2})));
    waitForReading(71);
    QTemporaryDir out;
    const QString pdf = out.filePath("records.pdf");
    press(Qt::Key_2, Qt::ControlModifier);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(pdf);
    m_window->printCurrentView(&printer);
    const auto poppler = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+(59[45](\\.\\d+)? x 84[12]|84[12](\\.\\d+)? x 59[45])(\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QVERIFY2(pages >= 2, qPrintable(info));
    int rowsPrinted = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = poppler(QStringLiteral("pdftotext"), {"-layout", "-f", QString::number(page), "-l",
                                                                   QString::number(page), pdf, "-"});
        QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        while (!lines.isEmpty() && lines.back().trimmed().remove(QLatin1Char('\f')).isEmpty())
            lines.removeLast();
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.back().trimmed(), QStringLiteral("Страница %1 из %2").arg(page).arg(pages));
        rowsPrinted += int(lines.filter(QStringLiteral("Длинный Ряд")).size());
    }
    QCOMPARE(rowsPrinted, 60);
#else
    QSKIP("this build of the toolkit has no printing");
#endif
}

// A class list opened from the chooser by keyboard: its rows are the lines
// test-results prints under the heading for the same list given as
// --roster, the heading its heading; the list is there again at the next
// start, and the test filter keeps the lines of that test and of none.
void JournalWindowTest::classListShowsWhatTheToolPrints()
{
    QTemporaryDir lists;
    const QString list = lists.filePath(QStringLiteral("список.txt"));
    writeFile(list.toStdString(), "Анна\r\nБорис\r\nВера\r\nЕгор\r\n");
#ifdef _WIN32
    m_window->openClassLists({list}); // Windows' own file chooser takes no keys from here
#else
    const auto answered = whenChooserTyped(list);
    press(Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(*answered);
    backToWindow();
#endif
    press(Qt::Key_5, Qt::ControlModifier);
    QTableView *view = table("classLists");
    QTRY_VERIFY(view->isVisible());

    const QString tool = runTool(m_window->folder(), {"--roster", list}).out;
    const QString heading = m_window->findChild<QLabel *>("classListHeadings")->text();
    const qsizetype at = tool.indexOf(QLatin1Char('\n') + heading + QLatin1Char('\n'));
    QVERIFY2(at >= 0, qPrintable(heading));
    QStringList printed;
    for (const QString &line : tool.mid(at + heading.size() + 2).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("  ")))
            break;
        printed << line;
    }
    const auto shown = [&view] {
        const QAbstractItemModel &model = *view->model();
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r)
            shown << QStringLiteral("  ") + cell(model, r, columnNamed(model, "Чего нет")) + QStringLiteral(": ")
                         + cell(model, r, columnNamed(model, "Ученик"));
        return shown;
    };
    QCOMPARE(shown(), printed);
    // the fixture has a line of each kind
    for (const char *line : {"  нет записей: Вера", "  нет записи test20: Анна", "  нет в списке: Жанна"})
        QVERIFY2(printed.contains(QString::fromUtf8(line)), line);

    openWindow();
    view = table("classLists");
    QCOMPARE(shown(), printed);
    press(Qt::Key_T, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>("testFilter"));
    press(Qt::Key_Down); // test20
    QStringList ofTest20;
    std::copy_if(printed.begin(), printed.end(), std::back_inserter(ofTest20),
                 [](const QString &line) { return !line.contains(QStringLiteral("test10")); });
    QCOMPARE(shown(), ofTest20);
}

// A list that names no class, in a folder of classes, is of the class the
// teacher names when opening it, and stays so at the next start; one named
// like its class folder is that class's. With a class chosen, only its
// list is held.
void JournalWindowTest::classListOfNoClassIsAskedFor()
{
#ifdef _WIN32
    QSKIP("Windows' own file chooser takes no keys from here; the same opening is checked on Linux");
#endif
    for (const char *folder : {"8А", "9В"})
        QVERIFY(QDir().mkdir(QString::fromUtf8(folder)));
    writeFile("8А/Анна.txt", encodeRecord(checkedRecordLines(Test10, 1, questionsUpTo(9))));
    writeFile("9В/Борис.txt", encodeRecord(checkedRecordLines(Test10, 1, questionsUpTo(5))));
    m_window->close();
    openWindow(13);
    QTemporaryDir lists;
    writeFile(lists.filePath(QStringLiteral("список.txt")).toStdString(), "Анна\r\nВера\r\n");
    writeFile(lists.filePath(QStringLiteral("9В.txt")).toStdString(), "Борис\r\nЕгор\r\n");
    for (const QString &name : {QStringLiteral("список.txt"), QStringLiteral("9В.txt")}) {
        const auto asked = whenDialog<QInputDialog>([](QInputDialog *) {
            press(Qt::Key_A, Qt::ControlModifier);
            type(QStringLiteral("8А"));
            press(Qt::Key_Return);
        }, 2000);
        const auto chosen = whenChooserTyped(lists.filePath(name));
        backToWindow();
        press(Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(*chosen);
        if (name == QStringLiteral("список.txt"))
            QTRY_VERIFY(*asked);
        backToWindow();
    }
    const QString both = QStringLiteral("Список класса 8А: в списке 2, нет записей — 1, не из списка — 0\n"
                                        "Список класса 9В: в списке 2, нет записей — 1, не из списка — 0");
    const auto headings = [this] { return m_window->findChild<QLabel *>("classListHeadings")->text(); };
    QTRY_COMPARE(headings(), both);
    press(Qt::Key_K, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>("classFilter"));
    press(Qt::Key_Down); // from every class to 8А
    QTRY_COMPARE(headings(), both.section(QLatin1Char('\n'), 0, 0));

    m_window->close();
    openWindow(13);
    QCOMPARE(headings(), both);
}

// The charts follow the question chosen: their description, which a screen
// reader gives, holds the tool's share right of each question of that test
// and variant, and the runs by right count add up to its records and mean;
// both halves of the picture hold bars.
void JournalWindowTest::chartsShowTheQuestionsFigures()
{
    QTemporaryDir out;
    const QString items = out.filePath("items.csv");
    const QString printed = runTool(m_window->folder(), {"--items", items}).out;
    const QList<QStringList> rows = csvRows(QByteArray::fromStdString(readFile(items.toStdString())));
    const qsizetype test = rows[0].indexOf("Тест"), variant = rows[0].indexOf("Вариант"),
                    question = rows[0].indexOf("Вопрос"), share = rows[0].indexOf("Доля верных"),
                    records = rows[0].indexOf("Записей");

    press(Qt::Key_3, Qt::ControlModifier);
    QTableView *questions = table("questions");
    QTRY_VERIFY(questions->isVisible());
    const int chosen = rowWhere(*questions->model(), {{"Тест", "test10"}, {"Вариант", "Вариант 2"}});
    QVERIFY(chosen >= 0);
    clickRow(questions, chosen);
    auto *chart = m_window->findChild<QWidget *>("questionsChart");
    QVERIFY(!chart->accessibleName().isEmpty());
    const QString description = chart->accessibleDescription();
    int shares = 0, runs = 0;
    for (const QStringList &row : rows.mid(1))
        if (row[test] == "test10" && row[variant] == "Вариант 2") {
            QVERIFY2(description.contains(QStringLiteral("вопрос %1 — %2;").arg(row[question], row[share]))
                         || description.contains(QStringLiteral("вопрос %1 — %2.").arg(row[question], row[share])),
                     qPrintable(description));
            ++shares;
            runs = row[records].toInt();
        }
    QCOMPARE(shares, 10);
    int counted = 0, rightCounts = 0;
    static const QRegularExpression spread(QStringLiteral("(\\d+) верных — (\\d+)"));
    for (const QRegularExpressionMatch &m : spread.globalMatch(description)) {
        counted += m.captured(2).toInt();
        rightCounts += m.captured(1).toInt() * m.captured(2).toInt();
    }
    QCOMPARE(counted, runs);
    const QString mean = QStringLiteral("средний балл %1 из 10")
                             .arg(QString::number(double(rightCounts) / runs, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    QVERIFY2(printed.contains(QStringLiteral("test10, Вариант 2 — записей: %1, ").arg(runs) + mean), qPrintable(mean));

    // Below the middle, bars cover far more than the axis and its numbers would.
    const QImage picture = chart->grab().toImage();
    const QRgb background = picture.pixel(1, 1);
    for (const QRect half : {QRect(0, picture.height() / 2, picture.width() / 2, picture.height() / 2),
                             QRect(picture.width() / 2, picture.height() / 2, picture.width() / 2, picture.height() / 2)}) {
        int painted = 0;
        for (int y = half.top(); y <= half.bottom(); ++y)
            for (int x = half.left(); x <= half.right(); ++x)
                painted += picture.pixel(x, y) != background;
        QVERIFY2(painted * 10 > half.width() * half.height(), qPrintable(QString::number(painted)));
    }
}

// A problem's row opens its file's folder: by Enter on the row, or a
// double click; a single click only selects it.
void JournalWindowTest::problemOpensItsFilesFolder()
{
    FolderOpener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    press(Qt::Key_4, Qt::ControlModifier);
    QTableView *problems = table("problems");
    QTRY_VERIFY(problems->isVisible());
    QVERIFY(problems->model()->rowCount() >= 2);
    clickRow(problems, 0);
    QCOMPARE(opener.asked.size(), 0);
    press(Qt::Key_Return);
    QTRY_COMPARE(opener.asked.size(), 1);
    const QModelIndex second = problems->model()->index(1, 0);
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {},
                       pointOf(problems->viewport(), problems->visualRect(second).center()));
    QTRY_COMPARE(opener.asked.size(), 2);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    for (const QUrl &url : opener.asked)
        QCOMPARE(url, QUrl::fromLocalFile(m_window->folder()));
}

// A file under two names of its own, a hard link: «Проблемы» names it, and
// the gradebook shows its run under both names, crediting neither silently.
void JournalWindowTest::fileUnderTwoNamesIsShownUnderBoth()
{
    m_window.reset();
    m_folder.emplace();
    QVERIFY(!appendToResultsFile("Анна", checkedRecordLines(Test10, 2, {1, 2})));
    std::filesystem::create_hard_link(std::filesystem::path(u8"Анна.txt"), std::filesystem::path(u8"Борис.txt"));
    openWindow(1);
    press(Qt::Key_4, Qt::ControlModifier);
    QTableView *problems = table("problems");
    QTRY_VERIFY(problems->isVisible());
    QCOMPARE(problems->model()->rowCount(), 1);
    // named within the folder, as test-results run in it names them
    QCOMPARE(cell(*problems->model(), 0, 2), QStringLiteral("один файл под двумя именами: Анна.txt и Борис.txt: "
                                                            "записи показаны под каждым"));
    const QAbstractItemModel &gradebook = *table("gradebook")->model();
    QCOMPARE(gradebook.rowCount(), 2);
    for (const QString &name : {QStringLiteral("Анна"), QStringLiteral("Борис")})
        QVERIFY2(rowWhere(gradebook, {{QStringLiteral("Ученик"), name}, {QStringLiteral("Попыток"), QStringLiteral("1")}}) >= 0,
                 qPrintable(name));
}

// Two classes: one click on «Только «2»» leaves in the gradebook the
// students the tool lists as having got a «2»; «Сравнение классов» (Ctrl+6)
// holds the tool's comparison, row for row, and sorts its figures by value.
void JournalWindowTest::failingAndComparisonShowWhatTheToolPrints()
{
    for (const char *folder : {"8А", "8Б"})
        QVERIFY(QDir().mkdir(QString::fromUtf8(folder)));
    writeFile("8А/Иванова Мария.txt", encodeRecord(checkedRecordLines(Test10, 1, questionsUpTo(9)))
                                          + encodeRecord(checkedRecordLines(Test10, 2, {1, 2})));
    writeFile("8А/Кузнецов Иван.txt", encodeRecord(checkedRecordLines(Test10, 2, {1})));
    writeFile("8Б/Петров Олег.txt", encodeRecord(checkedRecordLines(Test10, 1, {1, 2, 3}))
                                        + encodeRecord(checkedRecordLines(Test10, 1, questionsUpTo(6))));
    writeFile("8Б/Смирнова Ольга.txt", encodeRecord(checkedRecordLines(Test10, 2, {4, 5})));
    m_window->close();
    openWindow(17);
    const QStringList printed = runTool(m_window->folder()).out.split(QLatin1Char('\n'));

    // Below the «2» heading, a line a student: "    Кузнецов Иван — 1 верных из 10, попыток 1".
    QStringList failing;
    for (qsizetype i = printed.indexOf(QRegularExpression(QStringLiteral("Получили «2» .*"))) + 1;
         i < printed.size() && !printed[i].isEmpty(); ++i)
        if (printed[i].startsWith(QStringLiteral("    ")))
            failing << printed[i].trimmed().section(QStringLiteral(" — "), 0, 0);
    QCOMPARE(failing, (QStringList{"Кузнецов Иван", "Смирнова Ольга"}));
    QTableView *gradebook = table("gradebook");
    QTRY_VERIFY(gradebook->isVisible());
    auto *only = m_window->findChild<QCheckBox *>("failingFilter");
    clickAt(only, QPoint(8, only->height() / 2));
    QTRY_VERIFY(only->isChecked());
    const int name = columnNamed(*gradebook->model(), "Ученик");
    QStringList shown;
    for (int r = 0; r < gradebook->model()->rowCount(); ++r)
        shown << cell(*gradebook->model(), r, name);
    QCOMPARE(shown, failing);
    clickAt(only, QPoint(8, only->height() / 2));
    QTRY_COMPARE(gradebook->model()->rowCount(), 10); // every student and test again

    QTableView *comparison = table("comparison");
    // the files outside any class, 8А, 8Б and the school
    const QAbstractItemModel &view = comparisonIsTheTools(printed, QStringLiteral("test10"), 4);
    if (QTest::currentTestFailed())
        return;
    const int mean = columnNamed(view, "Средняя оценка");
    clickAt(comparison->horizontalHeader(),
            {comparison->horizontalHeader()->sectionViewportPosition(mean) + 10, comparison->horizontalHeader()->height() / 2});
    QStringList means;
    for (int r = 0; r < view.rowCount(); ++r)
        means << cell(view, r, mean);
    QStringList byValue = means;
    std::sort(byValue.begin(), byValue.end(),
              [](const QString &a, const QString &b) { return QString(a).replace(',', '.').toDouble() < QString(b).replace(',', '.').toDouble(); });
    QCOMPARE(means, byValue);
    QVERIFY(means.first() != means.last());
}

// «Сравнение классов» (Ctrl+6) against the tool's comparison of `test`: the
// tool's lines, split where its columns are, against the view's rows.
const QAbstractItemModel &JournalWindowTest::comparisonIsTheTools(const QStringList &printed, const QString &test, int rows)
{
    press(Qt::Key_6, Qt::ControlModifier);
    QTableView *comparison = table("comparison");
    [&] { QTRY_VERIFY(comparison->isVisible()); }();
    const QAbstractItemModel &view = *comparison->model();
    const qsizetype heading = printed.indexOf(QRegularExpression(QStringLiteral("Сравнение классов: ") + test + QStringLiteral(" .*")));
    [&] {
        QVERIFY(heading > 0);
        QCOMPARE(view.rowCount(), rows);
        for (int r = 0; r <= view.rowCount(); ++r) {
            const QStringList cells = printed[heading + 1 + r].split(QRegularExpression(QStringLiteral(" {2,}")));
            QCOMPARE(view.columnCount(), cells.size() + 1);
            for (qsizetype c = 0; c < cells.size(); ++c)
                QCOMPARE(r == 0 ? view.headerData(int(c + 1), Qt::Horizontal, Qt::AccessibleTextRole).toString()
                                : cell(view, r - 1, int(c + 1)),
                         cells[c]);
        }
    }();
    return view;
}

// An own test graded «зачёт»/«незачёт», its file not given: the comparison
// has a column for each of its records' marks, as the tool prints it.
void JournalWindowTest::comparisonHasAnOwnTestsMarks()
{
    const std::pair<const char *, const char *> runs[] = {
        {"8А/Анна", "зачёт"}, {"8А/Борис", "незачёт"}, {"8Б/Вера", "зачёт"}, {"8Б/Глеб", "зачёт"}};
    for (const char *folder : {"8А", "8Б"})
        QVERIFY(QDir().mkdir(QString::fromUtf8(folder)));
    for (const auto &[student, grade] : runs) {
        const bool passed = std::string_view(grade) == "зачёт";
        const ResultRecord own{"Вариант 1", passed ? 0 : 1, passed ? 1 : 0, grade, {passed}, "Зачёт", "00000000000000cc"};
        writeFile(std::string(student) + ".txt", encodeRecord(recordLinesOf(own)));
    }
    m_window->close();
    openWindow(15);
    const QStringList printed = runTool(m_window->folder(), {"--wide"}).out.split(QLatin1Char('\n'));
    comparisonIsTheTools(printed, QStringLiteral("Зачёт"), 3); // 8А, 8Б and the school
}

// The folder chooser's buttons and the print preview's commands are the
// toolkit's own, in Russian.
void JournalWindowTest::toolkitDialogsSpeakRussian()
{
    QStringList english;
#ifdef _WIN32
    QSKIP("Windows' own file chooser is no dialog of the toolkit, and its build has no printing");
#endif
    int buttons = 0;
    QVERIFY(QDir().mkdir(QStringLiteral("8А")));
    QString folderKind;
    const auto chooser = whenDialog<QFileDialog>([&](QFileDialog *dialog) {
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->isVisible()) {
                ++buttons;
                if (!isRussian(button->text()))
                    english << button->text();
            }
        for (const QLabel *label : dialog->findChildren<QLabel *>()) // a folder is «папка», as the window says
            if (label->isVisible() && label->text().contains(QStringLiteral("аталог")))
                english << label->text();
        // The kind of a folder in its list, once the chooser has listed it.
        const auto *files = dialog->findChild<QFileSystemModel *>();
        QTRY_VERIFY(files && !files->type(files->index(QDir::current().filePath(QStringLiteral("8А")))).isEmpty());
        folderKind = files->type(files->index(QDir::current().filePath(QStringLiteral("8А"))));
        press(Qt::Key_Escape);
    });
    press(Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(*chooser);
    QVERIFY(buttons >= 2); // choose and cancel
    QCOMPARE(folderKind, QStringLiteral("Папка"));
    QVERIFY2(english.isEmpty(), qPrintable(english.join(", ")));
#ifdef HAVE_PRINT
    backToWindow();
    int commands = 0;
    const auto preview = whenDialog<QPrintPreviewDialog>([&](QPrintPreviewDialog *dialog) {
        for (const QAction *action : dialog->findChildren<QAction *>())
            if (!action->text().isEmpty() && !action->isSeparator()) {
                ++commands;
                if (!isRussian(action->text()))
                    english << action->text();
            }
        press(Qt::Key_Escape);
    });
    press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(*preview);
    QVERIFY(commands > 5);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(", ")));
#endif
}

// With class folders beside the loose files, the class chosen after Ctrl+K
// leaves in every view the rows of that class: the records test-results
// writes for --class, the class's students in the gradebook, in «Вопросы»
// the figures it prints for that class and charts of them.
void JournalWindowTest::classFilterShowsTheToolsClass()
{
    for (const char *folder : {"8А", "8Б"})
        QVERIFY(QDir().mkdir(QString::fromUtf8(folder)));
    writeFile("8А/Иванова Мария.txt", encodeRecord(checkedRecordLines(Test10, 1, questionsUpTo(9)))
                                          + encodeRecord(checkedRecordLines(Test10, 2, {1, 2})));
    writeFile("8Б/Петров Олег.txt", encodeRecord(checkedRecordLines(Test20, 2, questionsUpTo(12))));
    m_window->close();
    openWindow(14);
    const QStringList printed = runTool(m_window->folder(), {"--wide"}).out.split(QLatin1Char('\n'));
    const auto figuresOfClass = [&](const QString &className) {
        const QStringList ofClass = printed.filter(QRegularExpression(QStringLiteral("^Класс %1: ").arg(className)));
        QVERIFY(!ofClass.isEmpty());
        QStringList shown = m_window->findChild<QLabel *>("figures")->text().split(QLatin1Char('\n'));
        shown.removeIf([](const QString &line) { return line.startsWith(QStringLiteral("Надёжность")); });
        QCOMPARE(shown, ofClass);
        // the chart, before a question is chosen, of the class's first test and variant
        const QString description = m_window->findChild<QWidget *>("questionsChart")->accessibleDescription();
        const QString title = ofClass.front().section(QStringLiteral(" — записей: "), 0, 0);
        QVERIFY2(description.startsWith(title + QLatin1Char('.')), qPrintable(description));
        int runs = 0;
        static const QRegularExpression spread(QStringLiteral("(\\d+) верных — (\\d+)"));
        for (const QRegularExpressionMatch &m : spread.globalMatch(description))
            runs += m.captured(2).toInt();
        QCOMPARE(QString::number(runs), ofClass.front().section(QStringLiteral(" — записей: "), 1).section(',', 0, 0));
    };

    press(Qt::Key_K, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>("classFilter"));
    press(Qt::Key_Down); // from every class to 8А
    QTemporaryDir out;
    const QString csv = out.filePath("8a.csv");
    runTool(m_window->folder(), {"--class", "8А", "--csv", csv});
    const QList<QStringList> ofClass = csvRows(QByteArray::fromStdString(readFile(csv.toStdString())));
    const QAbstractItemModel &records = *table("records")->model();
    QCOMPARE(records.rowCount(), ofClass.size() - 1);
    const int file = columnNamed(records, "Файл"), className = columnNamed(records, "Класс");
    QVERIFY(className >= 0);
    for (int r = 0; r < records.rowCount(); ++r) { // "8А/Иванова Мария.txt", as the tool run in the folder says
        QCOMPARE(cell(records, r, file), ofClass[r + 1][ofClass[0].indexOf("Файл")]);
        QCOMPARE(cell(records, r, className), ofClass[r + 1][ofClass[0].indexOf("Класс")]);
    }
    const QAbstractItemModel &gradebook = *table("gradebook")->model();
    QCOMPARE(gradebook.rowCount(), 1);
    QCOMPARE(cell(gradebook, 0, columnNamed(gradebook, "Ученик")), "Иванова Мария");
    figuresOfClass(QStringLiteral("8А"));
    // the questions' rows are the class's, as the tool writes them for it
    const auto questionsOfClass = [&](const char *className) {
        const QString items = out.filePath("items.csv");
        runTool(m_window->folder(), {"--class", className, "--items", items});
        compareWithItems(*table("questions")->model(), items);
    };
    questionsOfClass("8А");
    press(Qt::Key_Down); // 8Б
    QCOMPARE(cell(gradebook, 0, columnNamed(gradebook, "Ученик")), "Петров Олег");
    figuresOfClass(QStringLiteral("8Б"));
    questionsOfClass("8Б");
    // a question chosen: the chart of its test and variant in the class
    press(Qt::Key_3, Qt::ControlModifier);
    QTableView *questions = table("questions");
    QTRY_VERIFY(questions->isVisible());
    const auto *chart = m_window->findChild<QWidget *>("questionsChart");
    QCOMPARE(rowWhere(*questions->model(), {{"Тест", "test10"}}), -1); // none of 8Б's
    const int row = rowWhere(*questions->model(), {{"Тест", "test20"}, {"Вариант", "Вариант 2"}, {"Вопрос", "3"}});
    QVERIFY(row >= 0);
    clickRow(questions, row);
    QVERIFY2(chart->accessibleDescription().startsWith(QStringLiteral("Класс 8Б: test20, Вариант 2.")),
             qPrintable(chart->accessibleDescription()));
    // and stays current as the class changes, and its chart with it
    press(Qt::Key_K, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>("classFilter"));
    press(Qt::Key_Home); // every class
    QCOMPARE(cell(*questions->model(), questions->currentIndex().row(), columnNamed(*questions->model(), "Вопрос")), "3");
    QCOMPARE(cell(*questions->model(), questions->currentIndex().row(), columnNamed(*questions->model(), "Тест")), "test20");
    QVERIFY2(chart->accessibleDescription().startsWith(QStringLiteral("test20, Вариант 2.")),
             qPrintable(chart->accessibleDescription()));
}

// The buttons the toolkit names itself, in its message boxes and dialogs,
// on every system the window is built for.
void JournalWindowTest::toolkitButtonsSpeakRussian()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Сохранить как"), QStringLiteral("Заменить?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (const QAbstractButton *button : box.buttons())
        QVERIFY2(isRussian(button->text()), qPrintable(button->text()));
}

// What the real program opens, started in `startedIn` with `arguments` and
// settings of its own (`settings`, the lines of its settings file): the
// folder, or "?" where it asks for one.
QString openedByTheProgram(const QString &startedIn, const QStringList &arguments,
                           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                           const std::string &settings = {})
{
    QTemporaryDir out;
    if (!settings.empty()) {
        QDir(out.path()).mkpath(QStringLiteral("shkola-test"));
        writeFile(out.filePath(QStringLiteral("shkola-test/test-journal.conf")).toStdString(), settings);
    }
    QProcessEnvironment probed = environment;
    probed.insert(QStringLiteral("JOURNAL_PROBE_FOLDER"), out.filePath(QStringLiteral("opened.txt")));
    probed.insert(QStringLiteral("XDG_CONFIG_HOME"), out.path()); // the folder kept there, not in the user's settings
    QProcess program;
    program.setProcessEnvironment(probed);
    program.setWorkingDirectory(startedIn);
    program.start(programPath(JOURNAL_FOLDER_PROBE), arguments);
    if (!program.waitForFinished(ArrivalDeadlineMs * 12))
        return program.errorString();
    return QString::fromStdString(readFile(out.filePath(QStringLiteral("opened.txt")).toStdString()));
}

// Started with a folder whose name has letters of no Windows code page, the
// program opens that folder: the arguments as the system hands them over,
// on Windows the wide command line.
void JournalWindowTest::opensTheFolderItIsStartedWith()
{
    const QString folder = QDir(QStringLiteral("Ωμέγα 8 класс")).absolutePath();
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(openedByTheProgram(QDir::currentPath(), {QDir::toNativeSeparators(folder)}), QDir::toNativeSeparators(folder));
}

// The test files opened last time check the program's first reading, which
// it begins before its window is made.
void JournalWindowTest::firstReadingHasTheTestFilesKept()
{
#ifdef _WIN32
    QSKIP("the program's settings are in the registry there; the reading is the same as on Linux");
#endif
    const QString gift = QDir(QStringLiteral("дроби.gift")).absolutePath();
    writeFile(gift.toStdString(), "// school-test: название = Дроби\n\nСколько будет 1/2 + 1/2? {=1 ~2 ~1/4}\n");
    const QString folder = QDir::currentPath();
    QCOMPARE(openedByTheProgram(folder, {folder}, QProcessEnvironment::systemEnvironment(),
                                "[General]\ntestFiles=" + gift.toStdString() + "\n"),
             folder + QStringLiteral("\nДроби"));
}

// The folder named, else the one opened last time, else the current one;
// never the home folder, nor another where the one named is not there: the
// window asks instead. Folders «а» and
// «б» are there, «нет» is not, and «~» is the home folder.
void JournalWindowTest::neverTakesTheHomeFolder_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("opened");
    QTest::newRow("named") << "а" << "б" << "б" << "а";
    QTest::newRow("remembered") << "" << "а" << "б" << "а";
    QTest::newRow("current") << "" << "" << "б" << "б";
    QTest::newRow("named, missing") << "нет" << "а" << "б" << "";
    QTest::newRow("home named") << "~" << "а" << "б" << "";
    QTest::newRow("home remembered") << "" << "~" << "б" << "";
    QTest::newRow("home current") << "" << "нет" << "~" << "";
}

void JournalWindowTest::neverTakesTheHomeFolder()
{
    QVERIFY(QDir().mkdir(QStringLiteral("а")) && QDir().mkdir(QStringLiteral("б")));
    const auto path = [](const QString &name) {
        return name.isEmpty() ? name : name == QLatin1String("~") ? QDir::homePath() : QDir(name).absolutePath();
    };
    QFETCH(QString, named);
    QFETCH(QString, remembered);
    QFETCH(QString, current);
    QFETCH(QString, opened);
    QCOMPARE(folderToOpen(path(named), path(remembered), path(current)), path(opened));
}

// As the desktop's menu starts it, in the home folder with nothing kept
// from before: the window asks for the results folder and reads nothing.
void JournalWindowTest::startedFromTheMenuAsksForTheFolder()
{
#ifdef _WIN32
    QSKIP("Windows' own file chooser is no dialog of the toolkit");
#endif
    const QString home = QDir(QStringLiteral("дом")).absolutePath();
    QVERIFY(QDir().mkdir(home));
    writeFile((home + QStringLiteral("/.bashrc")).toStdString(), "# not a results file\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    QCOMPARE(openedByTheProgram(home, {}, environment), QStringLiteral("?"));
}

// A folder named that is not there, mistyped, is said to be missing; no
// other folder is read as if it were that one.
void JournalWindowTest::aMissingFolderIsSaidSo()
{
    const QString missing = QDir(QStringLiteral("Результаты 8A")).absolutePath(); // a Latin A
    QCOMPARE(openedByTheProgram(QDir::currentPath(), {QDir::toNativeSeparators(missing)}),
             QStringLiteral("! Папки %1 нет. Выберите папку результатов.").arg(QDir::toNativeSeparators(missing)));
}

// At the size it first opens with, the gradebook shows twenty students and
// every one of its columns, the student's runs below it in a few lines.
void JournalWindowTest::gradebookFitsTheFirstSize()
{
    m_window.reset();
    const char *surnames[] = {"Александрова", "Белоусов", "Воскресенская", "Григорьев", "Добровольская"};
    const char *names[] = {"Екатерина", "Константин", "Маргарита", "Вячеслав", "Александра"};
    for (const char *surname : surnames)
        for (const char *name : names)
            QVERIFY(!appendToResultsFile(std::string(surname) + " " + name, checkedRecordLines(Test20, 1, questionsUpTo(12))));
    openWindow(11 + 25);
    const QTableView *gradebook = table("gradebook");
    QTRY_VERIFY(gradebook->isVisible() && gradebook->model()->rowCount() >= 25);
    const int rowsShown = gradebook->viewport()->height() / gradebook->rowHeight(0);
    QVERIFY2(rowsShown >= 20, qPrintable(QStringLiteral("%1 rows shown").arg(rowsShown)));
    const int last = gradebook->model()->columnCount() - 1;
    QVERIFY2(gradebook->columnViewportPosition(last) + gradebook->columnWidth(last) <= gradebook->viewport()->width(),
             "the last column is off to the right");
}

// An own test's record of more questions than the built-in tests have
// shows every mark in «Записи», as the tool's records table does.
void JournalWindowTest::recordsShowEveryMark()
{
    std::vector<bool> marks(25, false);
    marks[24] = true;
    const ResultRecord own{"Вариант 1", 24, 1, "2", marks, "Длинный", "00000000000000aa"};
    QVERIFY(!appendToResultsFile("Зоя", recordLinesOf(own)));
    waitForReading(12);
    const QAbstractItemModel &records = *table("records")->model();
    const int last = columnNamed(records, QStringLiteral("В25"));
    QVERIFY(last >= 0);
    const int row = rowWhere(records, {{"Ученик", "Зоя"}});
    QVERIFY(row >= 0);
    QCOMPARE(records.index(row, last).data().toString(), QStringLiteral("+"));
    QCOMPARE(records.index(row, last - 1).data().toString(), QStringLiteral("-"));
}

// On a school netbook's 1024 x 600 screen, with a taskbar, the window first
// opens inside the screen, its filters in sight.
void JournalWindowTest::firstSizeFitsASmallScreen()
{
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    const auto setConfiguration =
        reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    if (!setConfiguration)
        QSKIP("only the offscreen platform's screens can be changed");
    const auto screenOf = [](int width, int height) {
        return QJsonObject{{"screens", QJsonArray{QJsonObject{{"name", "screen"}, {"width", width}, {"height", height}}}}};
    };
    const QSize before = QGuiApplication::primaryScreen()->size();
    m_window.reset();
    setConfiguration(screenOf(1024, 600), native);
    QWindowSystemInterface::flushWindowSystemEvents();
    openWindow();
    const QRect screen = m_window->screen()->availableGeometry();
    const QSize framed = m_window->size() + QSize(16, 40); // borders and a title bar round it
    QVERIFY2(framed.width() <= screen.width() && framed.height() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2").arg(m_window->width()).arg(m_window->height())));
    auto *failing = m_window->findChild<QCheckBox *>(QStringLiteral("failingFilter"));
    QVERIFY(failing && failing->isVisible());
    QVERIFY(m_window->rect().contains(QRect(failing->mapTo(m_window.get(), QPoint()), failing->size())));
    m_window.reset();
    setConfiguration(screenOf(before.width(), before.height()), native);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The window's size, the splitter under the gradebook and the order it was
// sorted in are those of the last time it was closed.
void JournalWindowTest::remembersSizeSplitterAndOrder()
{
    QTableView *gradebook = table("gradebook");
    m_window->resize(900, 600);
    QTRY_COMPARE(m_window->size(), QSize(900, 600));
    const int student = columnNamed(*gradebook->model(), QStringLiteral("Ученик"));
    const QPoint header(gradebook->horizontalHeader()->sectionViewportPosition(student) + 10,
                        gradebook->horizontalHeader()->height() / 2);
    clickAt(gradebook->horizontalHeader()->viewport(), header);
    clickAt(gradebook->horizontalHeader()->viewport(), header); // the other way round
    QTRY_COMPARE(gradebook->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    auto *splitter = qobject_cast<QSplitter *>(gradebook->parentWidget());
    QVERIFY(splitter);
    // The handle dragged up as a mouse does it, through the window.
    const QList<int> before = splitter->sizes();
    const QPoint grip = pointOf(splitter->handle(1), splitter->handle(1)->rect().center());
    QWindow *window = m_window->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip - QPoint(0, 60));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip - QPoint(0, 60));
    const QList<int> dragged = splitter->sizes();
    QVERIFY(dragged != before);
    m_window->close();

    openWindow();
    gradebook = table("gradebook");
    QTRY_VERIFY(gradebook->isVisible());
    QCOMPARE(m_window->size(), QSize(900, 600));
    QCOMPARE(gradebook->horizontalHeader()->sortIndicatorSection(), student);
    QCOMPARE(gradebook->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(qobject_cast<QSplitter *>(gradebook->parentWidget())->sizes(), dragged);
    QCOMPARE(cell(*gradebook->model(), 0, student), QStringLiteral("Жанна")); // the last in Russian order first
}

// The class list kept from the last time, and a student of a long name who
// arrives later: every name shows whole in «Списки классов».
void JournalWindowTest::classListColumnsFitTheirNames()
{
    m_window.reset();
    QTemporaryDir lists;
    const QString list = lists.filePath(QStringLiteral("список.txt"));
    writeFile(list.toStdString(), "Анна\r\nКонстантинопольская Александра Владимировна\r\n");
    QSettings().setValue(QStringLiteral("classLists"), QStringList{list});
    openWindow();
    QVERIFY(!appendToResultsFile("Переверзева-Сухомлинская Евгения Вячеславовна", checkedRecordLines(Test10, 1, {1})));
    waitForReading(12);
    press(Qt::Key_5, Qt::ControlModifier);
    const QTableView *view = table("classLists");
    QTRY_VERIFY(view->isVisible());
    const QAbstractItemView *cells = view; // its width of a column's texts, which the table keeps to itself
    for (int column = 0; column < view->model()->columnCount(); ++column)
        QVERIFY2(cells->sizeHintForColumn(column) <= view->columnWidth(column),
                 qPrintable(view->model()->headerData(column, Qt::Horizontal).toString()));
}

QTEST_MAIN(JournalWindowTest)
#include "JournalWindowTest.moc"
