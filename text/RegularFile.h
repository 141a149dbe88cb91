#pragma once
// Reads a whole regular file, up to a size its caller sets. Anything else
// under the name (a pipe, a device, a folder) and a larger file are refused
// with the reason; nothing is waited for: a pipe is opened without waiting
// for a writer and then refused.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
};

// The refusal of anything but a regular file.
inline constexpr std::string_view NotRegularFile = "не обычный файл";

// The bytes of the file, at most `maxBytes` of them; otherwise nothing, and
// `refusal` says why: the system's reason, NotRegularFile, or `tooLarge`.
// `facts`, when given, are set to the file's as it was read.
std::optional<std::string> readRegularFileUpTo(const std::filesystem::path &path, std::uintmax_t maxBytes,
                                               std::string_view tooLarge, std::string &refusal,
                                               FileFacts *facts = nullptr);
