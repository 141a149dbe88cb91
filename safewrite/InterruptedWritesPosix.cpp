#include "safewrite/InterruptedWrites.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MostAtOnce = 16; // new files at the same time; any more are left to the next run
constexpr std::array Signals = {SIGINT, SIGTERM, SIGHUP};

// A new file's path, where the handler can read it: no allocation, no lock.
struct Slot
{
    enum State : int { Free, Taken, Ready };
    std::atomic<int> state{Free};
    char path[PATH_MAX] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);

std::array<Slot, MostAtOnce> slots;

extern "C" void removeAndEnd(int signal)
{
    const int saved = errno;
    for (Slot &slot : slots)
        if (slot.state.load() == Slot::Ready)
            (void)::unlink(slot.path);
    errno = saved;
    // The signal's default is back (SA_RESETHAND) and the signal blocked
    // until the handler returns: then it ends the program as it would have.
    (void)::raise(signal);
}

void handleSignals()
{
    struct sigaction action = {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : Signals)
        sigaddset(&action.sa_mask, signal); // one handler at a time
    action.sa_flags = SA_RESETHAND;
    for (const int signal : Signals) {
        struct sigaction old = {};
        if (::sigaction(signal, nullptr, &old) == 0 && !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL)
            (void)::sigaction(signal, &action, nullptr);
    }
}

// The computer's name as the new files carry it: a folder may be shared.
std::string computerName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "computer";
    return name;
}

// "123" as 123; none for anything but digits.
bool readNumber(std::string_view digits, long long &number)
{
    if (digits.empty() || digits.size() > 18)
        return false;
    number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

// The process that made a new file named `rest` ("PROCESS-NUMBER"), by
// this computer's number for it; 0 when the name is none of this tool's.
pid_t maker(std::string_view rest)
{
    const std::size_t dash = rest.find('-');
    long long process = 0, number = 0;
    if (dash == std::string_view::npos || !readNumber(rest.substr(0, dash), process)
        || !readNumber(rest.substr(dash + 1), number) || process <= 0 || process > INT_MAX)
        return 0;
    return static_cast<pid_t>(process);
}

bool runs(pid_t process)
{
    return process == ::getpid() || ::kill(process, 0) == 0 || errno != ESRCH; // EPERM: it runs as another user
}

} // namespace

void InterruptedWrites::add(const fs::path &file)
{
    static std::once_flag handled;
    std::call_once(handled, handleSignals);
    const std::string &path = file.native();
    if (path.size() >= PATH_MAX)
        return;
    for (Slot &slot : slots) {
        int free = Slot::Free;
        if (slot.state.compare_exchange_strong(free, Slot::Taken)) {
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.state.store(Slot::Ready);
            return;
        }
    }
}

void InterruptedWrites::forget(const fs::path &file)
{
    for (Slot &slot : slots)
        if (slot.state.load() == Slot::Ready && file.native() == slot.path) {
            slot.state.store(Slot::Free);
            return;
        }
}

fs::path InterruptedWrites::newFileName(const fs::path &report, unsigned number)
{
    const fs::path folder = report.parent_path().empty() ? "." : report.parent_path();
    return folder / ("." + report.filename().string() + ".new-" + computerName() + "-" + std::to_string(::getpid())
                     + "-" + std::to_string(number));
}

void InterruptedWrites::removeLeftOver(const fs::path &report)
{
    const fs::path folder = report.parent_path().empty() ? "." : report.parent_path();
    const std::string start = "." + report.filename().string() + ".new-" + computerName() + "-";
    DIR *listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(start))
            continue;
        const pid_t process = maker(name.substr(start.size()));
        struct stat file = {};
        if (process != 0 && !runs(process)
            && ::fstatat(::dirfd(listing), entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode)
            && file.st_uid == ::geteuid())
            (void)::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}
