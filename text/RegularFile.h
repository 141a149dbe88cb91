#pragma once
// Reads a whole regular file, up to a size its caller sets. Anything else
// under the name (a pipe, a device, a folder), a link where none is to be
// followed and a larger file are refused with the reason; nothing is waited
// for: a pipe is opened without waiting for a writer and then refused.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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

// The refusal of anything but a regular file.
inline constexpr std::string_view NotRegularFile = "не обычный файл";

// How a file is read.
struct ReadingRules
{
    std::uintmax_t maxBytes = 0;  // a larger file is refused as `tooLarge`
    const char *tooLarge = "";
    bool followLinks = true; // a symbolic link (on Windows a junction too) is refused otherwise
    std::function<void(std::uintmax_t bytes)> sizeKnown{}; // told the file's size before its bytes are read
};

// The bytes of the file; otherwise nothing, and `refusal` says why: the
// system's reason, NotRegularFile, or the rules' `tooLarge`. `facts`, when
// given, are set to the file's as it was read.
std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal, FileFacts *facts,
                                           const ReadingRules &rules);

// Whether the name itself is a symbolic link (on Windows a junction too).
bool isLink(const std::filesystem::path &path);

// The path with every link on the way to it resolved, as the system gives
// it; none where it leads nowhere.
std::optional<std::filesystem::path> finalPath(const std::filesystem::path &path, std::error_code &error);
