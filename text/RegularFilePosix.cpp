/*
 * Reads regular files and resolves links through POSIX calls. readRegularFile opens the name once
 * and from then on works with the descriptor alone, so type, size, facts and bytes belong to one
 * file. Each refusal returns before the next step begins, and the caller hears the size only once
 * the file has been accepted. fileTime and the link refusal text come from RegularFileSides.
 */
#include "text/RegularFile.h"

#include "text/RegularFileSides.h"
#include "text/SystemError.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using RegularFileSides::fileTime;
using RegularFileSides::Link;

namespace {

// tv_nsec counts forward from tv_sec, also for times before 1970, as fileTime expects of its
// fraction.
std::filesystem::file_time_type writtenAt(timespec time)
{
    return fileTime(std::chrono::seconds(time.tv_sec), std::chrono::nanoseconds(time.tv_nsec));
}

} // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                           FileFacts *facts, const ReadingRules &rules)
{
    // Without waiting: a pipe would otherwise hold the read until a writer came.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (rules.followLinks ? 0 : O_NOFOLLOW));
    // ELOOP counts as a link only when links are not followed; with followLinks it means a chain
    // that cannot be resolved and gets the system's text below.
    if (fd < 0 && errno == ELOOP && !rules.followLinks) {
        if (facts)
            facts->link = true;
        refusal = Link;
        return std::nullopt;
    }
    if (fd < 0) {
        refusal = systemErrorText(errno);
        return std::nullopt;
    }
    // Closes the descriptor on every later return, also if an allocation throws.
    struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = NotRegularFile;
        return std::nullopt;
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > rules.maxBytes) {
        refusal = rules.tooLarge;
        return std::nullopt;
    }
    // Filled before the reading, so a read that fails afterwards leaves them set.
    if (facts)
        *facts = {{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)},
                  writtenAt(info.st_mtim)};
    if (rules.sizeKnown)
        rules.sizeKnown(size);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    // read gives 0 at the end of the file, which ends the loop; a block may be shorter than the
    // buffer without being the last.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            refusal = systemErrorText(errno);
            return std::nullopt;
        }
        // The total is tested before the append, so `bytes` never exceeds maxBytes, even if the
        // file grew after fstat.
        if (bytes.size() + static_cast<std::size_t>(n) > rules.maxBytes) { // it may grow while read
            refusal = rules.tooLarge;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

bool isLink(const std::filesystem::path &path)
{
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::optional<std::filesystem::path> finalPath(const std::filesystem::path &path, std::error_code &error)
{
    // The form with an error code reports a missing path through `error` instead of throwing.
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (error)
        return std::nullopt;
    return resolved;
}
