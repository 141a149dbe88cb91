#pragma once
// Another program holding a lock on a file, a write lock or, as any account
// that may read the file can take, a read lock: it takes the lock before
// the constructor returns and lets go after `hold`, when released, or when
// it is destroyed, whichever comes first.

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class LockHolder
{
public:
    static constexpr std::chrono::milliseconds UntilReleased{-1};

    enum class Kind { Write, Read };

    LockHolder(const std::string &path, std::chrono::milliseconds hold = UntilReleased, Kind kind = Kind::Write)
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(release[1]);
            const int fd = ::open(path.c_str(), kind == Kind::Write ? O_WRONLY : O_RDONLY);
            struct flock lock = {};
            lock.l_type = kind == Kind::Write ? F_WRLCK : F_RDLCK;
            lock.l_whence = SEEK_SET;
            ::fcntl(fd, F_SETLKW, &lock);
            (void)!::write(ready[1], "x", 1);
            pollfd released = {release[0], POLLIN, 0};
            ::poll(&released, 1, static_cast<int>(hold.count())); // ends when the other end is closed
            ::_exit(0);
        }
        ::close(release[0]);
        m_release = release[1];
        char byte;
        (void)!::read(ready[0], &byte, 1); // the lock is held
        ::close(ready[0]);
        ::close(ready[1]);
    }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;
    ~LockHolder() { release(); }

    // Lets go of the lock, and returns once it is free.
    void release()
    {
        if (m_release >= 0)
            ::close(m_release);
        m_release = -1;
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

private:
    pid_t m_child = -1;
    int m_release = -1;
};
