#include "journal/QuestionText.h"

#include "desktop/QtText.h"
#include "reports/Wording.h"

namespace {

QString escaped(std::string_view text)
{
    return qtText(text).toHtmlEscaped();
}

} // namespace

QString questionHtml(const VariantAnalysis &variant, const QuestionFigures &figures)
{
    const Question &q = variant.test->variant(variant.variant).question(figures.question);
    QString html = QStringLiteral("<h3>%1, %2: %3</h3><p>")
                       .arg(escaped(variant.testName), escaped(variant.test->variant(variant.variant).name),
                            escaped(q.heading));
    for (const PromptColumn *column : {&q.prompt, &q.secondColumn})
        for (std::string_view line : column->lines())
            html += escaped(line) + QStringLiteral("<br>");
    html += QStringLiteral("</p><ol>");
    for (int position = 1; position <= OptionCount; ++position) {
        const QString option = escaped(q.optionText(position));
        html += QStringLiteral("<li>%1</li>").arg(position == q.correctPosition ? QStringLiteral("<b>%1</b>").arg(option) : option);
    }
    html += QStringLiteral("</ol><p>Верный ответ: %1 — %2</p>")
                .arg(q.correctPosition)
                .arg(escaped(q.optionText(q.correctPosition)));
    if (!figures.remarks.empty())
        html += QStringLiteral("<p>Замечание: %1</p>").arg(escaped(remarksText(figures.remarks)));
    return html;
}
