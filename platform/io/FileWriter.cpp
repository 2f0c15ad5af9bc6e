#include "platform/io/FileWriter.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <system_error>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/File.h"
#include "platform/io/IOException.h"

namespace Engine {

namespace {

constexpr std::string_view kCorruptSuffix = ".corrupt";
constexpr std::size_t kMaxSpareBuffers = 4;

// Thrown inside a write to end it where a killed process would have.
struct Killed {};

// The writer must never take the frame's core: woken by a hand-over, a
// normal thread preempts the frame thread that woke it (a 0.2 ms frame
// became 5 ms). A batch thread of lower weight runs beside or after it.
void YieldToTheFrame() {
#if defined(__linux__)
    sched_param none{};
    none.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

}  // namespace

FileWriter& FileWriter::Shared() {
    static FileWriter writer;
    return writer;
}

FileWriter::FileWriter() {
    _queue.reserve(8);
    _spares.reserve(kMaxSpareBuffers);
    _spareParts.reserve(kMaxSpareBuffers);
}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
    // The log may be gone at process exit: what is left goes to standard error.
    for (const auto& [level, message] : _logs) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
}

FileWriter::TargetId FileWriter::Register(const std::filesystem::path& file, TargetOptions options) {
    std::lock_guard lock(_mutex);
    for (TargetId id = 0; id < _targets.size(); ++id)
        if (_targets[id].file == file) return id;
    Target target;
    target.file = file;
    target.tmp = file;
    target.tmp += ".tmp";
    target.bak = file;
    target.bak += ".bak";
    target.spare = file;
    target.spare += ".spare";
    target.options = std::move(options);
    target.appended.reserve(target.options.appendRoom);
    target.appendSpare.reserve(target.options.appendRoom);
    _targets.push_back(std::move(target));
    return _targets.size() - 1;
}

const std::filesystem::path& FileWriter::PathOf(TargetId target) const {
    std::lock_guard lock(_mutex);
    return _targets.at(target).file;
}

std::string FileWriter::TakeBuffer(std::size_t capacity) {
    std::lock_guard lock(_mutex);
    if (_spares.empty()) return {};
    // No size asked for: the last one handed back, as it always was.
    std::size_t best = capacity == 0 ? _spares.size() - 1 : 0;
    for (std::size_t i = 1; capacity != 0 && i < _spares.size(); ++i) {
        const std::size_t have = _spares[i].capacity(), held = _spares[best].capacity();
        const bool fits = have >= capacity, heldFits = held >= capacity;
        if (fits ? (!heldFits || have < held) : (!heldFits && have > held)) best = i;
    }
    std::string buffer = std::move(_spares[best]);
    _spares.erase(_spares.begin() + static_cast<std::ptrdiff_t>(best));
    return buffer;
}

void FileWriter::Recycle(std::string&& buffer) {
    buffer.clear();
    if (_spares.size() < kMaxSpareBuffers) {
        _spares.push_back(std::move(buffer));
        return;
    }
    // Full: the smallest room goes.
    auto smallest = std::min_element(_spares.begin(), _spares.end(), [](const std::string& a, const std::string& b) {
        return a.capacity() < b.capacity();
    });
    if (smallest->capacity() < buffer.capacity()) *smallest = std::move(buffer);
}

void FileWriter::Recycle(Payload&& payload) {
    if (payload.parts.Empty()) {
        Recycle(std::move(payload.bytes));
        return;
    }
    // The pieces are let go here: their owners may build on them again.
    payload.parts.Clear();
    if (_spareParts.size() < kMaxSpareBuffers) _spareParts.push_back(std::move(payload.parts));
}

WriteParts FileWriter::TakeParts() {
    std::lock_guard lock(_mutex);
    if (_spareParts.empty()) return {};
    WriteParts parts = std::move(_spareParts.back());
    _spareParts.pop_back();
    return parts;
}

void FileWriter::Enqueue(TargetId id, Payload&& payload) {
    {
        std::lock_guard lock(_mutex);
        Target& target = _targets.at(id);
        if (target.queued || !target.appended.empty()) {
            // Superseded: the newer bytes take the place at the end of the
            // queue. Appends not started would land in the file this write
            // replaces.
            if (target.queued) Recycle(std::move(*target.queued));
            target.queued.reset();
            target.appended.clear();
            std::erase(_queue, id);
        }
        target.queued = std::move(payload);
        _queue.push_back(id);
        ++_handed;
        EnsureThread();
    }
    _wake.notify_one();
    DeliverLogs();
}

void FileWriter::Write(TargetId id, std::string&& bytes) { Enqueue(id, Payload{std::move(bytes), {}}); }

void FileWriter::Write(TargetId id, WriteParts&& parts) {
    // No parts is an empty file, which one empty buffer says as well.
    if (parts.Empty()) {
        Enqueue(id, Payload{});
        return;
    }
    Enqueue(id, Payload{{}, std::move(parts)});
}

void FileWriter::Append(TargetId id, std::string_view bytes) {
    if (bytes.empty()) return;
    bool queued = false;
    {
        std::lock_guard lock(_mutex);
        Target& target = _targets.at(id);
        // Already queued: these bytes go out with the ones waiting, in order.
        queued = !target.queued && target.appended.empty();
        target.appended.append(bytes);
        if (queued) {
            _queue.push_back(id);
            EnsureThread();
        }
    }
    if (queued) _wake.notify_one();
    DeliverLogs();
}

void FileWriter::EnsureThread() {
    if (_threadAlive) return;
    // A killed writer is replaced, as a restarted process would have a new one.
    if (_thread.joinable()) _thread.join();
    _threadAlive = true;
    _thread = std::thread([this] { Run(); });
}

void FileWriter::WaitIdle() {
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
    }
    DeliverLogs();
}

