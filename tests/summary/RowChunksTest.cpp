// A table laid out on every core is written whole and in order, however its
// rows fall into chunks and whichever thread finishes first.

#include "reports/RowChunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

struct Shape
{
    std::size_t rows, rowsPerChunk;
};

// None, one, a chunk exactly, one past it; and many more chunks than
// threads, some slower to lay out than the ones after them.
const Shape Shapes[] = {{0, 4}, {1, 4}, {4, 4}, {5, 4}, {20'000, 3}, {3'000, 1}};

std::string row(std::size_t i)
{
    return std::to_string(i) + '\n';
}

TEST(RowChunks, WritesEveryRowOnceInOrder)
{
    for (const Shape &shape : Shapes) {
        std::string expected;
        for (std::size_t i = 0; i < shape.rows; ++i)
            expected += row(i);
        std::ostringstream out;
        RowChunks(shape.rows, shape.rowsPerChunk).write(out, [](std::size_t first, std::size_t end, std::string &text) {
            const std::size_t start = text.size();
            const int passes = first % 5 == 0 ? 300 : 1; // slower: done after chunks taken later
            for (int pass = 0; pass < passes; ++pass) {
                text.resize(start);
                for (std::size_t i = first; i < end; ++i)
                    text += row(i);
            }
        });
        EXPECT_EQ(out.str(), expected) << shape.rows << " rows, " << shape.rowsPerChunk << " a chunk";
    }
}

// A stream that takes so many bytes and then fails, as one on a full disk does.
class FailingAfter : public std::streambuf
{
public:
    explicit FailingAfter(std::size_t bytes) : m_left(bytes) {}

protected:
    std::streamsize xsputn(const char *, std::streamsize size) override
    {
        if (static_cast<std::size_t>(size) > m_left)
            return m_left = 0;
        m_left -= static_cast<std::size_t>(size);
        return size;
    }
    int_type overflow(int_type c) override { return xsputn(nullptr, 1) == 1 ? traits_type::not_eof(c) : traits_type::eof(); }

private:
    std::size_t m_left;
};

TEST(RowChunks, StopsLayingOutOnceTheStreamFails)
{
    constexpr std::size_t Rows = 20'000, RowsPerChunk = 3;
    FailingAfter failing(1'000);
    std::ostream out(&failing);
    std::atomic<std::size_t> laidOut = 0;
    RowChunks(Rows, RowsPerChunk).write(out, [&](std::size_t first, std::size_t end, std::string &text) {
        ++laidOut;
        for (std::size_t i = first; i < end; ++i)
            text += row(i);
    });
    EXPECT_TRUE(out.bad());
    EXPECT_LT(laidOut.load(), Rows / RowsPerChunk / 2);
}

TEST(RowChunks, FindsTheWidestOfEveryChunk)
{
    for (const Shape &shape : Shapes) {
        const auto widths = RowChunks(shape.rows, shape.rowsPerChunk)
                                .widest(std::vector<std::size_t>{1, 0}, [](std::size_t first, std::size_t end,
                                                                           std::vector<std::size_t> &widths) {
                                    for (std::size_t i = first; i < end; ++i)
                                        widths[1] = std::max(widths[1], i + 1);
                                });
        EXPECT_EQ(widths, (std::vector<std::size_t>{1, shape.rows})) << shape.rows << " rows";
    }
}

} // namespace
