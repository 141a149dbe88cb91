// The faults a school's folders bring to the append, one case each: two
// accounts at one file of a class folder (group, sticky, default ACL), a hard link, a share without
// locks whose write fails while another program appends, a file-size
// limit, the sync of a new file's folder, a lock held past the deadline and
// then let go, a read lock that any reader may hold; and each kind of
// failure tried again once mended, as "Повторить" does. After each, every file of the folder is compared
// byte for byte.

#include "content/BuiltInTests.h"
#include "record/PosixFileCalls.h"
#include "record/ResultsFile.h"
#include "support/Files.h"
#include "support/LockHolder.h"
#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Files = std::map<std::string, std::string>;
using Outcomes = std::vector<std::string>;

const std::string Earlier = "an earlier record\r\n";
const RecordLines ThisLines = checkedRecordLines(Test10, 2, questionsUpTo(7));
const RecordLines OtherLines = checkedRecordLines(Test20, 1, questionsUpTo(15));
const std::string ThisRecord = encodeRecord(ThisLines);
const std::string OtherRecord = encodeRecord(OtherLines);

// What an append came to, as the error box would say it.
std::string outcome(const std::optional<ResultsFileError> &error)
{
    if (!error)
        return "written";
    std::string said = error->text;
    if (!error->reason.empty())
        said += ": " + error->reason;
    return error->busy ? said + " [may retry]" : said;
}

// Work done in a process of its own; what it said is read once it ended.
class ChildProcess
{
public:
    explicit ChildProcess(const std::function<std::string()> &work)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(pipeEnds[0]);
            const std::string said = work();
            (void)!::write(pipeEnds[1], said.data(), said.size());
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        m_said = pipeEnds[0];
    }
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    ~ChildProcess() { said(); }

    // What it said, or how it died.
    std::string said()
    {
        if (m_pid <= 0)
            return "never started";
        std::string said;
        char buffer[512];
        for (ssize_t n; (n = ::read(m_said, buffer, sizeof buffer)) > 0;)
            said.append(buffer, std::size_t(n));
        ::close(m_said);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status)) : said;
    }

private:
    pid_t m_pid = -1;
    int m_said = -1;
};

std::string inChild(const std::function<std::string()> &work)
{
    return ChildProcess(work).said();
}

// Whether the faults below reach this process; another program's they never do.
bool faultsHere = true;

// Another program appending its own record to the same file, saying through
// `waiting` when it waits for the lock.
std::string otherProgramAppends(int waiting = -1)
{
    faultsHere = false;
    AppendOptions options;
    options.whileWaiting = [waiting] {
        if (waiting >= 0)
            (void)!::write(waiting, "w", 1);
        return true; // waits on
    };
    return outcome(appendToResultsFile("Иван", OtherLines, options));
}

// Puts the system's own calls back however the test ends.
struct SystemCallsAfterwards
{
    ~SystemCallsAfterwards() { posixFileCalls() = systemFileCalls(); }
};

// A share without locks (NFS without its lock service).
void noLocks()
{
    posixFileCalls().lockWholeFile = [system = systemFileCalls().lockWholeFile](int fd) {
        if (!faultsHere)
            return system(fd);
        errno = ENOLCK;
        return -1;
    };
}

// The disk fills up at the first write of the record, after `reaching` of
// its bytes got there, while `meanwhile` runs.
void diskFillsUp(std::size_t reaching, const std::function<void()> &meanwhile)
{
    auto writes = std::make_shared<int>(0);
    posixFileCalls().write = [=](int fd, const void *bytes, std::size_t size) -> ssize_t {
        if (!faultsHere)
            return ::write(fd, bytes, size);
        if ((*writes)++ == 0) {
            meanwhile();
            if (reaching > 0)
                return ::write(fd, bytes, std::min(size, reaching));
        }
        errno = ENOSPC;
        return -1;
    };
}

// Another program appends to the file while this one's write fails.
Outcomes failedWriteWhileAnotherAppends(std::size_t reaching)
{
    Outcomes outcomes;
    diskFillsUp(reaching, [&] { outcomes.push_back(inChild([] { return otherProgramAppends(); })); });
    outcomes.push_back(outcome(appendToResultsFile("Иван", ThisLines)));
    return outcomes;
}

