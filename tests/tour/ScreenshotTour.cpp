// Renders every kind of screen of both programs under a real X server:
//   screenshot-tour OUTPUT_DIR
#include "desktop/QtText.h"
#include "support/RunDriver.h"
#include "support/WindowDriver.h"
#include "window/ControlNames.h"
#include "window/Look.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>

using namespace WindowDriver;

namespace {

// Takes each program's window through a whole run in every variant, with a new window for each,
// and saves pictures on the way. main sets this folder before the tours, and save puts the
// pictures in it. The path is absolute because main then moves the working directory, which would
// redirect a relative one.
QString g_output;

void settle()
{
    // Five rounds take at least 100 ms, so what the X server sends back after one round of drawing
    // is handled in a later one.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

void save(const QPixmap &shot, const QString &name)
{
    const QString path = g_output + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!shot.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
}

void shoot(QWidget *window, const QString &name)
{
    settle();
    save(window->screen()->grabWindow(window->winId()), name);
}

void shootScreenArea(QWidget *window, QRect area, const QString &name)
{
    // Window 0 is the whole screen, so the area is in screen coordinates and a dialog lying over
    // the window is in the picture.
    save(window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()), name);
}

void tour(const Program &program, const QList<PageRef> &pages)
{
    const TestDefinition &test = program.test;
    const QString name = qtText(program.name);
    for (int variant = 1; variant <= VariantCount; ++variant) {
        MainWindow window(program);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "the window did not appear\n");
        const bool first = variant == 1;
        if (first)
            shoot(&window, name + QStringLiteral("-1-start"));

        // Set up before the click that opens the prompt, since the answer runs from a timer once
        // the prompt is up.
        whenDialog<QDialog>([&](QDialog *prompt) {
            type(QStringLiteral("Иван Петров"));
            settle();
            if (first)
                shootScreenArea(&window, window.frameGeometry().united(prompt->frameGeometry()),
                                name + QStringLiteral("-2-name-prompt"));
            press(Qt::Key_Return);
        });
        click(&window, ControlName::StartButton);
        if (first)
            shoot(&window, name + QStringLiteral("-3-variant-choice"));

        chooseVariant(&window, QStringLiteral("Вариант %1").arg(variant));
        for (int k = 1; k <= test.questionCount(); ++k) {
            const Question &q = test.variant(variant).question(k);
            // Every third question is answered wrong, so the run has both outcomes: of ten
            // questions, 3, 6 and 9 are wrong and seven right.
            clickOption(&window, variant, k, k % 3 ? q.correctPosition : wrongPosition(q));
            // Taken after the click, so the page shows a chosen option; question 4 of variant 1 in
            // test20 goes to test20-page-v1-q04.png.
            if (pages.contains(PageRef{variant, k}))
                shoot(&window, name + QStringLiteral("-page-v%1-q%2").arg(variant).arg(k, 2, 10, QLatin1Char('0')));
            QTest::qWait(QApplication::doubleClickInterval() + 10); // a new button takes no click before
            click(&window, k < test.questionCount() ? nextButtonName(variant, k) : ControlName::CheckButton);
        }
        if (first) {
            shoot(&window, name + QStringLiteral("-4-report"));
            QTest::qWait(QApplication::doubleClickInterval() + 10);
            click(&window, ControlName::DetailsButton);
            shoot(&window, name + QStringLiteral("-5-details"));
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Look::useClassicStyle();
    // QApplication has already taken Qt's own options out of argc, so only the folder may be left.
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot-tour OUTPUT_DIR\n");
        return 2;
    }
    g_output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(g_output);
    QTemporaryDir results; // the runs' results files go here
    QDir::setCurrent(results.path());

    // A typical page and every page laid out by hand.
    tour(Test20Program,
         {{1, 1}, {1, 4}, {1, 13}, {1, 18}, {2, 14}, {2, 18}});
    tour(Test10Program, {{1, 2}, {1, 7}, {2, 1}});
    return 0;
}
