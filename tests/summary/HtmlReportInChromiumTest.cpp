// The HTML report opened in headless Chromium: the page renders, its
// per-question chart shows as bars on the screenshot, a click on a column's
// header sorts the table, and the page fetches nothing.

#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"
#include "reports/Reports.h"
#include "record/ResultsFile.h"
#include "content/BuiltInTests.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <sstream>
#include <unistd.h>

class HtmlReportInChromiumTest : public QObject
{
    Q_OBJECT

private slots:
    void chartIsRendered();
    void aClickOnAHeaderSortsAndNothingIsFetched();

private:
    QStringList browserArguments(const QString &profile) const;
    static Summary summaryOfRuns(std::initializer_list<std::pair<const char *, int>> runs);
};

void HtmlReportInChromiumTest::chartIsRendered()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QVERIFY2(!chromium.isEmpty(), "chromium is not installed (scripts/install-deps installs it)");
    QTemporaryDir dir;
    const Summary summary = summaryOfRuns({{"Иван Петров", 15}, {"Мария", 20}, {"Олег", 9}});
    const QString html = dir.filePath(QStringLiteral("report.html"));
    {
        std::ofstream out(html.toStdString(), std::ios::binary);
        writeHtml(out, makeReport(summary, {}));
    }

    const QString shot = dir.filePath(QStringLiteral("report.png"));
    QStringList arguments = browserArguments(dir.filePath(QStringLiteral("profile")));
    arguments << QStringLiteral("--hide-scrollbars") << QStringLiteral("--window-size=1000,1100")
              << QStringLiteral("--screenshot=") + shot << QUrl::fromLocalFile(html).toString();
    QProcess browser;
    browser.start(chromium, arguments);
    QVERIFY(browser.waitForFinished(90000));
    QImage image(shot);
    QVERIFY2(!image.isNull(), qPrintable(QString::fromLocal8Bit(browser.readAllStandardError())));
    // The bars are drawn in teal: 20 questions, most right in every run.
    int teal = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            teal += image.pixel(x, y) == qRgb(0x00, 0x80, 0x80);
    if (teal <= 20 * 14 * 100)
        dir.setAutoRemove(false); // keep the page and its screenshot to look at
    QVERIFY2(teal > 20 * 14 * 100, qPrintable(QStringLiteral("%1 teal pixels in %2").arg(teal).arg(shot)));
}

// The summary of a folder where each student named ran variant 1 of test20
// with that many questions right.
Summary HtmlReportInChromiumTest::summaryOfRuns(std::initializer_list<std::pair<const char *, int>> runs)
{
    ScratchDirectory folder;
    for (const auto &[name, right] : runs)
        if (appendToResultsFile(name, checkedReport(Test20, 1, questionsUpTo(right))))
            qFatal("the results of %s could not be written", name);
    return summarize({});
}

QStringList HtmlReportInChromiumTest::browserArguments(const QString &profile) const
{
    QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                             QStringLiteral("--disable-background-networking"),
                             QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                             QStringLiteral("--user-data-dir=") + profile};
    if (::geteuid() == 0)
        arguments.prepend(QStringLiteral("--no-sandbox")); // Chromium refuses to start as root otherwise
    return arguments;
}

// The page with a few lines added at its end that click a header as a
// mouse would and write down what the table then shows; Chromium prints
// the document as it stands after them.
void HtmlReportInChromiumTest::aClickOnAHeaderSortsAndNothingIsFetched()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QVERIFY2(!chromium.isEmpty(), "chromium is not installed (scripts/install-deps installs it)");
    QTemporaryDir dir;
    const Summary summary = summaryOfRuns({{"Борис", 12}, {"Анна", 19}, {"Вера", 3}});
    std::ostringstream page;
    writeHtml(page, makeReport(summary, {}));
    std::string html = page.str();
    const std::string probe = R"(<script>
var table = document.querySelector("table.records");
var column = Array.prototype.map.call(table.querySelectorAll("th"), function (th) { return th.textContent; })
    .indexOf("Правильных");
var order = function () {
  return Array.prototype.slice.call(table.querySelectorAll("tr")).slice(1)
      .map(function (row) { return row.children[column].textContent; }).join(" ");
};
document.body.dataset.before = order();
table.querySelectorAll("th")[column].dispatchEvent(new MouseEvent("click", {bubbles: true}));
document.body.dataset.once = order();
table.querySelectorAll("th")[column].dispatchEvent(new MouseEvent("click", {bubbles: true}));
document.body.dataset.twice = order();
document.body.dataset.fetched = performance.getEntriesByType("resource").length;
</script>
)";
    html.insert(html.rfind("</body>"), probe);
    const QString file = dir.filePath(QStringLiteral("report.html"));
    {
        std::ofstream out(file.toStdString(), std::ios::binary);
        out << html;
    }
    QProcess browser;
    browser.start(chromium, browserArguments(dir.filePath(QStringLiteral("profile")))
                                << QStringLiteral("--dump-dom") << QUrl::fromLocalFile(file).toString());
    QVERIFY(browser.waitForFinished(90000));
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    const auto attribute = [&](const QString &name) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("data-%1=\"([^\"]*)\"").arg(name)).match(dom);
        return match.hasMatch() ? match.captured(1) : QStringLiteral("(none)");
    };
    QCOMPARE(attribute(QStringLiteral("before")), QStringLiteral("19 12 3")); // Анна, Борис, Вера
    QCOMPARE(attribute(QStringLiteral("once")), QStringLiteral("3 12 19"));
    QCOMPARE(attribute(QStringLiteral("twice")), QStringLiteral("19 12 3"));
    QCOMPARE(attribute(QStringLiteral("fetched")), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(HtmlReportInChromiumTest)
#include "HtmlReportInChromiumTest.moc"
