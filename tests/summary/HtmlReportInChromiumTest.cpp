// The HTML report opened in headless Chromium: the page renders, its
// per-question chart shows as bars on the screenshot, a click on a column's
// header sorts the table, the page fetches nothing, and printed on A4 it
// fits the paper and shows the date and the page numbers.

#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"
#include "reports/Reports.h"
#include "record/ResultsFile.h"
#include "content/BuiltInTests.h"
#include "support/Files.h"
#include "text/Cp1251.h"

#include <QDate>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <vector>

class HtmlReportInChromiumTest : public QObject
{
    Q_OBJECT

private slots:
    void chartIsRendered();
    void aClickOnAHeaderSortsAndNothingIsFetched();
    void printedOnA4ItFitsAndShowsDateAndPageNumbers();
    void aUsualNameStaysOnOneLineInPrint();

private:
    QStringList browserArguments(const QString &profile) const;
    static Summary summaryOfRuns(std::initializer_list<std::pair<const char *, int>> runs);
    void checkPrint(const QString &pdf, const QStringList &answers, const QList<QDate> &days);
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
        writeHtml(out, makeReport(summary));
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
        if (appendToResultsFile(name, checkedRecordLines(Test20, 1, questionsUpTo(right))))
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
    writeHtml(page, makeReport(summary));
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
var cellOf = function (header) {
  var headers = Array.prototype.map.call(table.querySelectorAll("th"), function (th) { return th.textContent; });
  return getComputedStyle(table.querySelectorAll("tr")[1].children[headers.indexOf(header)]);
};
document.body.dataset.aligned = cellOf("Правильных").textAlign;
document.body.dataset.font = cellOf("Ответы").fontFamily.replace(/"/g, "");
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
    // The counts line up on the right, the marks in a fixed-width font.
    QCOMPARE(attribute(QStringLiteral("aligned")), QStringLiteral("right"));
    QVERIFY2(attribute(QStringLiteral("font")).endsWith(QStringLiteral("monospace")),
             qPrintable(attribute(QStringLiteral("font"))));
}

namespace {

// What a tool prints, or none when it failed.
std::optional<QString> outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(90000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text without its blanks and line breaks, which wrapping moves.
QString unspaced(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

// Every question of every variant with its right answer, names as long as a
// file name holds, and a record that does not agree, printed to PDF at A4
// with and without Chromium's own headers and footers.
void HtmlReportInChromiumTest::printedOnA4ItFitsAndShowsDateAndPageNumbers()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QVERIFY2(!chromium.isEmpty(), "chromium is not installed (scripts/install-deps installs it)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "poppler-utils is not installed (scripts/install-deps installs it)");
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("report.html"));
    QString answers;
    {
        ScratchDirectory folder;
        const std::string longName = "Александра Константинопольская-Черноморская";
        const std::string unbroken(76, 'W');
        for (const TestDefinition *test : {&Test20, &Test10})
            for (int v = 1; v <= VariantCount; ++v)
                for (const std::string &name : {longName, unbroken, std::string("Олег")}) {
                    const std::string file = name + std::to_string(v) + std::to_string(test->questionCount());
                    if (appendToResultsFile(file, checkedRecordLines(*test, v, questionsUpTo(v * 3))))
                        qFatal("the results of %s could not be written", file.c_str());
                    for (int k = 1; k <= test->questionCount(); ++k) {
                        const Question &q = test->variant(v).question(k);
                        answers += QString::fromUtf8(std::string(q.optionText(q.correctPosition))) + QChar(0);
                    }
                }
        std::string forged = encodeRecord(checkedRecordLines(Test10, 1, {1, 2}));
        forged.replace(forged.find(utf8ToCp1251("Оценка: 2")), 9, utf8ToCp1251("Оценка: 5"));
        writeFile("Подделка.txt", forged);
        const Summary summary = summarize({});
        std::ofstream out(html.toStdString(), std::ios::binary);
        writeHtml(out, makeReport(summary));
    }
    int run = 0;
    for (const QStringList &headers : {QStringList{QStringLiteral("--no-pdf-header-footer")}, QStringList{}}) {
        const QString printing = headers.isEmpty() ? QStringLiteral("Chromium's headers and footers") : headers[0];
        const QString pdf = dir.filePath(QStringLiteral("report%1.pdf").arg(++run));
        const QDate day = QDate::currentDate();
        QProcess browser;
        browser.start(chromium, browserArguments(dir.filePath(QStringLiteral("profile")))
                                    << headers << QStringLiteral("--print-to-pdf=") + pdf
                                    << QUrl::fromLocalFile(html).toString());
        QVERIFY(browser.waitForFinished(90000));
        QVERIFY2(QFile::exists(pdf), qPrintable(QString::fromLocal8Bit(browser.readAllStandardError())));
        checkPrint(pdf, answers.split(QChar(0), Qt::SkipEmptyParts), {day, QDate::currentDate()});
        if (QTest::currentTestFailed()) {
            dir.setAutoRemove(false); // keep the page and its print to look at
            qWarning("printed with %s: %s", qPrintable(printing), qPrintable(pdf));
            return;
        }
    }
}

// A4 is 595 by 842 points; the page's side margins are 12 mm, 34 points.
void HtmlReportInChromiumTest::checkPrint(const QString &pdf, const QStringList &answers, const QList<QDate> &days)
{
    const QString boxes =
        outputOf(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).value_or(QString());
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    int pages = 0;
    for (auto it = page.globalMatch(boxes); it.hasNext(); ++pages) {
        const QRegularExpressionMatch m = it.next();
        QVERIFY2(qAbs(m.captured(1).toDouble() - 595) < 2 && qAbs(m.captured(2).toDouble() - 842) < 2,
                 qPrintable(m.captured(0)));
    }
    QVERIFY(pages > 1);

    // Every word within the side margins, at the size the page sets: a page
    // too wide would be shrunk to fit, and beyond that cut at its edge.
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
    std::vector<double> heights;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QVERIFY2(m.captured(1).toDouble() >= 33 && m.captured(3).toDouble() <= 595 - 33,
                 qPrintable(QStringLiteral("«%1» at %2 to %3").arg(m.captured(5), m.captured(1), m.captured(3))));
        heights.push_back(m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    QVERIFY(heights.size() > 1000);
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    QVERIFY2(heights[heights.size() / 2] > 8.5, qPrintable(QString::number(heights[heights.size() / 2]))); // 8 pt

    // Nothing drawn in the side margins either, such as a table's border.
    const QString images = pdf.chopped(4) + QStringLiteral("-page");
    QVERIFY(outputOf(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("36"), pdf, images}));
    const int digits = int(QString::number(pages).size()); // pdftoppm numbers pages to the same width
    for (int p = 1; p <= pages; ++p) {
        const QImage image(images + QStringLiteral("-%1.png").arg(p, digits, 10, QLatin1Char('0')));
        QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("page %1").arg(p)));
        const int margin = image.width() * 11 / 210; // 11 mm of the page's 210
        for (int y = 0; y < image.height(); ++y)
            for (int x : {margin - 1, image.width() - margin})
                QVERIFY2(qGray(image.pixel(x, y)) > 240,
                         qPrintable(QStringLiteral("page %1 drawn at %2, %3").arg(p).arg(x).arg(y)));
    }

