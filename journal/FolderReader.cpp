#include "journal/FolderReader.h"

#include "journal/FreeMemory.h"

#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString &folder)
{
    const QByteArray utf8 = folder.toUtf8();
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// One entry's name, size and time mixed into 64 bits (FNV-1a).
std::uint64_t entryHash(const fs::directory_entry &entry)
{
    std::uint64_t hash = 14695981039346656037u;
    const auto mix = [&](const void *bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ static_cast<const unsigned char *>(bytes)[i]) * 1099511628211u;
    };
    std::error_code unreadable;
    const fs::path::string_type &name = entry.path().native();
    const std::uintmax_t size = entry.is_directory(unreadable) ? 0 : entry.file_size(unreadable);
    const auto time = entry.last_write_time(unreadable).time_since_epoch().count();
    mix(name.data(), name.size() * sizeof name[0]);
    mix(&size, sizeof size);
    mix(&time, sizeof time);
    return hash;
}

// What changes when a record is appended or a file arrives, anywhere under
// the folder: the names, sizes and times of its files, each entry hashed
// and the hashes summed, which gives the same in whatever order they are
// gone through. The folders, at every depth, are gone through side by
// side: a school's folder may hold one folder of all its classes.
std::uint64_t folderState(const fs::path &folder)
{
    std::mutex guard;
    std::condition_variable changed;
    std::vector<fs::path> folders{folder}; // found, not yet gone through
    std::size_t going = 0;                 // being gone through, which may find more
    std::atomic<std::uint64_t> state = 0;
    const auto goThrough = [&] {
        std::unique_lock lock(guard);
        for (;;) {
            changed.wait(lock, [&] { return !folders.empty() || going == 0; });
            if (folders.empty())
                return;
            const fs::path next = std::move(folders.back());
            folders.pop_back();
            ++going;
            lock.unlock();
            std::uint64_t sum = 0;
            std::vector<fs::path> found;
            std::error_code error;
            for (fs::directory_iterator it(next, fs::directory_options::skip_permission_denied, error), end;
                 !error && it != end; it.increment(error)) {
                sum += entryHash(*it);
                std::error_code unreadable;
                if (it->is_directory(unreadable) && !it->is_symlink(unreadable))
                    found.push_back(it->path());
            }
            state += sum;
            lock.lock();
            --going;
            std::move(found.begin(), found.end(), std::back_inserter(folders));
            changed.notify_all();
        }
    };
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread &thread : threads)
        thread = std::jthread(goThrough);
    threads.clear(); // joined
    return state;
}

} // namespace

FolderReader::FolderReader(QObject *parent) : QObject(parent)
{
}

FolderReader::~FolderReader() = default; // the thread is asked to stop and joined

void FolderReader::read(const QString &folder)
{
    start({folder, false});
}

void FolderReader::readIfChanged(const QString &folder)
{
    start({folder, true});
}

void FolderReader::setTests(std::vector<RecordedTest> tests)
{
    m_tests = std::make_shared<const std::vector<RecordedTest>>(std::move(tests));
}

void FolderReader::cancel()
{
    m_next.reset();
    m_folder.clear(); // the folder may be asked for again at once
    if (!m_running)
        return;
    m_running = false;
    m_threads[m_started].request_stop(); // it ends by itself; its files' state still counts
    emit cancelled();
}

void FolderReader::retire(std::shared_ptr<const FolderReading> reading)
{
    if (!reading)
        return;
    if (m_retiring.joinable())
        m_retiring.join(); // the last one, let go of when the reading after it was shown
    m_retiring = std::jthread([reading = std::move(reading)]() mutable {
        reading.reset();
        FreeMemory::giveBack();
    });
}

void FolderReader::start(const Request &request)
{
    if (m_running) {
        if (!m_next || !request.onlyIfChanged)
            m_next = request;
        return;
    }
    if (request.onlyIfChanged && m_threads.count(m_started))
        return; // the reading cancelled has not yet told the files' state to compare with
    m_running = true;
    m_folder = request.folder;
    const std::uint64_t id = ++m_started;
    const std::optional<std::uint64_t> lastState =
        request.folder == m_lastFolder ? m_lastState : std::optional<std::uint64_t>();
    m_threads[id] = std::jthread([this, id, request, lastState, tests = m_tests](std::stop_token stop) {
        const fs::path folder = pathOf(request.folder);
        const auto lookStart = std::chrono::steady_clock::now();
        const std::uint64_t state = folderState(folder);
        const qint64 lookMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - lookStart)
                                  .count();
        std::shared_ptr<const FolderReading> reading;
        if (!request.onlyIfChanged || state != lastState) {
            const auto goOn = [&](std::size_t filesRead, std::size_t files) {
                later([this, id, filesRead, files] {
                    if (id == m_started && m_running)
                        emit progressed(int(filesRead), int(files));
                });
                return !stop.stop_requested();
            };
            reading = readFolder(folder, goOn, *tests);
        }
        later([this, id, reading = std::move(reading), state, lookMs, folder = request.folder] {
            ended(id, reading, state, lookMs, folder);
        });
    });
}

void FolderReader::ended(std::uint64_t id, std::shared_ptr<const FolderReading> reading, std::uint64_t state,
                         qint64 lookMs, const QString &folder)
{
    m_threads.erase(id); // its last call: the thread is at its end
    emit looked(lookMs);
    if (id != m_started)
        return; // cancelled, and another begun since
    // The files as they were when read, or when the reading was cancelled:
    // only a change to them, not the periodic check, starts one again.
    m_lastFolder = folder;
    m_lastState = state;
    if (!m_running)
        return; // cancelled
    m_running = false;
    if (reading)
        emit finished(reading, folder);
    if (m_next) {
        const Request next = *m_next;
        m_next.reset();
        start(next);
    }
}
