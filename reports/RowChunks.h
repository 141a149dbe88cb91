#pragma once
// A table of a million rows laid out on every core: the rows shared out in
// chunks, and each chunk's lines written, in order, as soon as they are
// laid out, so that no copy of the whole table is kept.

#include "analysis/WorkerThreads.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class RowChunks
{
public:
    static constexpr std::size_t RowsPerChunk = 2048; // of a million, shared out among the threads
    static constexpr std::size_t WideRowsPerChunk = 256; // of many cells each, as a student's in the gradebook

    // Rows of many lines each, such as a class's figures, go fewer to a chunk.
    explicit RowChunks(std::size_t rows, std::size_t rowsPerChunk = RowsPerChunk);

    // The widest cell of each column, from `widths` on: `widen(first, end,
    // widths)` widens them over the rows [first, end), chunks side by side.
    template <class Widths, class Widen>
    Widths widest(Widths widths, Widen widen)
    {
        std::vector<Widths> found(m_count, widths);
        forEach([&](std::size_t chunk, std::size_t first, std::size_t end) {
            Widths own = widths; // widened apart from the other threads' widths, not on a cache line shared with them
            widen(first, end, own);
            found[chunk] = std::move(own);
        });
        for (const Widths &chunkWidths : found)
            for (std::size_t c = 0; c < widths.size(); ++c)
                widths[c] = std::max(widths[c], chunkWidths[c]);
        return widths;
    }

    using Lines = std::function<void(std::size_t first, std::size_t end, std::string &text)>;

    // Writes out, in order, the lines that `lines(first, end, text)` appends
    // for each chunk; the caller's thread writes while the others lay out.
    void write(std::ostream &out, const Lines &lines);

private:
    class Pipeline;

    // Calls `visit(chunk, first, end)` for each chunk's rows [first, end), side by side.
    void forEach(const std::function<void(std::size_t chunk, std::size_t first, std::size_t end)> &visit);

    std::size_t m_rows = 0;
    std::size_t m_rowsPerChunk = RowsPerChunk;
    std::size_t m_count = 0;
    unsigned m_threadCount = 1;
    WorkerThreads m_threads;
};