// An append, and what it synced, in order: "file" or "folder" for each
// sync. A folder's sync fails with `folderFails` unless it is 0.
Outcomes appendAndItsSyncs(int folderFails = 0)
{
    auto synced = std::make_shared<std::string>();
    posixFileCalls().fsync = [=](int fd) {
        struct stat what = {};
        ::fstat(fd, &what);
        *synced += synced->empty() ? "" : ", ";
        *synced += S_ISDIR(what.st_mode) ? "folder" : "file";
        if (S_ISDIR(what.st_mode) && folderFails != 0) {
            errno = folderFails;
            return -1;
        }
        return ::fsync(fd);
    };
    const std::string said = outcome(appendToResultsFile("Иван", ThisLines));
    return {said, "synced " + *synced};
}

// The student presses "Повторить" once the fault is mended: an append that
// meets `fault`, then one after `mend`.
Outcomes triedAgainOnceMended(const std::function<void()> &fault, const std::function<void()> &mend)
{
    fault();
    Outcomes outcomes = {outcome(appendToResultsFile("Иван", ThisLines))};
    mend();
    outcomes.push_back(outcome(appendToResultsFile("Иван", ThisLines)));
    return outcomes;
}

void systemCallsAgain()
{
    posixFileCalls() = systemFileCalls();
}

// Under a file-size limit of `room` bytes more than the file holds.
std::string appendUnderASizeLimit(std::size_t room)
{
    return inChild([room] {
        const rlim_t limit = (fs::exists("Иван.txt") ? fs::file_size("Иван.txt") : 0) + room;
        const rlimit small = {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return outcome(appendToResultsFile("Иван", ThisLines));
    });
}

// Two ordinary accounts, each in a group of its own and both in a class's
// group, made for the test and removed after it.
class TwoAccounts
{
public:
    TwoAccounts()
    {
        const std::string stem = "st" + std::to_string(::getpid());
        m_group = stem + "class";
        m_names = {stem + "a", stem + "b"};
        run("groupadd " + m_group);
        for (const std::string &name : m_names)
            run("useradd -M -U -G " + m_group + " -s /usr/sbin/nologin " + name);
    }
    TwoAccounts(const TwoAccounts &) = delete;
    TwoAccounts &operator=(const TwoAccounts &) = delete;
    ~TwoAccounts()
    {
        for (const std::string &name : m_names)
            run("userdel " + name); // and its own group
        run("groupdel " + m_group);
    }

    std::optional<gid_t> classGroup() const
    {
        const group *found = ::getgrnam(m_group.c_str());
        return found ? std::optional(found->gr_gid) : std::nullopt;
    }

    // Appends as account `which`, with `mask` as its umask, in `folder`.
    std::string append(int which, mode_t mask, const std::string &folder, const RecordLines &lines) const
    {
        const passwd *account = ::getpwnam(m_names[which].c_str());
        if (!account || !classGroup())
            return "no account " + m_names[which];
        const uid_t uid = account->pw_uid;
        const gid_t groups[] = {account->pw_gid, *classGroup()};
        return inChild([&] {
            if (::setgroups(2, groups) != 0 || ::setgid(groups[0]) != 0 || ::setuid(uid) != 0)
                return std::string("cannot become the account");
            ::umask(mask);
            fs::current_path(folder);
            return outcome(appendToResultsFile("Общий", lines));
        });
    }

private:
    // The account tools lock the account files, which a parallel run may hold.
    static void run(const std::string &command)
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::system((command + " 2>/dev/null").c_str()) != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
    }

    std::string m_group;
    std::vector<std::string> m_names;
};

std::string octal(unsigned mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%o", mode);
    return text;
}

