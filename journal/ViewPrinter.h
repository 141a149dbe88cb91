#pragma once
// A table as the window shows it, printed: a title, the header and every
// row, on numbered pages. Columns are as wide as their widest text (a very
// long one is cut with "…"); a table too wide for the page upright is
// printed across it, and one wider still is printed smaller.

#include <QString>

class QAbstractItemModel;
class QPrinter;

void printView(QPrinter &printer, const QAbstractItemModel &model, const QString &title);
