// Another program at the results file, for the tests that need two:
//   append-helper append NAME COUNT   appends COUNT records of its own
//   append-helper hold NAME MS        locks the whole file for MS milliseconds,
//                                     saying "locked" once it holds it
#include "content/BuiltInTests.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool holdLock(const std::string &name)
{
#ifdef _WIN32
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, wide.data(), length);
    HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    OVERLAPPED whole = {};
    return file != INVALID_HANDLE_VALUE && ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
#else
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0644);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fd >= 0 && ::fcntl(fd, F_SETLKW, &lock) == 0;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    const std::string mode = argv[1], name = argv[2];
    const int number = std::atoi(argv[3]);
    if (mode == "append") {
        const RecordLines lines = checkedRecordLines(Test10, 2, questionsUpTo(number % 11));
        for (int i = 0; i < number; ++i)
            if (appendToResultsFile(name, lines))
                return 1;
        return 0;
    }
    if (mode == "hold" && holdLock(name + ".txt")) {
        std::puts("locked");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(number));
        return 0;
    }
    return 1;
}
