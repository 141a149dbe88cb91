// "Далее  ->": from the click to the next page painted, over every page of
// both variants of both programs, each page seen for the first time as a
// student sees it.
//   page-switch-bench WINDOWS

#include "bench/BenchStats.h"
#include "window/Look.h"
#include "support/WindowDriver.h"

#include <QStyleHints>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace WindowDriver;

namespace {

constexpr double GoalMedianMs = 2.0;

struct Timings
{
    std::vector<double> switchMs; // click to the new page painted
    std::vector<double> clickMs;  // of which the click handler
};

void switchPages(const Program &program, int variant, Timings &timings)
{
    const TestDefinition &test = program.test;
    MainWindow window(program);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return;
    window.activateWindow();
    registerAs(&window, QString());
    chooseVariant(&window, QStringLiteral("Вариант %1").arg(variant));
    QApplication::processEvents();
    for (int k = 1; k < test.questionCount(); ++k) {
        QApplication::processEvents(); // the student reads the page: the event loop is idle
        const long long start = bench::monotonicNs();
        // Straight to the button: the figure is the window's work, not the
        // test driver's trip through the window system.
        QWidget *button = find(&window, nextButtonName(variant, k));
        if (!button) {
            std::fprintf(stderr, "page-switch-bench: no button %s\n", qPrintable(nextButtonName(variant, k)));
            std::exit(1);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        const long long clicked = bench::monotonicNs();
        window.repaint(); // paint the new page now, as the next frame would
        timings.switchMs.push_back(static_cast<double>(bench::monotonicNs() - start) / 1e6);
        timings.clickMs.push_back(static_cast<double>(clicked - start) / 1e6);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Look::useClassicStyle();
    // A new "Далее  ->" takes clicks at once: the student's reading time is
    // not what is measured.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    const int windows = argc > 1 ? std::atoi(argv[1]) : 10;
    QTemporaryDir results;
    QDir::setCurrent(results.path());
    Timings timings;
    for (int i = 0; i < windows; ++i)
        for (int variant = 1; variant <= VariantCount; ++variant) {
            for (const Program *program : Programs)
                switchPages(*program, variant, timings);
        }
    const std::vector<double> &ms = timings.switchMs;
    const double median = bench::median(ms);
    std::printf("page switch, click to next page painted, %zu switches on %s: median %.3f ms, p99 %.3f ms, max %.3f "
                "ms (goal: median < %.0f ms: %s)\n",
                ms.size(), qPrintable(QGuiApplication::platformName()), median, bench::percentile(ms, 99),
                bench::percentile(ms, 100), GoalMedianMs, bench::verdict(median < GoalMedianMs));
    std::printf("  of which the click handler: median %.3f ms\n", bench::median(timings.clickMs));
    return median < GoalMedianMs ? 0 : 3;
}
