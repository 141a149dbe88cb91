/*
 * Draws two bar charts side by side for one variant: the share of right answers per question, and
 * the number of runs per count of right answers. setFigures copies the numbers and writes the same
 * figures into the accessible description. paintEvent then works from the copies alone and scales
 * both sets to heights from 0 to 1, the form that paintBars draws.
 */
#include "journal/QuestionsChart.h"

#include "desktop/QtText.h"
#include "reports/Wording.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Margin = 8, AxisGap = 28, TitleHeight = 20, TickGap = 6;
const QColor SharesColour(0x2e, 0x6d, 0xb4), SpreadColour(0x3b, 0x8e, 0x3b);

} // namespace

QuestionsChart::QuestionsChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("questionsChart"));
    setAccessibleName(QStringLiteral("Диаграммы: доля верных по вопросам и распределение результатов"));
    setMinimumHeight(160);
    setFigures(nullptr);
}

QSize QuestionsChart::sizeHint() const
{
    return {640, 220};
}

// Nothing of the variant is kept by pointer, so it may go once this returns. Null clears the
// charts and leaves a description that paintEvent draws as its message.
void QuestionsChart::setFigures(const VariantAnalysis *variant)
{
    m_shares.clear();
    m_spread.clear();
    if (!variant) {
        m_title.clear();
        setAccessibleDescription(QStringLiteral("Нет записей для диаграмм"));
        update();
        return;
    }
    m_title = qtText(classOfFigures(*variant) + variant->testName + ", " + variant->variantName);
    QStringList shares, spread;
    for (const QuestionFigures &q : variant->questions) {
        m_shares.push_back(q.facility);
        shares << QStringLiteral("вопрос %1 — %2").arg(q.question).arg(qtText(figure(q.facility)));
    }
    for (std::size_t count = 0; count < variant->runsByRightCount.size(); ++count) {
        m_spread.push_back(variant->runsByRightCount[count]);
        spread << QStringLiteral("%1 верных — %2").arg(count).arg(variant->runsByRightCount[count]);
    }
    setAccessibleDescription(QStringLiteral("%1. Доля верных: %2. Записей по числу верных: %3.")
                                 .arg(m_title, shares.join(QStringLiteral("; ")), spread.join(QStringLiteral("; "))));
    update();
}

void QuestionsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    if (m_shares.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, accessibleDescription());
        return;
    }
    const QRect area = rect().adjusted(Margin, Margin, -Margin, -Margin);
    // A widget 640 wide leaves an area of 624, and each chart gets 304 with a gap of 16 between
    // them.
    const int half = area.width() / 2;
    paintBars(painter, QRect(area.left(), area.top(), half - Margin, area.height()),
              m_title + QStringLiteral(": доля верных по вопросам"), m_shares, 1,
              {{0, QStringLiteral("0")}, {0.5, QStringLiteral("0,5")}, {1, QStringLiteral("1")}}, SharesColour);
    // The tallest bar fills the height and the others are measured against it: with 6 as the most,
    // a count of 3 has height 0.5. If all counts are 0 the bars are flat, with no division by
    // zero.
    const int most = int(*std::max_element(m_spread.begin(), m_spread.end()));
    std::vector<double> spread;
    for (double runs : m_spread)
        spread.push_back(most > 0 ? runs / most : 0);
    std::vector<Tick> counts{{0, QStringLiteral("0")}};
    if (most > 0)
        counts.push_back({1, QString::number(most)});
    // Halving drops the fraction, so the tick stands at the height of its whole number. With 5 as
    // the most it reads 2 and stands at 0.4, not 0.5.
    if (most >= 4) // a whole number between, at its own height
        counts.push_back({double(most / 2) / most, QString::number(most / 2)});
    paintBars(painter, QRect(area.left() + half + Margin, area.top(), area.width() - half - Margin, area.height()),
              QStringLiteral("Записей по числу верных (больше всего — %1)").arg(most), spread, 0, counts, SpreadColour);
}

// Bars from 0 to 1 of the area's height under its title, labelled from
// `firstLabel` on, with the values of `ticks` on the axis at their left.
void QuestionsChart::paintBars(QPainter &painter, const QRect &area, const QString &title,
                               const std::vector<double> &heights, int firstLabel, const std::vector<Tick> &ticks,
                               const QColor &colour) const
{
    painter.drawText(QRect(area.left(), area.top(), area.width(), TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, area.width()));
    int axisWidth = 0;
    for (const Tick &tick : ticks)
        axisWidth = std::max(axisWidth, painter.fontMetrics().horizontalAdvance(tick.text) + TickGap);
    const int lineHeight = painter.fontMetrics().height();
    // The left edge leaves room for the widest tick text. The top leaves half a line below the
    // title, since the highest tick's text is centred on the plot's top.
    const QRect plot = area.adjusted(axisWidth, TitleHeight + lineHeight / 2, 0, -AxisGap / 2); // room for the top value
    for (const Tick &tick : ticks) {
        // Screen coordinates grow downwards, so heights are taken off the bottom.
        const int y = plot.bottom() - int(tick.height * plot.height());
        painter.drawText(QRect(area.left(), y - lineHeight / 2, axisWidth - TickGap, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, tick.text);
        painter.drawLine(plot.left() - TickGap / 2, y, plot.left(), y);
    }
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const double width = double(plot.width()) / double(heights.size());
    // Where a bar is narrower than a two-digit number, only every second bar is labelled.
    const int labelEvery = width < painter.fontMetrics().horizontalAdvance(QStringLiteral("20")) + 2 ? 2 : 1;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // Computed from the unrounded width, so rounding does not add up: at 12.7 pixels a bar,
        // bar 10 starts at 127, not 120.
        const int left = plot.left() + int(double(i) * width);
        const int barHeight = int(heights[i] * plot.height());
        // A pixel is left free on either side, and a bar stays at least one pixel wide however
        // many there are.
        painter.fillRect(QRect(left + 1, plot.bottom() - barHeight, std::max(1, int(width) - 2), barHeight), colour);
        if (i % std::size_t(labelEvery) == 0) // under its bar, however narrow
            painter.drawText(QRect(left, plot.bottom() + 1, int(width), AxisGap / 2), Qt::AlignHCenter | Qt::TextDontClip,
                             QString::number(int(i) + firstLabel));
    }
}
