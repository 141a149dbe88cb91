/*
 * Builds an HTML fragment for one student: the name as a heading, then a list item for each run
 * with its test, score, grade and missed questions.
 */
#include "journal/StudentText.h"

#include "desktop/QtText.h"

#include <QStringList>

QString studentHtml(const StudentRuns &student)
{
    // Names are escaped so that characters such as "<" show as text.
    QString html = QStringLiteral("<h3>%1</h3><ul>").arg(qtText(student.name).toHtmlEscaped());
    for (const StudentRecord *r : student.runs) {
        QStringList missed;
        // Questions count from 1; marks right, wrong, wrong give "2, 3".
        for (int k = 1; k <= r->marks().questionCount(); ++k)
            if (!r->marks().right(k))
                missed << QString::number(k);
        html += QStringLiteral("<li>Запись %1 (%2, %3): правильных %4, оценка «%5»; неверно: %6</li>")
                    .arg(r->number())
                    .arg(qtText(r->testName()).toHtmlEscaped(), qtText(r->variantName()).toHtmlEscaped())
                    .arg(r->rightCount())
                    .arg(qtText(r->grade()).toHtmlEscaped(),
                         missed.isEmpty() ? QStringLiteral("нет") : missed.join(QStringLiteral(", ")));
    }
    return html + QStringLiteral("</ul>");
}
