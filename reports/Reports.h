#pragma once
// The report as the teacher reads it: a table on the terminal, CSV files
// for spreadsheets, a self-contained HTML page and a workbook.

#include "reports/CsvFormat.h"
#include "analysis/Report.h"

#include <ostream>
#include <string>

// The terminal's tables fit 80 columns; `wide` gives each line its whole
// length and the answers of each record.
void printGradebook(std::ostream &out, const Report &report, bool wide = false);
// Who got a «2», then each test's classes side by side: after the gradebook.
void printDirectAnswers(std::ostream &out, const Report &report, bool wide = false);
void printTable(std::ostream &out, const Report &report, bool wide = false);
void printQuestionResults(std::ostream &out, const Report &report, bool wide = false);
void printStudents(std::ostream &out, const Report &report);
void printClassLists(std::ostream &out, const Report &report);
void printProblems(std::ostream &out, const Summary &summary);
// The records, which need no figures: written while the report is made.
void writeCsv(std::ostream &out, const Summary &summary, CsvFormat format = CsvFormat::Russian);
// The figures of every question.
void writeItemsCsv(std::ostream &out, const Report &report, CsvFormat format = CsvFormat::Russian);
void writeHtml(std::ostream &out, const Report &report);
void writeGradebookHtml(std::ostream &out, const Report &report); // the page's first sections
// The workbook: records, each test and variant's figures, questions and
// students; false when it could not be written. `cutCells`, when given, is
// set to the number of texts cut to fit a cell.
bool writeXlsx(const std::string &path, const Report &report, std::size_t *cutCells = nullptr);
