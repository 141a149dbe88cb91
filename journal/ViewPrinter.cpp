#include "journal/ViewPrinter.h"

#include <QAbstractItemModel>
#include <QPrinter>
#include <QTextDocument>

void printView(QPrinter &printer, const QAbstractItemModel &model, const QString &title)
{
    QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr>")
                       .arg(title.toHtmlEscaped());
    for (int column = 0; column < model.columnCount(); ++column)
        html += QStringLiteral("<th>%1</th>").arg(model.headerData(column, Qt::Horizontal).toString().toHtmlEscaped());
    html += QStringLiteral("</tr></thead>");
    for (int row = 0; row < model.rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < model.columnCount(); ++column)
            html += QStringLiteral("<td>%1</td>").arg(model.index(row, column).data().toString().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    QFont small = document.defaultFont();
    small.setPointSize(8);
    document.setDefaultFont(small);
    document.setHtml(html);
    document.print(&printer); // numbers the pages of a document that has no page size of its own
}
