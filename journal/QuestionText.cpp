/*
 * Builds the rich text for one question of a variant: a heading, then its lines, options and right
 * answer, or a note when its texts are absent, and last the remarks on its figures.
 */
#include "journal/QuestionText.h"

#include "desktop/QtText.h"
#include "reports/Wording.h"

namespace {

// The texts go into HTML, so ampersands and angle brackets in them must be escaped to appear as
// written and not act as markup.
QString escaped(std::string_view text)
{
    return qtText(text).toHtmlEscaped();
}

} // namespace

QString questionHtml(const VariantAnalysis &variant, const QuestionFigures &figures)
{
    // A built-in question under its page's heading; an own one's text is
    // its own, under its number.
    const std::optional<QuestionTexts> q = variant.test->questionTexts(variant.variant, figures.question);
    const QString heading = variant.test->builtIn() ? escaped(q->heading) : QStringLiteral("Вопрос %1").arg(figures.question);
    QString html = QStringLiteral("<h3>%1, %2: %3</h3>").arg(escaped(variant.testName), escaped(variant.variantName), heading);
    if (q) {
        html += QStringLiteral("<p>");
        for (const std::string &line : q->lines)
            html += escaped(line) + QStringLiteral("<br>");
        html += QStringLiteral("</p><ol>");
        // Positions count from 1, as rightOption and the numbers of the ordered list do. Option 3
        // is therefore read from index 2.
        for (int position = 1; position <= int(q->options.size()); ++position) {
            const QString option = escaped(q->options[std::size_t(position - 1)]);
            html += QStringLiteral("<li>%1</li>").arg(position == q->rightOption ? QStringLiteral("<b>%1</b>").arg(option) : option);
        }
        html += QStringLiteral("</ol><p>Верный ответ: %1 — %2</p>")
                    .arg(q->rightOption)
                    .arg(escaped(q->options.at(std::size_t(q->rightOption - 1))));
    } else {
        html += QStringLiteral("<p>%1</p>").arg(escaped(variant.test->missingFileNote()));
    }
    if (!figures.remarks.empty())
        html += QStringLiteral("<p>Замечание: %1</p>").arg(escaped(remarksText(figures.remarks)));
    return html;
}
