#pragma once
// «Сохранить как»: the file chooser over the kinds of report, and whether
// to replace a file that is there.

#include "journal/FolderReading.h"
#include "reports/ReportWriter.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

struct ReportTarget
{
    QString path; // with the format's suffix
    ReportKind kind;
};

// The file chosen and the kind of report its name says (of two CSV kinds,
// the one the list says); none when the teacher cancels, or keeps the file
// that is there. A file the report may not replace is not asked about:
// saving it says why.
std::optional<ReportTarget> askWhereToSave(QWidget *parent, const QString &folder, const FolderReading &reading,
                                           const QStringList &classListFiles);
