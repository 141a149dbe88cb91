#pragma once
// Reads a whole regular file. Anything else under the name (a pipe, a
// device, a folder), a link where none is to be followed and a file larger
// than any folder of results could hold is refused with the reason;
// nothing is waited for.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

inline constexpr std::uintmax_t MaxResultsFileBytes = 256u << 20;

// Which file a name leads to: the device and the inode, or on Windows the
// volume's serial number and the file's index. Two names of one file, links
// or not, have the same.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t index = 0;

    auto operator<=>(const FileIdentity &) const = default;
};

// What the system tells of a file as it is read, besides its bytes.
struct FileFacts
{
    FileIdentity identity{};
    std::filesystem::file_time_type written{}; // when it was last written
    bool link = false; // refused as a link not to be followed
};

// How a file is read.
struct ReadingRules
{
    bool followLinks = true; // a symbolic link (on Windows a junction too) is refused otherwise
    const char *tooLarge = "больше 256 МБ: это не файл результатов"; // the refusal of a file over the limit
    std::function<void(std::uintmax_t bytes)> sizeKnown{}; // told the file's size before its bytes are read
};

// `facts`, when given, are set to the file's as it was read.
std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                           FileFacts *facts = nullptr, const ReadingRules &rules = {});

// Whether the name itself is a symbolic link (on Windows a junction too).
bool isLink(const std::filesystem::path &path);

// The path with every link on the way to it resolved, as the system gives
// it; none where it leads nowhere.
std::optional<std::filesystem::path> finalPath(const std::filesystem::path &path, std::error_code &error);
