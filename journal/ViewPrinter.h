#pragma once
// A table as the window shows it, printed: a title, the header and every
// row, on numbered pages.

#include <QString>

class QAbstractItemModel;
class QPrinter;

void printView(QPrinter &printer, const QAbstractItemModel &model, const QString &title);
