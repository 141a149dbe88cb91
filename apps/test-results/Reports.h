#pragma once
// The summary as the teacher reads it: a table on the terminal, a CSV file
// for spreadsheets and a self-contained HTML page.

#include "Students.h"
#include "Summary.h"

#include <ostream>

void printTable(std::ostream &out, const Summary &summary);
void printQuestionResults(std::ostream &out, const Summary &summary);
void printStudents(std::ostream &out, const ClassView &view);
void printProblems(std::ostream &out, const Summary &summary);
void writeCsv(std::ostream &out, const Summary &summary);
void writeItemsCsv(std::ostream &out, const Summary &summary); // the figures of every question
void writeHtml(std::ostream &out, const Summary &summary);
#ifdef HAVE_XLSX
// The workbook: records, questions and students; false when it could not be
// written. `cutCells`, when given, is set to the number of texts cut to fit a cell.
bool writeXlsx(const std::string &path, const Summary &summary, const ClassView &view,
               std::size_t *cutCells = nullptr);
#endif
