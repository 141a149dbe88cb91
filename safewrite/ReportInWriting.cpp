/*
 * Sends one report to std::cout or through an OutputFile. write() comes before putInPlace(), which
 * replaces the old file only if m_written is set.
 */
#include "safewrite/ReportInWriting.h"

#include <iostream>
#include <system_error>

namespace {

// Does not follow links, so a link to nothing still counts as something there.
bool anythingAt(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

ReportInWriting::ReportInWriting(NamedOutput output)
    : m_output(std::move(output)), m_existed(anythingAt(m_output.file)), m_file(m_output.file)
{
}

void ReportInWriting::write(const ReportWriter &writer)
{
    if (m_output.standardOutput) {
        writer.stream(std::cout);
        m_written = true;
        return;
    }
    m_written = m_file.create()
                && (writer.stream ? m_file.writeWith(writer.stream) : writer.file(m_file.temporaryPath()));
}

bool ReportInWriting::putInPlace()
{
    return m_output.standardOutput || (m_written && m_file.replace());
}
