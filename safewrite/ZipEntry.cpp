/*
 * Reads a ZIP from its end: it finds the end record, walks the central directory to the named
 * entry, then follows that entry's offset to its local header and data. Offsets and lengths come
 * from the archive itself, so number() gives zero past the end and the data's range is checked
 * before it is cut out.
 */
#include "safewrite/ZipEntry.h"

#include <zlib.h>

#include <cstdint>

namespace {

constexpr std::uint32_t EndSignature = 0x06054b50, EntrySignature = 0x02014b50, LocalSignature = 0x04034b50;
constexpr std::size_t EndBytes = 22, EntryBytes = 46, LocalBytes = 30;
constexpr std::size_t MaxCommentBytes = 0xFFFF;
constexpr std::size_t MaxEntryBytes = 16u << 20; // a workbook's part, not a bomb
constexpr int Stored = 0, Deflated = 8;

// Little-endian numbers at `at`; zero past the end.
std::uint32_t number(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    // From the last byte to the first: the bytes 50 4B with size 2 give 0x4B50.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | (at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0);
    return value;
}

std::optional<std::string> inflated(std::string_view data, std::size_t size)
{
    // Checked before the buffer is allocated, because the size is only what the archive claims.
    if (size > MaxEntryBytes)
        return std::nullopt;
    std::string out(size, '\0');
    z_stream stream = {};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) // raw deflate, as ZIP stores it
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // Both must hold: a stream that is cut short or longer than size does not reach its end, and
    // one that ends early leaves total_out below size.
    if (result != Z_STREAM_END || stream.total_out != size)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<std::string> zipEntry(std::string_view archive, std::string_view name)
{
    if (archive.size() < EndBytes)
        return std::nullopt;
    std::size_t end = archive.size() - EndBytes;
    // The end record may be followed by a comment, so the search goes back at most 65535 bytes:
    // with 70022 bytes it runs from 70000 down to 4465.
    const std::size_t lowest = end > MaxCommentBytes ? end - MaxCommentBytes : 0;
    while (number(archive, end, 4) != EndSignature)
        if (end-- == lowest)
            return std::nullopt;
    const std::size_t entries = number(archive, end + 10, 2);
    std::size_t at = number(archive, end + 16, 4);
    // A false count cannot run on: past the end the signature reads as zero and the loop stops.
    for (std::size_t i = 0; i < entries && number(archive, at, 4) == EntrySignature; ++i) {
        const std::size_t nameBytes = number(archive, at + 28, 2);
        const std::size_t skip = nameBytes + number(archive, at + 30, 2) + number(archive, at + 32, 2);
        if (at + EntryBytes + nameBytes <= archive.size() && archive.substr(at + EntryBytes, nameBytes) == name) {
            const int method = static_cast<int>(number(archive, at + 10, 2));
            const std::size_t packed = number(archive, at + 20, 4), size = number(archive, at + 24, 4);
            const std::size_t local = number(archive, at + 42, 4);
            if (number(archive, local, 4) != LocalSignature)
                return std::nullopt;
            // The local header has its own name and extra lengths, which may differ from the
            // directory's, so they are read again here.
            const std::size_t data = local + LocalBytes + number(archive, local + 26, 2) + number(archive, local + 28, 2);
            // The first test keeps the subtraction from wrapping. With 1000 bytes and data at 900,
            // packed may be at most 100.
            if (data > archive.size() || packed > archive.size() - data)
                return std::nullopt;
            if (method == Stored)
                return std::string(archive.substr(data, packed));
            return method == Deflated ? inflated(archive.substr(data, packed), size) : std::nullopt;
        }
        at += EntryBytes + skip;
    }
    return std::nullopt;
}
