// How school-test comes to its test, offscreen: the one test file of the
// working folder taken as it is, a file chooser where there are none or
// several, and a file with problems refused in a box with --check's lines.

#include "school-test/TestWindow.h"
#include "support/Files.h"
#include "support/ScratchDirectory.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

using namespace WindowDriver;

// Once a modal dialog is up, `act` on it; `seen` tells whether one came up.
class WhenModal
{
public:
    // The call under test blocks in the dialog's own event loop, so this has to be made before
    // that call; the timer then fires inside that loop and acts from there.
    explicit WhenModal(std::function<void(QWidget *)> act)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            QWidget *modal = QApplication::activeModalWidget();
            // Keys need a focused widget to go to, so a dialog not yet shown or focused is left
            // for the next tick, 10 ms later.
            if (!modal || !modal->isVisible() || !QApplication::focusWidget())
                return;
            // Stopped before act, which may run events itself; a tick then would call it again. So
            // one object handles one dialog.
            m_timer.stop();
            m_seen = true;
            act(modal);
        });
        m_timer.start();
    }
    bool seen() const { return m_seen; }

private:
    QTimer m_timer;
    bool m_seen = false;
};

} // namespace

class TestFileWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void theFolderOfOneTestFileGivesIt();
    void aChooserWhereThereAreNoneOrSeveral_data();
    void aChooserWhereThereAreNoneOrSeveral();
    void aFileWithProblemsIsRefusedInABox_data();
    void aFileWithProblemsIsRefusedInABox();
};

void TestFileWindowTest::theFolderOfOneTestFileGivesIt()
{
    const ScratchDirectory scratch;
    writeFile("Иванов.txt", "");
    writeFile("Контрольная.GIFT", "Вопрос {=а ~б}\n");
    // No dialog is expected, but one left open would block the call for good, so it is closed and
    // the seen checks fail instead.
    const WhenModal never([](QWidget *modal) { modal->close(); });
    QCOMPARE(chosenTestFile(), std::optional(std::filesystem::path("./Контрольная.GIFT")));
    QVERIFY(!never.seen());
    const std::optional<TeacherTest> test = openedTest("Контрольная.GIFT");
    QVERIFY(test);
    // The file has no title line, so the title is its name without the extension.
    QCOMPARE(test->title, std::string("Контрольная"));
    // The timer has run on since the first call, so this covers openedTest too.
    QVERIFY(!never.seen());
}

void TestFileWindowTest::aChooserWhereThereAreNoneOrSeveral_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("typed"); // empty: Esc
    QTest::addColumn<QString>("chosen");
    QTest::newRow("several, one typed") << QStringList{"первый.gift", "второй.schtest", "Петров.txt"}
                                        << "второй.schtest" << "второй.schtest";
    QTest::newRow("several, closed") << QStringList{"первый.gift", "второй.gift"} << "" << "";
    // тест.gift.txt ends in .txt and so does not count as a test file, yet it can still be typed
    // in and is then taken.
    QTest::newRow("none") << QStringList{"Петров.txt", "тест.gift.txt"} << "тест.gift.txt" << "тест.gift.txt";
}

void TestFileWindowTest::aChooserWhereThereAreNoneOrSeveral()
{
    QFETCH(QStringList, files);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    const ScratchDirectory scratch;
    for (const QString &file : files)
        writeFile(file.toStdString(), "Вопрос {=а ~б}\n");
    const WhenModal chooser([&typed](QWidget *) {
        if (typed.isEmpty()) {
            press(Qt::Key_Escape);
            return;
        }
        type(typed);
        press(Qt::Key_Return);
    });
    const std::optional<std::filesystem::path> path = chosenTestFile();
    QVERIFY(chooser.seen());
    QCOMPARE(path.has_value(), !chosen.isEmpty());
    if (path)
        QCOMPARE(QString::fromStdU16String(path->filename().u16string()), chosen);
}

void TestFileWindowTest::aFileWithProblemsIsRefusedInABox_data()
{
    QTest::addColumn<int>("questions"); // each with no right answer
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("details");
    // «Вопрос » takes seven characters, so the brace stands in column 8; counted in UTF-8 bytes it
    // would be 14.
    const QString line = QStringLiteral("плохой.gift: строка %1, столбец 8: у вопроса нет верного ответа (ответа с «=»)");
    QTest::newRow("two") << 2 << line.arg(1) + "\n" + line.arg(3) + "\nВ файле 2 ошибки: тест не принят." << "";
    QStringList twenty, all;
    for (int k = 1; k <= 25; ++k)
        (k <= 20 ? twenty : all) << line.arg(2 * k - 1);
    all = twenty + all;
    QTest::newRow("twenty-five") << 25 << (twenty + QStringList{"…", "В файле 25 ошибок: тест не принят."}).join('\n')
                                 << (all + QStringList{"В файле 25 ошибок: тест не принят.", ""}).join('\n');
}

void TestFileWindowTest::aFileWithProblemsIsRefusedInABox()
{
    QFETCH(int, questions);
    QFETCH(QString, shown);
    QFETCH(QString, details);
    const ScratchDirectory scratch;
    std::string text;
    for (int k = 1; k <= questions; ++k)
        text += "Вопрос {~а ~б}\n\n";
    writeFile("плохой.gift", text);
    QString title, said, detailed;
    // The texts are copied out while the box is open, since it may be gone once openedTest
    // returns; Return then closes it and lets that call go on.
    const WhenModal box([&](QWidget *modal) {
        auto *message = qobject_cast<QMessageBox *>(modal);
        QVERIFY(message);
        title = message->windowTitle();
        said = message->text();
        detailed = message->detailedText();
        press(Qt::Key_Return);
    });
    QVERIFY(!openedTest("плохой.gift"));
    QVERIFY(box.seen());
    QCOMPARE(title, QStringLiteral("Тест не принят"));
    QCOMPARE(said, shown);
    QCOMPARE(detailed, details);
}

QTEST_MAIN(TestFileWindowTest)
#include "TestFileWindowTest.moc"