// A default ACL on `folder` by which every new file there is the class's
// to read and write, whatever the umask.
bool giveDefaultAcl(const std::string &folder, gid_t group)
{
    struct Entry
    {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    };
    constexpr std::uint32_t Version = 2, NoId = ~0u;
    const Entry entries[] = {{0x01, 7, NoId}, {0x04, 7, NoId}, {0x08, 6, group}, {0x10, 7, NoId}, {0x20, 0, NoId}};
    std::string value(reinterpret_cast<const char *>(&Version), sizeof Version);
    value.append(reinterpret_cast<const char *>(entries), sizeof entries);
    return ::setxattr(folder.c_str(), "system.posix_acl_default", value.data(), value.size(), 0) == 0;
}

enum class Acl { None, Default };

// Both accounts append to one file of a class folder set up as the README
// says: the class's group, `folderMode`, perhaps a default ACL. Then the
// file's group and mode.
Outcomes twoAccountsAppend(mode_t mask, mode_t folderMode, Acl acl = Acl::None)
{
    const TwoAccounts accounts;
    fs::create_directory("class");
    const auto group = accounts.classGroup();
    if (!group || ::chown("class", 0, *group) != 0 || ::chmod("class", folderMode) != 0
        || (acl == Acl::Default && !giveDefaultAcl("class", *group)))
        return {"cannot set up the class folder"};
    Outcomes outcomes = {accounts.append(0, mask, "class", ThisLines), accounts.append(1, mask, "class", OtherLines)};
    struct stat file = {};
    if (::stat("class/Общий.txt", &file) == 0)
        outcomes.push_back((file.st_gid == *group ? "class's, mode " : "not the class's, mode ")
                           + octal(file.st_mode & 07777));
    return outcomes;
}

// What a case needs that this run lacks, if anything.
std::string rootIsMissing()
{
    return ::geteuid() == 0 ? "" : "two accounts of their own need root to be made: run the tests as root for this case";
}

std::string aclsAreMissing()
{
    if (const std::string missing = rootIsMissing(); !missing.empty())
        return missing;
    fs::create_directory("probe");
    const bool taken = giveDefaultAcl("probe", 0);
    fs::remove("probe");
    return taken ? "" : "the temporary folder's file system keeps no ACLs";
}

struct AppendCase
{
    const char *name;
    std::function<void()> plant; // the folder before
    std::function<Outcomes()> appends;
    Outcomes outcomes;
    Files files; // every file of the folder afterwards
    std::function<std::string()> missing = [] { return std::string(); };
};

void PrintTo(const AppendCase &c, std::ostream *out)
{
    *out << c.name;
}

void plantEarlier()
{
    writeFile("Иван.txt", Earlier);
}

const std::string HalfRecord = ThisRecord.substr(0, ThisRecord.size() / 2);

