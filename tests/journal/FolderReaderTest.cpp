// The results folder read off the window's thread: what a record appended in
// a class folder, a cancel and the periodic check for a network share start;
// and the watch on its files, renewed after each reading.

#include "journal/FolderReader.h"
#include "journal/FolderWatch.h"
#include "content/Test10.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"

#include <QSignalSpy>
#include <QtTest>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// A reading under Wine on a loaded machine takes many times as long as here.
constexpr int Deadline = 60000;
constexpr int Files = 1500;

// A record of `name` appended in `folder`.
void appendIn(const fs::path &folder, const char *name)
{
    const fs::path back = fs::current_path();
    fs::create_directories(folder);
    fs::current_path(folder);
    QVERIFY(!appendToResultsFile(name, checkedRecordLines(Test10, 2, {1, 2, 3})));
    fs::current_path(back);
}

// More files than a batch in the current folder: a reading stops between them.
void fillWithManyFiles()
{
    for (int i = 0; i < Files; ++i)
        QVERIFY(!appendToResultsFile("Ученик " + std::to_string(i), checkedRecordLines(Test10, 2, {1})));
}

// A reading of those files, begun and cancelled at once.
struct CancelledReading
{
    CancelledReading()
    {
        fillWithManyFiles();
        reader.read(folder);
        reader.cancel();
    }

    QString folder = QString::fromStdString(fs::current_path().string());
    FolderReader reader;
    QSignalSpy finished{&reader, &FolderReader::finished};
    QSignalSpy cancelled{&reader, &FolderReader::cancelled};
    QSignalSpy progressed{&reader, &FolderReader::progressed};
};

std::size_t recordsOf(const QSignalSpy &finished)
{
    return finished.last().at(0).value<std::shared_ptr<const FolderReading>>()->summary.records.size();
}

} // namespace

class FolderReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordInAClassFolderIsFoundByTheCheck_data();
    void recordInAClassFolderIsFoundByTheCheck();
    void folderCancelledCanBeReadAgainAndTheCheckLeavesIt();
    void readingAgainOvertakesTheOneCancelled();
    void readingStoppedMakesNoJournal();
    void fileWatchedStaysWatchedWhenTheWatchIsRenewed();
    void anAppendAnywhereUnderTheFolderIsTold();

private:
    std::optional<ScratchDirectory> m_folder;
};

void FolderReaderTest::init()
{
    qRegisterMetaType<std::shared_ptr<const FolderReading>>();
    m_folder.emplace();
}

void FolderReaderTest::cleanup()
{
    m_folder.reset();
}

void FolderReaderTest::recordInAClassFolderIsFoundByTheCheck_data()
{
    QTest::addColumn<QString>("classFolder");
    QTest::newRow("a class folder") << QStringLiteral("8Б");
    QTest::newRow("a class folder in a school's") << QStringLiteral("Школа 1/8Б");
}

// A share sends no change events: the check finds the record appended to a
// file inside a class folder, however deep, which changes nothing above it.
void FolderReaderTest::recordInAClassFolderIsFoundByTheCheck()
{
    QFETCH(QString, classFolder);
    const fs::path inClass(classFolder.toStdU16String());
    appendIn(inClass, "Егорова Софья");
    const QString folder = QString::fromStdString(fs::current_path().string());
    FolderReader reader;
    QSignalSpy finished(&reader, &FolderReader::finished);
    reader.read(folder);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, Deadline);
    QCOMPARE(recordsOf(finished), 1u);
    appendIn(inClass, "Егорова Софья");
    reader.readIfChanged(folder);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, Deadline);
    QCOMPARE(recordsOf(finished), 2u);
}

// Cancelled, the reading says so at once and yields nothing, though its
// thread ends later; the folder may be opened again at once, and the
// periodic check does not start the reading the teacher stopped.
void FolderReaderTest::folderCancelledCanBeReadAgainAndTheCheckLeavesIt()
{
    CancelledReading cancelledOne;
    auto &[folder, reader, finished, cancelled, progressed] = cancelledOne;
    QCOMPARE(cancelled.size(), 1);
    QVERIFY(!reader.reading(folder));
    QVERIFY(!reader.busy());
    QTRY_VERIFY_WITH_TIMEOUT(reader.idle(), Deadline);
    QCOMPARE(finished.size(), 0);
    reader.readIfChanged(folder);
    QTRY_VERIFY_WITH_TIMEOUT(reader.idle(), Deadline);
    QCOMPARE(finished.size(), 0);
    reader.read(folder);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, Deadline);
    QCOMPARE(recordsOf(finished), std::size_t(Files));
}

// Opened again while the reading cancelled still runs: the new reading is
// shown, and nothing of the one cancelled.
void FolderReaderTest::readingAgainOvertakesTheOneCancelled()
{
    CancelledReading cancelledOne;
    auto &[folder, reader, finished, cancelled, progressed] = cancelledOne;
    reader.read(folder);
    QVERIFY(reader.reading(folder));
    QTRY_VERIFY_WITH_TIMEOUT(reader.idle(), Deadline);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(recordsOf(finished), std::size_t(Files));
    QVERIFY(!progressed.isEmpty());
    QCOMPARE(progressed.last().at(0).toInt(), Files); // the last told is the reading shown, whole
}

// No report of the part read before a stop.
void FolderReaderTest::readingStoppedMakesNoJournal()
{
    appendIn(u8"8Б", "Егорова Софья");
    QCOMPARE(readFolder(fs::current_path(), [](std::size_t, std::size_t) { return false; }), nullptr);
    QVERIFY(readFolder(fs::current_path(), [](std::size_t, std::size_t) { return true; }));
}

// After a reading that found a new file the watch is renewed with it: a
// record appended at once to a file watched before is told all the same.
void FolderReaderTest::fileWatchedStaysWatchedWhenTheWatchIsRenewed()
{
    appendIn(".", "Иванов Иван");
    appendIn(".", "Петров Пётр");
    const QString folder = QString::fromStdString(fs::current_path().string());
    const QString first = folder + QStringLiteral("/Иванов Иван.txt"), second = folder + QStringLiteral("/Петров Пётр.txt");
    FolderWatch watch;
    QSignalSpy changed(&watch, &FolderWatch::changed);
    watch.watch(folder, {first});
    QTRY_VERIFY_WITH_TIMEOUT(watch.watchingAll(), Deadline);
    watch.watch(folder, {first, second});
    appendIn(".", "Иванов Иван");
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, Deadline);
}

// However many files a school's folder holds, an append to any of them is
// told at once, not at the next check: in a class folder, none of its files
// named, and in a class folder made after the watch began.
void FolderReaderTest::anAppendAnywhereUnderTheFolderIsTold()
{
#ifdef _WIN32
    QSKIP("Windows tells of no write under a folder as a whole: the files named are watched");
#endif
    appendIn(u8"8Б", "Егорова Софья");
    const QString folder = QString::fromStdString(fs::current_path().string());
    FolderWatch watch;
    QSignalSpy changed(&watch, &FolderWatch::changed);
    watch.watch(folder, {}); // as for the files beyond the first MaxWatchedFiles
    appendIn(u8"8Б", "Егорова Софья");
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, Deadline);
    fs::create_directory(u8"8В");
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, Deadline);
    appendIn(u8"8В", "Иванов Иван");
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 3, Deadline);
    appendIn(u8"8В", "Иванов Иван");
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 4, Deadline);
}

QTEST_GUILESS_MAIN(FolderReaderTest)
#include "FolderReaderTest.moc"