void FileWriter::DeliverLogs() {
    if (!_hasLogs.load(std::memory_order_acquire)) return;
    std::vector<std::pair<LogLevel, std::string>> lines;
    {
        std::lock_guard lock(_mutex);
        lines.swap(_logs);
        _hasLogs.store(false, std::memory_order_relaxed);
    }
    for (const auto& [level, message] : lines) Log::Write(level, message);
}

bool FileWriter::HasFailed(TargetId target) const {
    std::lock_guard lock(_mutex);
    return _targets.at(target).failed;
}

std::string FileWriter::FailureOf(TargetId target) const {
    std::lock_guard lock(_mutex);
    const Target& entry = _targets.at(target);
    return entry.failed ? entry.failure : std::string();
}

bool FileWriter::IsPending(TargetId target) const {
    std::lock_guard lock(_mutex);
    const Target& entry = _targets.at(target);
    return entry.queued.has_value() || !entry.appended.empty() || entry.running;
}

long long FileWriter::HandedCount() const {
    std::lock_guard lock(_mutex);
    return _handed;
}

void FileWriter::SetFaultHook(FaultHook hook) {
    WaitIdle();
    std::lock_guard lock(_mutex);
    _hook = std::move(hook);
}

void FileWriter::Run() {
    YieldToTheFrame();
    std::vector<std::pair<LogLevel, std::string>> logs;
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        if (_queue.empty()) break;  // stopping with nothing left
        const TargetId id = _queue.front();
        _queue.erase(_queue.begin());
        Target& target = _targets[id];
        std::optional<Payload> payload = std::move(target.queued);
        target.queued.reset();
        // The waiting appends go out; new ones fill the spare room meanwhile.
        std::string appended;
        appended.swap(target.appended);
        target.appended.swap(target.appendSpare);
        target.running = true;
        _busy = true;
        const FaultHook hook = _hook;
        lock.unlock();

        const bool alive = !payload || Perform(target, *payload, hook, logs);
        const bool appendFailed = alive && !appended.empty() && !PerformAppend(target, appended, logs);

        lock.lock();
        target.running = false;
        // A failed whole write stays failed until a whole write succeeds.
        if (appendFailed) {
            target.failed = true;
            target.failure = "cannot append to " + target.file.filename().string();
        } else if (!payload && !appended.empty()) {
            target.failed = false;
            target.failure.clear();
        }
        for (auto& line : logs) _logs.push_back(std::move(line));
        if (!_logs.empty()) _hasLogs.store(true, std::memory_order_release);
        logs.clear();
        if (payload) Recycle(std::move(*payload));
        appended.clear();
        target.appendSpare = std::move(appended);
        if (!alive) {
            // Died mid-write: what was queued dies with it.
            for (TargetId lost : _queue) {
                Target& dead = _targets[lost];
                if (dead.queued) Recycle(std::move(*dead.queued));
                dead.queued.reset();
                dead.appended.clear();
            }
            _queue.clear();
            _busy = false;
            _threadAlive = false;
            _idle.notify_all();
            return;
        }
        _busy = false;
        if (_queue.empty()) _idle.notify_all();
    }
    _threadAlive = false;
}

namespace {

// A folder under a name the writer needs is renamed to that name + ".corrupt".
void MoveFolderAside(const std::filesystem::path& path, const std::string& prefix,
                     std::vector<std::pair<LogLevel, std::string>>& logs) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return;
    auto aside = path;
    aside += kCorruptSuffix;
    try {
        File::Delete(aside);  // an older corrupt copy
        std::filesystem::rename(path, aside, error);
        if (error) throw IOException("Cannot move", path, error.message());
        logs.emplace_back(LogLevel::Error, prefix + "A folder was in the way of " + path.filename().string() +
                                               ", moved aside as " + aside.filename().string());
    } catch (const std::exception& failure) {
        logs.emplace_back(LogLevel::Error,
                          prefix + "Failed to move the folder " + path.filename().string() + " aside: " + failure.what());
    }
}

