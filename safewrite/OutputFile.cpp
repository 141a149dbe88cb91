/*
 * Only keeps the path; the disk stays untouched until create().
 */
#include "safewrite/OutputFile.h"

OutputFile::OutputFile(std::filesystem::path path) : m_path(std::move(path))
{
}
