#pragma once
// The records of a file follow one another in every table, and their class,
// name and file name come from the file: each such column keeps what its
// cell became for the last file, and lays it out again only for a new file.

#include "reports/Columns.h"

#include <string>
#include <vector>

class RepeatedCells
{
public:
    explicit RepeatedCells(std::size_t columns) : m_last(columns) {}

    // Appends to `out` what `layOut(laidOut, text)` appends for the record's
    // cell in the column numbered `c`.
    template <class LayOut>
    void append(std::string &out, const Column &column, std::size_t c, const StudentRecord &record, LayOut layOut)
    {
        if (!column.sameInFile) {
            layOut(out, text(column, record));
            return;
        }
        Last &last = m_last[c];
        if (last.file != &record.file()) {
            last.laidOut.clear();
            layOut(last.laidOut, text(column, record));
            last.file = &record.file();
        }
        out += last.laidOut;
    }

private:
    const std::string &text(const Column &column, const StudentRecord &record)
    {
        m_text.clear();
        column.append(m_text, record);
        return m_text;
    }

    struct Last
    {
        const StudentFile *file = nullptr;
        std::string laidOut;
    };
    std::vector<Last> m_last;
    std::string m_text; // the cell's text, kept for its room
};
