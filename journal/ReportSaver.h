#pragma once
// «Сохранить как…»: the reports test-results writes, by the same writers
// and the same writing, and, as it does, never over a file that was read or
// holds records.

#include "journal/FolderReading.h"
#include "reports/ReportWriter.h"

#include <QString>
#include <QStringList>

#include <span>

struct SaveFormat
{
    ReportKind kind;
    const char *filter; // as the file chooser lists it
    const char *suffix;
};

std::span<const SaveFormat> reportFormats(); // the workbook first where it can be written

// The name with the format's suffix when it has none.
QString withSuffix(const QString &path, const SaveFormat &format);

// Why the report may not go to `path`, in Russian; empty when it may. Never
// over a class list file either, as with test-results --roster.
QString refusalFor(const QString &path, const FolderReading &reading, const QStringList &classListFiles = {});

// Writes the report, with the class lists held against the reading as
// test-results --roster adds them; the reason in Russian when it was not
// written.
QString saveReport(const QString &path, ReportKind kind, const FolderReading &reading, const ReportOptions &options = {},
                   const QStringList &classListFiles = {});
