#pragma once
// The records of a file follow one another in every table, so their class,
// name and file repeat row after row: each column keeps its last cell and
// what that became, and a cell like the last one is not laid out again.

#include <string>
#include <string_view>
#include <vector>

class RepeatedCells
{
public:
    explicit RepeatedCells(std::size_t columns) : m_last(columns) {}

    // Appends to `out` what `layOut(laidOut, cell)` appends for the cell in
    // that column, laid out afresh only where it differs from the column's last.
    template <class LayOut>
    void append(std::string &out, std::size_t column, std::string_view cell, LayOut layOut)
    {
        Last &last = m_last[column];
        if (!last.held || cell != last.cell) {
            last.cell.assign(cell);
            last.laidOut.clear();
            layOut(last.laidOut, cell);
            last.held = true;
        }
        out += last.laidOut;
    }

private:
    struct Last
    {
        bool held = false;
        std::string cell, laidOut;
    };
    std::vector<Last> m_last;
};
