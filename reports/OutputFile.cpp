/*
 * Removes the temporary file on destruction unless it has already replaced the target.
 */
#include "reports/OutputFile.h"

OutputFile::OutputFile(std::filesystem::path path) : m_path(std::move(path))
{
}

OutputFile::~OutputFile()
{
    std::error_code ignored;
    if (!m_temporary.empty() && !m_replaced)
        std::filesystem::remove(m_temporary, ignored);
}

