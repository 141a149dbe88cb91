#pragma once
// The test-results command as a teacher runs it from a shell, given at most
// 30 seconds; its error output goes to `errorLog`.

#include <cstdio>
#include <string>
#include <sys/wait.h>

inline std::string runTestResults(const std::string &arguments, int &status, const std::string &shellPrefix = {},
                                  const std::string &errorLog = "errors.log")
{
    const std::string command =
        shellPrefix + "timeout 30 '" TEST_RESULTS_BINARY "' " + arguments + " 2>'" + errorLog + "'";
    std::string out;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        status = WEXITSTATUS(::pclose(pipe));
    }
    return out;
}