// A file of its own (no other name shares it), not a link or a folder.
bool IsLoneFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
}

// The backup a write replaces is kept as the spare instead of deleted, and
// the next write goes over its bytes: its cached pages and disk blocks are
// used again, where a new file costs new ones and a deleted one the freeing
// of its own. Best effort: without a spare the write makes a new file.
void KeepAsSpare(const std::filesystem::path& bak, const std::filesystem::path& spare) {
    // A backup that is a second name of the file stays as it is (Preserve drops that name).
    if (IsLoneFile(bak)) ::rename(bak.c_str(), spare.c_str());
}

// The spare becomes the write's .tmp; answers whether it did.
bool TakeSpare(const std::filesystem::path& spare, const std::filesystem::path& tmp) {
    if (IsLoneFile(spare)) return ::rename(spare.c_str(), tmp.c_str()) == 0;
    ::unlink(spare.c_str());  // one that another name shares is only let go
    return false;
}

// The first half of the bytes, for a write stopped halfway (tests only).
std::string FirstHalf(std::span<const std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    std::string half;
    for (std::string_view piece : pieces) {
        if (half.size() + piece.size() > size / 2) {
            half += piece.substr(0, size / 2 - half.size());
            break;
        }
        half += piece;
    }
    return half;
}

void Stop(const FileWriter::FaultHook& hook, const std::filesystem::path& file, FileWriter::Step step) {
    if (!hook) return;
    switch (hook(file, step)) {
        case FileWriter::Fault::None: return;
        case FileWriter::Fault::Fail: throw IOException("Cannot write", file, "injected fault");
        case FileWriter::Fault::Kill: throw Killed{};
    }
}

}  // namespace

bool FileWriter::PerformAppend(const Target& target, std::string_view bytes,
                               std::vector<std::pair<LogLevel, std::string>>& logs) {
    const int file = ::open(target.file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    int error = errno;
    bool whole = false;
    if (file >= 0) {
        // A failed append takes its part back: a torn line would join the next one.
        struct stat before {};
        const bool sized = ::fstat(file, &before) == 0;
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t step = ::write(file, bytes.data() + written, bytes.size() - written);
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) {
                error = step < 0 ? errno : EIO;
                break;
            }
            written += static_cast<std::size_t>(step);
        }
        whole = written == bytes.size();
        if (!whole && written > 0 && sized && ::ftruncate(file, before.st_size) != 0) error = errno;
        ::close(file);
    }
    if (!whole)
        logs.emplace_back(LogLevel::Error, target.options.logPrefix + "Failed to append to " +
                                               target.file.filename().string() + ": " +
                                               std::generic_category().message(error));
    return whole;
}

bool FileWriter::Perform(Target& target, const Payload& payload, const FaultHook& hook,
                         std::vector<std::pair<LogLevel, std::string>>& logs) {
    const std::string& prefix = target.options.logPrefix;
    const std::string_view whole(payload.bytes);
    const std::span<const std::string_view> pieces =
        payload.parts.Empty() ? std::span<const std::string_view>(&whole, 1) : payload.parts.Views();
    std::string failure;
    try {
        MoveFolderAside(target.tmp, prefix, logs);
        const bool reused = target.options.keepBackup && TakeSpare(target.spare, target.tmp);
        if (hook) {
            File::WriteAllText(target.tmp, FirstHalf(pieces));
            Stop(hook, target.file, Step::PartWritten);
        }
        if (!reused || !File::OverwriteAllPiecesDurable(target.tmp, pieces)) {
            // A spare another name came to share is let go, never truncated.
            if (reused) File::Delete(target.tmp);
            File::WriteAllPiecesDurable(target.tmp, pieces);
        }
        Stop(hook, target.file, Step::TmpWritten);
        if (target.options.keepBackup && File::Exists(target.file)) {
            // A lost backup must not cost the write itself. The file is only
            // ever replaced, so the backup is a second name of it, not a copy.
            try {
                KeepAsSpare(target.bak, target.spare);
                File::Preserve(target.file, target.bak);
            } catch (const IOException& error) {
                logs.emplace_back(LogLevel::Error,
                                  prefix + "Failed to back up " + target.file.filename().string() + ": " + error.what());
            }
        }
        Stop(hook, target.file, Step::BackupCopied);
        MoveFolderAside(target.file, prefix, logs);
        File::Move(target.tmp, target.file, true);
        Stop(hook, target.file, Step::Replaced);
    } catch (const Killed&) {
        return false;
    } catch (const std::exception& error) {
        logs.emplace_back(LogLevel::Error, prefix + "Failed to write " + target.file.filename().string() + ": " +
                                               error.what());
        failure = error.what();
        // A failure without words still counts as one.
        if (failure.empty()) failure = "unknown error";
    }
    std::lock_guard lock(_mutex);
    target.failed = !failure.empty();
    target.failure = std::move(failure);
    return true;
}

}  // namespace Engine
