#include "journal/FolderReader.h"

#include "journal/FreeMemory.h"

#include <QMetaObject>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString &folder)
{
    const QByteArray utf8 = folder.toUtf8();
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The files of the folder and its class folders with their sizes and
// times: what changes when a record is appended or a file arrives.
std::string folderState(const fs::path &folder)
{
    std::string state;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code unreadable;
        const std::u8string name = it->path().lexically_relative(folder).u8string();
        state.append(name.begin(), name.end());
        state += ' ' + std::to_string(it->file_size(unreadable));
        state += ' ' + std::to_string(it->last_write_time(unreadable).time_since_epoch().count()) + '\n';
    }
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
        m_retiring.join(); // the last one, long since let go of: readings are seconds apart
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
    const std::string lastState = request.folder == m_lastFolder ? m_lastState : std::string();
    m_threads[id] = std::jthread([this, id, request, lastState](std::stop_token stop) {
        const fs::path folder = pathOf(request.folder);
        const auto lookStart = std::chrono::steady_clock::now();
        std::string state = folderState(folder);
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
            reading = readFolder(folder, goOn);
        }
        later([this, id, reading = std::move(reading), state = std::move(state), lookMs, folder = request.folder] {
            ended(id, reading, state, lookMs, folder);
        });
    });
}

void FolderReader::ended(std::uint64_t id, std::shared_ptr<const FolderReading> reading, std::string state, qint64 lookMs,
                         const QString &folder)
{
    m_threads.erase(id); // its last call: the thread is at its end
    emit looked(lookMs);
    if (id != m_started)
        return; // cancelled, and another begun since
    // The files as they were when read, or when the reading was cancelled:
    // only a change to them, not the periodic check, starts one again.
    m_lastFolder = folder;
    m_lastState = std::move(state);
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
