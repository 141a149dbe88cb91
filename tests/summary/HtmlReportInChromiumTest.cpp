// The HTML report opened in headless Chromium: the page renders, and its
// per-question chart shows as bars on the screenshot.

#include "RunDriver.h"
#include "Reports.h"
#include "ResultsFile.h"
#include "BuiltInTests.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <unistd.h>

class HtmlReportInChromiumTest : public QObject
{
    Q_OBJECT

private slots:
    void chartIsRendered();
};

void HtmlReportInChromiumTest::chartIsRendered()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QVERIFY2(!chromium.isEmpty(), "chromium is not installed (scripts/install-deps installs it)");
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    for (const auto &[name, right] : {std::pair{"Иван Петров", 15}, {"Мария", 20}, {"Олег", 9}}) {
        QVERIFY(!appendToResultsFile(name, checkedReport(Test20, 1, questionsUpTo(right))));
    }
    const Summary summary = summarize({});
    QDir::setCurrent(previous);
    const QString html = dir.filePath(QStringLiteral("report.html"));
    {
        std::ofstream out(html.toStdString(), std::ios::binary);
        writeHtml(out, summary);
    }

    const QString shot = dir.filePath(QStringLiteral("report.png"));
    QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                             QStringLiteral("--disable-background-networking"),
                             QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                             QStringLiteral("--hide-scrollbars"), QStringLiteral("--window-size=1000,1100"),
                             QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile")),
                             QStringLiteral("--screenshot=") + shot, QUrl::fromLocalFile(html).toString()};
    if (::geteuid() == 0)
        arguments.prepend(QStringLiteral("--no-sandbox")); // Chromium refuses to start as root otherwise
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

QTEST_GUILESS_MAIN(HtmlReportInChromiumTest)
#include "HtmlReportInChromiumTest.moc"
