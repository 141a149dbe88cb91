/*
 * Takes a test from its file to a window on the screen and turns the outcome into an exit code.
 * runTestWindow goes through the steps in order: choose a path, read the test, give it. An empty
 * optional from either of the first two ends the run, and a file that can't be read as a test is
 * explained in a message box first.
 */
#include "TestWindow.h"

#include "desktop/DesktopConnection.h"
#include "desktop/ProgramSetup.h"
#include "desktop/QtText.h"
#include "gift/ProblemText.h"
#include "gift/TestFile.h"
#include "window/Look.h"
#include "window/TeacherTestWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>


namespace {

constexpr std::string_view ProgramName = "school-test";
// More problems than these go to the box's details, so that it fits the screen.
constexpr int ProblemsInTheBox = 20;

std::filesystem::path pathOf(const QString &name)
{
    // Goes through UTF-16 rather than the system's narrow encoding, so that Cyrillic names survive
    // on Windows too.
    return std::filesystem::path(name.toStdU16String());
}

QString nameOf(const std::filesystem::path &path)
{
    return QString::fromStdU16String(path.u16string());
}

void refuse(const std::filesystem::path &path, const std::vector<TestProblem> &problems)
{
    const QString all = qtText(problemText(nameOf(path.filename()).toStdString(), problems));
    QStringList lines = all.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Тест не принят"), QString(), QMessageBox::Ok);
    // Up to 21 lines show whole. Of 30, the box shows the first 20, "…" and the last, and the
    // details hold the full text.
    if (lines.size() > ProblemsInTheBox + 1) {
        lines = lines.mid(0, ProblemsInTheBox) + QStringList{QStringLiteral("…"), lines.back()};
        box.setDetailedText(all);
    }
    box.setText(lines.join(QLatin1Char('\n')));
    box.exec();
}

// The window that gives the test, until the student closes it.
int giveTest(const TeacherTest &test)
{
    TeacherTestWindow window(test);
    window.show();
    return QApplication::exec();
}

} // namespace

std::optional<std::filesystem::path> chosenTestFile()
{
    const std::vector<std::filesystem::path> here = testFilesIn(".");
    // A single test file in the current folder opens without asking; none or several bring up the
    // chooser.
    if (here.size() == 1)
        return here.front();
    const QString filter = QStringLiteral("Тесты (*%1 *%2);;Все файлы (*)")
                               .arg(qtText(GiftExtension), qtText(SealedExtension));
    const QString name = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Какой тест открыть?"),
                                                      QDir::currentPath(), filter);
    if (name.isEmpty())
        return std::nullopt;
    return pathOf(name);
}

std::optional<TeacherTest> openedTest(const std::filesystem::path &path)
{
    TestReading reading = readTestFile(path);
    if (reading.ok())
        return std::move(reading.test);
    refuse(path, reading.problems);
    return std::nullopt;
}

int runTestWindow(int argc, char *argv[], const std::optional<std::filesystem::path> &file)
{
    // The toolkit sees only the program's name, as test20's does.
    int toolkitArgc = argc > 0 ? 1 : 0;
    expectDesktop(ProgramName);
    // QApplication keeps a reference to `toolkitArgc`, which must therefore outlive it. No dialog
    // or window may be made before this object.
    QApplication app(toolkitArgc, argv);
    desktopOpened();
    setUpProgram(app, ProgramName);
    Look::useClassicStyle();
    const std::optional<std::filesystem::path> path = file ? file : chosenTestFile();
    if (!path) // the chooser closed: nothing to give
        return 0;
    const std::optional<TeacherTest> test = openedTest(*path);
    // A refused file ends with 1, unlike the closed chooser's 0; openedTest has already shown the
    // reasons.
    return test ? giveTest(*test) : 1;
}
