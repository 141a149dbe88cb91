/*
 * Prints a table model in two passes: the first measures the texts to fix the column widths, the
 * second draws the rows page by page at those widths. The sum of the widths decides the page's
 * orientation, which is settled before the painter starts, and then the scale. Both passes take
 * their texts from one helper, where row -1 stands for the header, so what was measured is what is
 * drawn.
 */
#include "journal/ViewPrinter.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr qreal PointSize = 8;
constexpr qreal WidestColumnShare = 0.4; // of the page: longer texts are cut
constexpr qreal Padding = 0.4;           // of a line's height, each side of a cell's text

QString cellText(const QAbstractItemModel &model, int row, int column)
{
    return row < 0 ? model.headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString() // one line
                   : model.index(row, column).data().toString();
}

} // namespace

void printView(QPrinter &printer, const QAbstractItemModel &model, const QString &title)
{
    QFont font;
    font.setPointSizeF(PointSize);
    QFont bold = font;
    bold.setBold(true);
    // Measured against the printer, since the widths are compared with the page's size in the
    // printer's own pixels.
    const QFontMetricsF metrics(bold, &printer), plainMetrics(font, &printer);
    const qreal padding = metrics.height() * Padding, lineHeight = metrics.height() + 2 * padding;

    // Each column as wide as its widest text, within a share of the page across.
    QPageLayout layout = printer.pageLayout();
    // Turns only this copy of the layout; the printer itself is turned further down, once the
    // table's width is known. The share is thus always taken of the long side.
    layout.setOrientation(QPageLayout::Landscape);
    const qreal across = layout.paintRectPixels(printer.resolution()).width();
    std::vector<qreal> widths(std::size_t(model.columnCount()), 0);
    for (int column = 0; column < model.columnCount(); ++column) {
        qreal &width = widths[std::size_t(column)];
        for (int row = -1; row < model.rowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(cellText(model, row, column)));
        // Drawing takes 2 paddings off the width again, so an uncut text is left one padding to
        // spare. With 1000 pixels across, a text of 700 is held to 400 plus the 3 paddings.
        width = std::min(width, across * WidestColumnShare) + 3 * padding; // and a little room for rounding
    }
    const qreal tableWidth = std::accumulate(widths.begin(), widths.end(), qreal(0));
    layout.setOrientation(QPageLayout::Portrait);
    if (tableWidth > layout.paintRectPixels(printer.resolution()).width())
        printer.setPageOrientation(QPageLayout::Landscape);

    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Only ever shrinks. A table of 1250 on a page of 1000 gives 0.8, and the page then measures
    // 1250 in the painter's units, so later positions need no scaling of their own.
    const qreal scale = std::min<qreal>(1, page.width() / tableWidth);
    painter.scale(scale, scale);
    const qreal pageHeight = page.height() / scale, pageWidth = page.width() / scale;
    // Room for 40 lines leaves 37 rows. At least one row a page keeps the division below from
    // dividing by zero.
    const int rowsPerPage = std::max(1, int(pageHeight / lineHeight) - 3); // the title, the header, the number
    // Rounded up: 75 rows at 37 a page make (75 + 36) / 37 = 3 pages. A table without rows still
    // gets one page with its header.
    const int pages = std::max(1, (model.rowCount() + rowsPerPage - 1) / rowsPerPage);
    for (int pageNumber = 1; pageNumber <= pages; ++pageNumber) {
        if (pageNumber > 1)
            printer.newPage();
        painter.setFont(bold);
        painter.drawText(QRectF(0, 0, pageWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(title, Qt::ElideMiddle, pageWidth));
        const int first = (pageNumber - 1) * rowsPerPage, last = std::min(model.rowCount(), first + rowsPerPage);
        qreal top = lineHeight;
        // The step before the first row stands for the header on each page: page 2 at 37 rows a
        // page runs from 36 to 73, and 36 is drawn as the header, not as a row.
        for (int row = first - 1; row < last; ++row) { // the header first
            if (row == first)
                painter.setFont(font);
            const int shown = row < first ? -1 : row;
            qreal left = 0;
            for (int column = 0; column < model.columnCount(); ++column) {
                const qreal width = widths[std::size_t(column)];
                const QRectF cell(left, top, width, lineHeight);
                painter.setPen(Qt::gray);
                painter.drawRect(cell);
                painter.setPen(Qt::black);
                const QVariant alignment = shown < 0 ? QVariant() : model.index(shown, column).data(Qt::TextAlignmentRole);
                const Qt::Alignment align = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
                const QFontMetricsF &cellMetrics = shown < 0 ? metrics : plainMetrics;
                const QString text = cellText(model, shown, column);
                const qreal room = width - 2 * padding;
                painter.drawText(cell.adjusted(padding, 0, -padding, 0), int(align),
                                 cellMetrics.horizontalAdvance(text) <= room
                                     ? text
                                     : cellMetrics.elidedText(text, Qt::ElideMiddle, room));
                left += width;
            }
            top += lineHeight;
        }
        painter.setFont(font);
        painter.drawText(QRectF(0, pageHeight - lineHeight, pageWidth, lineHeight), Qt::AlignCenter,
                         QStringLiteral("Страница %1 из %2").arg(pageNumber).arg(pages));
    }
}
