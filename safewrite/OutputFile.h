#pragma once
// A report file written so that the file it replaces is never lost: the
// report goes to a new file of its own beside the old one, reaches the disk,
// and only then takes the old one's name. Whatever fails, the old file stays
// as it was and the new one is removed.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

class OutputFile
{
public:
    explicit OutputFile(std::filesystem::path path);
    ~OutputFile(); // removes the new file unless it took the old one's place
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Makes the new file under a name no other file has, in the same folder.
    bool create();
    // Where the report is written between create() and replace().
    const std::filesystem::path &temporaryPath() const { return m_temporary; }
    // Writes the report through a stream into the new file.
    bool writeWith(const std::function<void(std::ostream &)> &write);
    // Puts the new file on the disk, then in the old one's place.
    bool replace();

    const std::string &error() const { return m_error; } // why the last step failed

private:
    std::filesystem::path m_path;
    std::filesystem::path m_temporary{};
    bool m_replaced = false;
    std::string m_error{};
};
