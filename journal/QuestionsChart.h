#pragma once
// «Вопросы» as pictures, for one test and variant: a bar a question, as
// high as its share right, and a histogram of the runs' right counts. The
// same figures are the chart's description, for a screen reader.

#include "analysis/ItemAnalysis.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QuestionsChart : public QWidget
{
    Q_OBJECT

public:
    explicit QuestionsChart(QWidget *parent = nullptr);

    // The figures are copied: the chart outlives the reading they are of.
    void setFigures(const VariantAnalysis *variant);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A value on the axis beside the bars: its height, from 0 to 1, and its text.
    struct Tick
    {
        double height;
        QString text;
    };
    void paintBars(QPainter &painter, const QRect &area, const QString &title, const std::vector<double> &heights,
                   int firstLabel, const std::vector<Tick> &ticks, const QColor &colour) const;

    QString m_title;
    std::vector<double> m_shares;   // per question, 0 to 1
    std::vector<double> m_spread;   // runs per right count, 0 to every question
};
