#include "reports/OutputFile.h"

#include "text/SystemError.h"

#include <cerrno>
#include <cstring>
#include <fstream>

OutputFile::OutputFile(std::filesystem::path path) : m_path(std::move(path))
{
}

OutputFile::~OutputFile()
{
    std::error_code ignored;
    if (!m_temporary.empty() && !m_replaced)
        std::filesystem::remove(m_temporary, ignored);
}

bool OutputFile::writeWith(const std::function<void(std::ostream &)> &write)
{
    std::ofstream out(m_temporary, std::ios::binary | std::ios::trunc);
    if (out)
        write(out);
    out.close();
    if (!out)
        m_error = systemErrorText(errno);
    return !out.fail();
}
