#include "analysis/RegularFile.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fstream>
#include <iterator>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const char *const NotRegular = "не обычный файл";
const char *const TooLarge = "больше 256 МБ: это не файл результатов";

} // namespace

#ifdef _WIN32

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        refusal = error ? error.message() : NotRegular;
        return std::nullopt;
    }
    if (std::filesystem::file_size(path, error) > MaxResultsFileBytes) {
        refusal = TooLarge;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) {
        refusal = std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

#else

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal)
{
    // Without waiting: a pipe would otherwise hold the read until a writer came.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        refusal = std::strerror(errno);
        return std::nullopt;
    }
    struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = NotRegular;
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MaxResultsFileBytes) {
        refusal = TooLarge;
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            refusal = std::strerror(errno);
            return std::nullopt;
        }
        if (bytes.size() + static_cast<std::size_t>(n) > MaxResultsFileBytes) { // it may grow while read
            refusal = TooLarge;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

#endif
