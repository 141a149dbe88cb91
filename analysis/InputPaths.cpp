/*
 * Joins paths into one text and finds each by the stored ends.
 */
#include "analysis/InputPaths.h"

void InputPaths::push_back(const Text &path)
{
    m_text += path;
    m_ends.push_back(m_text.size());
}

InputPaths::View InputPaths::operator[](std::size_t i) const
{
    // Ends 3 and 8 give path 1 as characters 3 to 7.
    const std::size_t begin = i == 0 ? 0 : m_ends[i - 1];
    return View(m_text).substr(begin, m_ends[i] - begin);
}
