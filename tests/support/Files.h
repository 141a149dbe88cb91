#pragma once
// Whole files in and out, byte for byte; names are UTF-8 on every system.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

inline std::filesystem::path utf8Path(std::string_view name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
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
