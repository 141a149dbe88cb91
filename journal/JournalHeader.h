#pragma once
// The header of the window's tables: a section as wide as its widest line
// and the sort arrow, also where the header takes two lines.

#include <QHeaderView>

class JournalHeader : public QHeaderView
{
    Q_OBJECT

public:
    // Clicked to sort, as a table's own header is.
    explicit JournalHeader(QWidget *parent = nullptr) : QHeaderView(Qt::Horizontal, parent)
    {
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
