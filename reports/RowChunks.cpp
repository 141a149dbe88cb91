#include "reports/RowChunks.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

constexpr std::size_t ChunksAheadPerThread = 2; // laid out ahead of the one being written

} // namespace

RowChunks::RowChunks(std::size_t rows, std::size_t rowsPerChunk)
    : m_rows(rows), m_rowsPerChunk(rowsPerChunk), m_count((rows + rowsPerChunk - 1) / rowsPerChunk),
      m_threadCount(static_cast<unsigned>(
          std::clamp<std::size_t>(m_count, 1, WorkerThreads::usefulCount()))),
      m_threads(m_threadCount)
{
}

void RowChunks::forEach(const std::function<void(std::size_t, std::size_t, std::size_t)> &visit)
{
    m_threads.runInRanges(m_rows, m_rowsPerChunk,
                          [&](std::size_t first, std::size_t end) { visit(first / m_rowsPerChunk, first, end); });
}

// The chunks are taken in order, no further than a window ahead of the one
// being written, each into the window's slot it will be written from.
class RowChunks::Pipeline
{
public:
    Pipeline(const RowChunks &chunks, const Lines &lines, std::size_t window)
        : m_chunks(chunks), m_lines(lines), m_slots(window)
    {
    }

    // A thread's share: chunks while any are left.
    void layOutChunks()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_roomMade.wait(lock, [this] {
                return m_stopped || m_next == m_chunks.m_count || m_next < m_written + m_slots.size();
            });
            if (m_stopped || m_next == m_chunks.m_count)
                break;
            layOut(m_next++, lock);
        }
        m_roomMade.notify_all(); // none is left for the threads still waiting
    }

    // The caller's share: each chunk written in turn, laid out here when no
    // other thread has taken it. Once the stream has failed, as on a full
    // disk or a closed pipe, the rest is not laid out.
    void writeChunks(std::ostream &out)
    {
        std::unique_lock lock(m_mutex);
        for (std::size_t chunk = 0; chunk < m_chunks.m_count && !m_stopped; ++chunk) {
            Slot &slot = m_slots[chunk % m_slots.size()];
            if (m_next == chunk)
                layOut(m_next++, lock);
            m_laidOut.wait(lock, [&] { return slot.chunk == chunk && slot.laidOut; });
            lock.unlock();
            out << slot.text;
            lock.lock();
            slot.laidOut = false;
            m_written = chunk + 1;
            m_stopped = !out;
            if (m_stopped)
                m_roomMade.notify_all();
            else
                m_roomMade.notify_one(); // room for one more chunk
        }
    }

private:
    struct Slot
    {
        std::string text; // kept from chunk to chunk for its room
        std::size_t chunk = 0;
        bool laidOut = false;
    };

    // Lays the chunk out with the lock let go: its slot is this thread's alone.
    void layOut(std::size_t chunk, std::unique_lock<std::mutex> &lock)
    {
        Slot &slot = m_slots[chunk % m_slots.size()];
        slot.chunk = chunk;
        std::string text = std::move(slot.text); // apart from the other slots' texts, whose sizes share cache lines
        lock.unlock();
        text.clear();
        const std::size_t first = chunk * m_chunks.m_rowsPerChunk;
        m_lines(first, std::min(m_chunks.m_rows, first + m_chunks.m_rowsPerChunk), text);
        lock.lock();
        slot.text = std::move(text);
        slot.laidOut = true;
        m_laidOut.notify_one();
    }

    const RowChunks &m_chunks;
    const Lines &m_lines;
    std::vector<Slot> m_slots;
    std::mutex m_mutex;
    std::condition_variable m_roomMade, m_laidOut;
    std::size_t m_next = 0;    // the next chunk to lay out
    std::size_t m_written = 0; // chunks written
    bool m_stopped = false;    // the stream failed
};

void RowChunks::write(std::ostream &out, const Lines &lines)
{
    Pipeline pipeline(*this, lines, std::min<std::size_t>(m_count, ChunksAheadPerThread * m_threadCount));
    m_threads.run(
        m_threadCount, [&](std::size_t) { pipeline.layOutChunks(); }, [&] { pipeline.writeChunks(out); });
}
