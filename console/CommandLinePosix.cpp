// The arguments are bytes, and so are the names of files.
#include "console/CommandLine.h"

std::vector<std::string> CommandLine::systemArguments(int argc, char *argv[])
{
    return {argv, argv + argc};
}

std::filesystem::path CommandLine::path(const std::string &argument)
{
    return argument;
}

// /dev/stdout as well: a link to the output, which would take no report.
bool CommandLine::namesStandardOutput(const std::string &argument)
{
    return argument == "-" || argument == "/dev/stdout";
}