    // Each right answer whole, and on every page its number and the day it was printed.
    const QString text =
        outputOf(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}).value_or(QString());
    const QString whole = unspaced(text);
    for (const QString &answer : answers)
        QVERIFY2(whole.contains(unspaced(answer)), qPrintable(answer));
    for (int p = 1; p <= pages; ++p)
        QVERIFY(text.contains(QStringLiteral("Страница %1 из %2").arg(p).arg(pages)));
    qsizetype dated = 0;
    for (const QDate &day : QSet<QDate>(days.begin(), days.end())) // the day may turn while it prints
        dated += text.count(QStringLiteral("Напечатано ") + day.toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(dated, qsizetype(pages));
}

// A class of the usual names, a long one among them, with both tests and
// a «2», printed on A4 portrait: wherever the page shows a student, the
// first name follows the surname on its line, as the teacher reads it.
void HtmlReportInChromiumTest::aUsualNameStaysOnOneLineInPrint()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QVERIFY2(!chromium.isEmpty(), "chromium is not installed (scripts/install-deps installs it)");
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("report.html"));
    const std::pair<const char *, const char *> names[] = {
        {"Константинопольский", "Александр"}, {"Иванов", "Пётр"}, {"Ершова", "Ульяна"}};
    {
        ScratchDirectory folder;
        std::filesystem::create_directory(utf8Path("8А"));
        int right = 2;
        for (const auto &[surname, name] : names) {
            right += 6;
            const std::string file = std::string("8А/") + surname + " " + name + ".txt";
            writeFile(file, encodeRecord(checkedRecordLines(Test20, 1, questionsUpTo(right)))
                                + encodeRecord(checkedRecordLines(Test10, 2, questionsUpTo(right / 2))));
        }
        const Summary summary = summarize({});
        std::ofstream out(html.toStdString(), std::ios::binary);
        writeHtml(out, makeReport(summary));
    }
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QProcess browser;
    browser.start(chromium, browserArguments(dir.filePath(QStringLiteral("profile")))
                                << QStringLiteral("--no-pdf-header-footer") << QStringLiteral("--print-to-pdf=") + pdf
                                << QUrl::fromLocalFile(html).toString());
    QVERIFY(browser.waitForFinished(90000));
    const QString boxes =
        outputOf(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).value_or(QString());
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"[0-9.-]+\" yMin=\"([0-9.-]+)\" xMax=\"[0-9.-]+\" yMax=\"[0-9.-]+\">([^<]*)</word>"));
    QList<QPair<double, QString>> words; // each word's top and text, in reading order
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(1).toDouble(), m.captured(2)});
    }
    for (const auto &[surname, name] : names) {
        int shown = 0;
        for (qsizetype i = 0; i + 1 < words.size(); ++i)
            if (words[i].second == QString::fromUtf8(surname)) {
                ++shown;
                QVERIFY2(words[i + 1].second == QString::fromUtf8(name) && qAbs(words[i + 1].first - words[i].first) < 1,
                         qPrintable(QStringLiteral("%1, then «%2» %3 pt below").arg(words[i].second, words[i + 1].second)
                                        .arg(words[i + 1].first - words[i].first)));
            }
        QVERIFY2(shown >= 2, surname); // in the gradebook and in the records at least
    }
}

QTEST_GUILESS_MAIN(HtmlReportInChromiumTest)
#include "HtmlReportInChromiumTest.moc"
