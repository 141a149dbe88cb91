#include "journal/JournalHeader.h"

// The toolkit keeps room for the sort arrow as wide as the header is high,
// which for a header of two lines is wider than the arrow.
QSize JournalHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (isSortIndicatorShown())
        size.rwidth() -= size.height() - fontMetrics().height();
    return size;
}
