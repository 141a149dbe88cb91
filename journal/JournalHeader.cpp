#include "journal/JournalHeader.h"

#include <QStyle>

#include <algorithm>

// Some styles keep room for the sort arrow as wide as the header is high,
// which for a header of two lines is far wider than the arrow: a section
// needs no more than its widest line, the arrow and the margins round them.
QSize JournalHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!isSortIndicatorShown() || !model())
        return size;
    const QString text = model()->headerData(logicalIndex, orientation()).toString();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const int arrow = style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this);
    size.setWidth(std::min(size.width(), fontMetrics().size(0, text).width() + arrow + 3 * margin));
    return size;
}
