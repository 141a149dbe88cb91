#pragma once
// Makes a fresh directory the working directory for as long as it lives,
// then goes back and removes it.

#include <filesystem>
#include <random>
#include <string>

class ScratchDirectory
{
public:
    ScratchDirectory() : m_previous(std::filesystem::current_path())
    {
        std::random_device random;
        do
            m_path = std::filesystem::temp_directory_path() / ("school-test-" + std::to_string(random()));
        while (!std::filesystem::create_directory(m_path)); // false when it was there already
        std::filesystem::current_path(m_path);
    }
    ScratchDirectory(const ScratchDirectory &) = delete;
    ScratchDirectory &operator=(const ScratchDirectory &) = delete;
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