const AppendCase Cases[] = {
    {"TwoAccountsOfAClassAppendToOneFile", [] {}, [] { return twoAccountsAppend(002, 02770); },
     {"written", "written", "class's, mode 664"}, {{"class/Общий.txt", ThisRecord + OtherRecord}}, rootIsMissing},
    {"UnderTheUsualUmaskTheSecondAccountIsRefused", [] {}, [] { return twoAccountsAppend(022, 02770); },
     {"written", "File access denied: Этот файл нельзя изменять: его создал кто-то другой или он защищён от записи.",
      "class's, mode 644"},
     {{"class/Общий.txt", ThisRecord}}, rootIsMissing},
    {"InAStickyClassFolderTheSecondAccountStillAppends", [] {}, [] { return twoAccountsAppend(002, 03770); },
     {"written", "written", "class's, mode 664"}, {{"class/Общий.txt", ThisRecord + OtherRecord}}, rootIsMissing},
    {"ADefaultAclLetsBothAccountsAppendWhateverTheUmask", [] {},
     [] { return twoAccountsAppend(022, 02770, Acl::Default); },
     {"written", "written", "class's, mode 660"}, {{"class/Общий.txt", ThisRecord + OtherRecord}}, aclsAreMissing},

    {"AHardLinkIsRefused",
     [] {
         writeFile("secret", "the secret's own text");
         fs::create_hard_link("secret", "Иван.txt");
     },
     [] { return Outcomes{outcome(appendToResultsFile("Иван", ThisLines))}; },
     {"File access denied: У файла есть другое имя (жёсткая ссылка)."},
     {{"secret", "the secret's own text"}, {"Иван.txt", "the secret's own text"}}},

    {"WithoutALockAFailedWriteKeepsTheOtherProgramsRecord", plantEarlier,
     [] {
         noLocks();
         return failedWriteWhileAnotherAppends(0);
     },
     {"written", "Disk full"}, {{"Иван.txt", Earlier + OtherRecord}}},
    {"WithoutALockAShortWriteIsAFailureAndTakesNothingBack", plantEarlier,
     [] {
         noLocks();
         return failedWriteWhileAnotherAppends(HalfRecord.size());
     },
     {"written", "Disk full: Отчёт записан не целиком: файловая система не даёт блокировки."},
     {{"Иван.txt", Earlier + OtherRecord + HalfRecord}}},
    {"WithoutALockANewFileStaysForTheOtherProgramsRecord", [] {},
     [] {
         noLocks();
         return failedWriteWhileAnotherAppends(0);
     },
     {"written", "Disk full"}, {{"Иван.txt", OtherRecord}}},
    {"UnderALockAFailedWriteIsTakenBackBeforeTheOtherProgramWrites", plantEarlier,
     [] {
         int waiting[2];
         if (::pipe(waiting) != 0)
             return Outcomes{"no pipe"};
         std::optional<ChildProcess> other;
         diskFillsUp(HalfRecord.size(), [&] {
             other.emplace([&] { return otherProgramAppends(waiting[1]); });
             ::close(waiting[1]);
             char byte;
             (void)!::read(waiting[0], &byte, 1); // it waits for this program's lock now
         });
         Outcomes outcomes = {outcome(appendToResultsFile("Иван", ThisLines))};
         outcomes.push_back(other ? other->said() : "the other program never started");
         ::close(waiting[0]);
         return outcomes;
     },
     {"Disk full", "written"}, {{"Иван.txt", Earlier + OtherRecord}}},

    {"UnderAFileSizeLimitAnExistingFileStaysAsItWas", plantEarlier,
     [] { return Outcomes{appendUnderASizeLimit(100)}; }, {"Disk full"}, {{"Иван.txt", Earlier}}},
    {"UnderAFileSizeLimitANewFileIsRemoved", [] {}, [] { return Outcomes{appendUnderASizeLimit(100)}; },
     {"Disk full"}, {}},

    {"ANewFileHasItsFolderSyncedToo", [] {}, [] { return appendAndItsSyncs(); }, {"written", "synced file, folder"},
     {{"Иван.txt", ThisRecord}}},
    {"WithoutALockANewFileHasItsFolderSyncedToo", [] {},
     [] {
         noLocks();
         return appendAndItsSyncs();
     },
     {"written", "synced file, folder"}, {{"Иван.txt", ThisRecord}}},
    {"AnEarlierFileNeedsNoFolderSync", plantEarlier, [] { return appendAndItsSyncs(); }, {"written", "synced file"},
     {{"Иван.txt", Earlier + ThisRecord}}},
    {"AFolderSyncThatFailsTakesTheNewFileBack", [] {}, [] { return appendAndItsSyncs(EIO); },
     {"I/O error 5", "synced file, folder"}, {}},
    {"AFolderSyncTheFileSystemDoesNotOfferIsNoFailure", [] {}, [] { return appendAndItsSyncs(EINVAL); },
     {"written", "synced file, folder"}, {{"Иван.txt", ThisRecord}}},

    {"AFullDiskTriedAgainOnceFreedTakesTheRecordOnce", plantEarlier,
     [] { return triedAgainOnceMended([] { diskFillsUp(HalfRecord.size(), [] {}); }, systemCallsAgain); },
     {"Disk full", "written"}, {{"Иван.txt", Earlier + ThisRecord}}},
    {"WithoutALockAFullDiskTriedAgainKeepsThePartAndAddsTheWhole", plantEarlier,
     [] {
         noLocks();
         return triedAgainOnceMended([] { diskFillsUp(HalfRecord.size(), [] {}); },
                                     [] { posixFileCalls().write = systemFileCalls().write; });
     },
     {"Disk full: Отчёт записан не целиком: файловая система не даёт блокировки.", "written"},
     {{"Иван.txt", Earlier + HalfRecord + ThisRecord}}},
    {"AFolderUnderTheNameTriedAgainOnceRemovedTakesTheRecord", [] {},
     [] {
         return triedAgainOnceMended([] { fs::create_directory("Иван.txt"); }, [] { fs::remove("Иван.txt"); });
     },
     {"File access denied: Под этим именем лежит папка, а не файл результатов.", "written"},
     {{"Иван.txt", ThisRecord}}},
    {"ALinkUnderTheNameTriedAgainOnceRemovedTakesTheRecord", [] { writeFile("secret", "the secret's own text"); },
     [] {
         return triedAgainOnceMended([] { fs::create_symlink("secret", "Иван.txt"); }, [] { fs::remove("Иван.txt"); });
     },
     {"File access denied: Под этим именем лежит ссылка, а не файл результатов.", "written"},
     {{"secret", "the secret's own text"}, {"Иван.txt", ThisRecord}}},
    {"AFailedFolderSyncTriedAgainTakesTheRecordOnce", [] {},
     [] {
         Outcomes outcomes = appendAndItsSyncs(EIO);
         systemCallsAgain();
         outcomes.push_back(outcome(appendToResultsFile("Иван", ThisLines)));
         return outcomes;
     },
     {"I/O error 5", "synced file, folder", "written"}, {{"Иван.txt", ThisRecord}}},

    {"ALockHeldPastTheDeadlineThenLetGoTakesTheRecordOnce", plantEarlier,
     [] {
         LockHolder holder("Иван.txt");
         Outcomes outcomes = {outcome(appendToResultsFile("Иван", ThisLines, {300ms, {}}))};
         holder.release();
         outcomes.push_back(outcome(appendToResultsFile("Иван", ThisLines, {300ms, {}})));
         return outcomes;
     },
     {"File access denied: Файл занят другой программой. [may retry]", "written"},
     {{"Иван.txt", Earlier + ThisRecord}}},

    {"AReadLockHeldPastTheDeadlineIsWrittenPast", plantEarlier,
     [] {
         const LockHolder reader("Иван.txt", LockHolder::UntilReleased, LockHolder::Kind::Read);
         return Outcomes{outcome(appendToResultsFile("Иван", ThisLines, {300ms, {}}))};
     },
     {"written"}, {{"Иван.txt", Earlier + ThisRecord}}},
    {"PastAReadLockAShortWriteIsAFailureAndTakesNothingBack", plantEarlier,
     [] {
         const LockHolder reader("Иван.txt", LockHolder::UntilReleased, LockHolder::Kind::Read);
         diskFillsUp(HalfRecord.size(), [] {});
         return Outcomes{outcome(appendToResultsFile("Иван", ThisLines, {300ms, {}}))};
     },
     {"Disk full: Отчёт записан не целиком: файл занят другой программой."}, {{"Иван.txt", Earlier + HalfRecord}}},
    {"AWaitForAReadLockGivenUpWritesNothing", plantEarlier,
     [] {
         const LockHolder reader("Иван.txt", LockHolder::UntilReleased, LockHolder::Kind::Read);
         return Outcomes{outcome(appendToResultsFile("Иван", ThisLines, {300ms, [] { return false; }}))};
     },
     {"File access denied: Файл занят другой программой. [may retry]"}, {{"Иван.txt", Earlier}}},
};

class AppendFaultsTest : public ::testing::TestWithParam<AppendCase>
{
protected:
    ScratchDirectory m_scratch;
    SystemCallsAfterwards m_calls;
};

TEST_P(AppendFaultsTest, EveryFileHoldsWhatItShould)
{
    const AppendCase &c = GetParam();
    if (const std::string missing = c.missing(); !missing.empty())
        GTEST_SKIP() << missing;
    c.plant();
    EXPECT_EQ(c.appends(), c.outcomes);
    EXPECT_EQ(filesOfTheFolder(), c.files);
}

INSTANTIATE_TEST_SUITE_P(Faults, AppendFaultsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<AppendCase> &info) { return std::string(info.param.name); });

} // namespace
