#include "reports/RowChunks.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t ChunksARound = 32; // laid out before they are written, in order

} // namespace

RowChunks::RowChunks(std::size_t rows, std::size_t rowsAChunk)
    : m_rows(rows), m_rowsAChunk(rowsAChunk), m_count((rows + rowsAChunk - 1) / rowsAChunk),
      m_threads(static_cast<unsigned>(std::min<std::size_t>(m_count, WorkerThreads::usefulCount())))
{
}

void RowChunks::forEach(const std::function<void(std::size_t, std::size_t, std::size_t)> &visit)
{
    m_threads.runInRanges(m_rows, m_rowsAChunk,
                          [&](std::size_t first, std::size_t end) { visit(first / m_rowsAChunk, first, end); });
}

// Each round is laid out while the one before it is written.
void RowChunks::write(std::ostream &out, const std::function<void(std::size_t, std::size_t, std::string &)> &lines)
{
    std::vector<std::string> laying(std::min(ChunksARound, m_count)), writing;
    for (std::size_t first = 0; first < m_count; first += ChunksARound) {
        laying.resize(std::min(ChunksARound, m_count - first));
        m_threads.run(
            laying.size(),
            [&](std::size_t k) {
                // Appended to apart from the other threads' texts: their sizes
                // would share a cache line, each append taking it from the others.
                std::string text = std::move(laying[k]);
                text.clear();
                const std::size_t chunk = first + k;
                lines(chunk * m_rowsAChunk, std::min(m_rows, (chunk + 1) * m_rowsAChunk), text);
                laying[k] = std::move(text);
            },
            [&] {
                for (const std::string &text : writing)
                    out << text;
            });
        std::swap(laying, writing);
    }
    for (const std::string &text : writing)
        out << text;
}
