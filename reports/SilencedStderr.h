#pragma once
// While it lives, what a library prints to the standard error goes nowhere:
// the workbook library's own English lines never reach the teacher, who is
// told what failed in the tool's own words.

class SilencedStderr
{
public:
    SilencedStderr();
    ~SilencedStderr(); // the standard error as it was
    SilencedStderr(const SilencedStderr &) = delete;
    SilencedStderr &operator=(const SilencedStderr &) = delete;

private:
    int m_saved = -1; // a copy of the standard error's descriptor, or -1
};
