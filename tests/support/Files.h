#pragma once
// Whole files in and out, byte for byte; names are UTF-8 on every system.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

inline std::filesystem::path utf8Path(std::string_view name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// A path written with '/' as the programs show it on this system: with its
// own separator between folders ('\\' on Windows).
inline std::string shownPath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', static_cast<char>(std::filesystem::path::preferred_separator));
    return path;
}

inline std::string readFile(std::string_view name)
{
    std::ifstream in(utf8Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(std::string_view name, const std::string &bytes)
{
    std::ofstream(utf8Path(name), std::ios::binary) << bytes;
}

// Every regular file under the working directory by its path (UTF-8, with
// '/' between folders), with its bytes.
inline std::map<std::string, std::string> filesOfTheFolder()
{
    std::map<std::string, std::string> files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator("."))
        if (entry.is_regular_file()) {
            const std::u8string name = entry.path().lexically_relative(".").generic_u8string();
            const std::string utf8(name.begin(), name.end());
            files[utf8] = readFile(utf8);
        }
    return files;
}
