// Renders the screens of a teacher's test in its window, the whole screen
// with the window's frame on it, under a real X server of any size (1024 x
// 600 in `make screenshots`): the start, the variant choice, a long
// question at its top and scrolled to its end, ten options, the report and
// the details of a long test.
//   teacher-test-tour OUTPUT_DIR
#include "gift/TestFile.h"
#include "support/WindowDriver.h"
#include "window/Look.h"
#include "window/TeacherTestWindow.h"

#include <QDir>
#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace WindowDriver;

namespace {

// Reads a test from the text below, opens it in a teacher's test window and walks variant 1 from
// the start to the details, saving a picture of the screen at each stop. main drives the window by
// mouse and keyboard, and waitFor holds it back until the next screen is there, so that no key or
// picture comes too early. This folder is set once in main, as an absolute path, before the
// working directory moves to a temporary one.
QString g_output;

// In this text '=' marks a right option and '~' a wrong one, and $CATEGORY begins a variant. The
// order of variant 1's questions matters: main expects the long one first, the ten options second
// and the true-or-false one third, and names its pictures to match. Variant 2 is never opened, but
// with a single variant there would be nothing to choose on the variant screen.
constexpr const char *Test = R"(// school-test: название = Информация и её кодирование
$CATEGORY: Вариант 1

::Длинный::Школьник набирает на клавиатуре текст сочинения о летних каникулах, проведённых у бабушки в деревне, сохраняет его в файл на флешке, а затем приносит флешку в школу и распечатывает файл на принтере в компьютерном классе. Учитель информатики просит его перечислить все устройства, с которыми он работал, и разделить их на устройства ввода, устройства вывода и устройства хранения информации. Школьник составляет таблицу из трёх столбцов и в каждый столбец записывает названия устройств. Затем учитель спрашивает, какое из этих устройств служит только для вывода информации из компьютера, а не для её ввода или хранения, и просит объяснить, почему он так думает. Какое устройство должен назвать школьник?
Прежде чем ответить, вспомните, что устройства ввода передают информацию от человека в компьютер, устройства вывода — от компьютера человеку, а устройства хранения сохраняют её и тогда, когда компьютер выключен. Одно и то же устройство может служить и для ввода, и для вывода: так бывает с сенсорным экраном, на котором можно и рисовать пальцем, и смотреть картинки. Такие устройства в этом вопросе не считаются устройствами только вывода. Подумайте и о том, что флешка не вводит и не выводит информацию сама по себе: она её хранит, пока её не прочитает компьютер. Выберите один ответ.
{~клавиатура, на которой школьник набирал текст сочинения ~флешка, на которую он сохранил файл с текстом =принтер в компьютерном классе, на котором он распечатал файл ~системный блок домашнего компьютера, в котором работала программа ~монитор, если считать, что с сенсорным экраном можно и вводить информацию}

Какое число записано в двоичной системе как 101?
{~1 ~2 ~3 ~4 =5 ~6 ~7 ~8 ~9 ~10}

Монитор — устройство ввода {F}

$CATEGORY: Вариант 2

Сколько байтов в одном килобайте?
{~1000 =1024 ~512}

Какое число записано в двоичной системе как 111?
{~1 ~2 ~3 ~4 ~5 ~6 =7 ~8 ~9 ~10}

Сканер — устройство ввода {T}
)";

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

void shoot(QWidget *window, const QString &name)
{
    settle();
    const QString path = g_output + QStringLiteral("/teacher-test-") + name + QStringLiteral(".png");
    // Window 0 is the whole screen, which brings in the window's frame and whatever else is on the
    // screen, unlike a grab of the window's own id.
    if (!window->screen()->grabWindow(0).save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
}

// A click on the option at `position` of the page shown, or on its last.
void selectOption(const QWidget *window, int position)
{
    // Pages not shown may have frames of the same title, so visibility picks the right one. With
    // no such frame shown, nothing is clicked.
    for (QGroupBox *frame : window->findChildren<QGroupBox *>())
        if (frame->isVisible() && frame->title() == QStringLiteral("Варианты ответов")) {
            const QList<QRadioButton *> options = frame->findChildren<QRadioButton *>();
            // Positions count from 1 and are cut to the number of buttons: 5 gives index 4 among
            // ten options, but index 1 where there are two. The frame must hold at least one
            // button, or the index would be -1.
            const QRadioButton *option = options.at(std::min<qsizetype>(position, options.size()) - 1);
            clickAt(option, option->rect().center());
        }
}

void waitFor(const QWidget *window, const QString &name)
{
    // The control may not exist yet, so it is looked up again at each try and tested for null
    // before its visibility. After 10 seconds the tour reports it and goes on.
    if (!QTest::qWaitFor([&] { return find(window, name) && find(window, name)->isVisible(); }, 10000))
        std::fprintf(stderr, "no %s came\n", qPrintable(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Look::useClassicStyle();
    if (argc != 2) {
        std::fprintf(stderr, "usage: teacher-test-tour OUTPUT_DIR\n");
        return 2;
    }
    g_output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(g_output);
    QTemporaryDir results;
    QDir::setCurrent(results.path());
    const TestReading reading = readTestBytes(Test, "Тест");
    // A refused test ends the tour with status 1, apart from the 2 of a wrong command line; the
    // first problem is read only here, where there is one.
    if (!reading.ok()) {
        std::fprintf(stderr, "the tour's test is refused: %s\n", reading.problems.front().message.c_str());
        return 1;
    }
    TeacherTestWindow window(reading.test);
    window.show();
    window.activateWindow();
    // The keys typed later go to the active window, so being visible is not enough.
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active\n");
    shoot(&window, QStringLiteral("1-start"));
    whenDialog<QDialog>([](QDialog *) {
        type(QStringLiteral("Иван Петров"));
        press(Qt::Key_Return);
    });
    click(&window, QLatin1String(ControlName::StartButton));
    waitFor(&window, QLatin1String(ControlName::VariantChooser));
    shoot(&window, QStringLiteral("2-variant-choice"));
    // The name must be that of a $CATEGORY line in the test's text.
    chooseVariant(&window, QStringLiteral("Вариант 1"));
    waitFor(&window, questionFrameName(1, 1));
    shoot(&window, QStringLiteral("3-long-question"));
    selectOption(&window, 3);
    // The picture before this one let the layout settle, so the maximum is that of the finished
    // page.
    for (QScrollArea *area : window.findChildren<QScrollArea *>())
        if (area->isVisible()) // as the wheel scrolls it
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    shoot(&window, QStringLiteral("4-long-question-scrolled"));
    const QStringList names{QStringLiteral("5-ten-options"), QStringLiteral("6-true-or-false")};
    for (int p = 2; p <= 3; ++p) {
        // Tab leaves the option just clicked and Return presses the button it reaches; the wait
        // for question p then shows that the page has turned. Page 2 takes names.at(0), page 3
        // names.at(1).
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        waitFor(&window, questionFrameName(1, p));
        selectOption(&window, 5);
        shoot(&window, names.at(p - 2));
    }
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    waitFor(&window, QLatin1String(ControlName::ReportPanel));
    shoot(&window, QStringLiteral("7-report"));
    // No Tab here: the report has to have the keyboard on the control that opens the details
    // already.
    press(Qt::Key_Return);
    waitFor(&window, QLatin1String(ControlName::DetailsPanel));
    shoot(&window, QStringLiteral("8-details"));
    return 0;
}
