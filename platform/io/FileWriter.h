#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/WriteParts.h"

namespace Engine {

// The engine's one file-writer thread: the frame hands over finished bytes and
// never waits for the disk. Each write goes to <file>.tmp (flushed to the
// disk), optionally keeps the old file as <file>.bak (File::Preserve: a
// second name of it, no bytes copied), then renames .tmp over the file, so a
// complete main, .tmp or .bak file exists at every moment. A file kept with
// a backup is not appended to, nor written in place by anyone else. The
// backup it replaces is kept as <file>.spare, and the next write's .tmp is
// that file written over: its pages and blocks are used again.
// Writes run in the order they were handed over; a later write of a file
// replaces an earlier one of it that has not started.
//
// A file can also be appended to (a log of lines): appends are written in
// the order they came, none replaces another, and those not started yet go
// out together in one write. A whole write of the file replaces it, so the
// appends before it that have not started go with the old contents.
//
// Log lines of the writer's work reach Engine::Log on the frame thread, from
// Write, DeliverLogs and WaitIdle.
class FileWriter {
public:
    using TargetId = std::size_t;

    // The points of a write a fault hook can stop at.
    enum class Step {
        PartWritten,   // half of the bytes are in .tmp, not flushed
        TmpWritten,    // .tmp is complete and flushed
        BackupCopied,  // the old file is kept as .bak (or there was none)
        Replaced,      // .tmp has replaced the file
    };
    enum class Fault {
        None,
        Fail,  // the step fails as a disk error would
        Kill,  // the writer thread dies there, as the process would; queued writes are lost
    };
    // Runs on the writer thread at each step.
    using FaultHook = std::function<Fault(const std::filesystem::path& file, Step step)>;

    struct TargetOptions {
        bool keepBackup = false;
        std::string logPrefix;  // starts each of the target's log lines
        // Room made at registration for appends on their way, so appending
        // allocates nothing until more than this waits at once.
        std::size_t appendRoom = 0;
    };

    static FileWriter& Shared();

    FileWriter();
    // Finishes the queued writes, then ends the thread.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Registers a file once; the same path answers the same id (the options of
    // the first registration hold).
    TargetId Register(const std::filesystem::path& file, TargetOptions options);
    const std::filesystem::path& PathOf(TargetId target) const;

    // An empty buffer with the capacity of an earlier write's, so building the
    // next bytes allocates nothing in steady state: the smallest spare with
    // room for `capacity` bytes, else the largest (files of very different
    // sizes share the spares); without a size, the last one handed back.
    std::string TakeBuffer(std::size_t capacity = 0);
    void Write(TargetId target, std::string&& bytes);
    // The same for bytes in parts, written in order: the pieces are held
    // until the write is done (or superseded), then let go.
    void Write(TargetId target, WriteParts&& parts);
    // An empty part list with the room of an earlier write's.
    WriteParts TakeParts();
    // Adds the bytes at the end of the file (created when missing), after
    // the file's earlier appends and writes. The bytes are copied: the
    // caller keeps its buffer. A failed append is logged and dropped.
    void Append(TargetId target, std::string_view bytes);

    // Blocks until every handed write has finished (or the writer was killed).
    void WaitIdle();
    void DeliverLogs();
    // Whether the last finished write of the target failed; a later success
    // clears it.
    bool HasFailed(TargetId target) const;
    // Why that write failed (the disk's error), or empty while it has not.
    std::string FailureOf(TargetId target) const;
    // Whether a write or an append of the target is handed over and not yet finished.
    bool IsPending(TargetId target) const;
    // Whole writes handed over since the start (superseded ones included;
    // appends are not counted).
    long long HandedCount() const;

    void SetFaultHook(FaultHook hook);

private:
    // A write's bytes: one buffer, or parts when there are any.
    struct Payload {
        std::string bytes;
        WriteParts parts;
    };
    struct Target {
        std::filesystem::path file;
        std::filesystem::path tmp;
        std::filesystem::path bak;
        std::filesystem::path spare;  // the backup before, whose bytes the next write goes over
        TargetOptions options;
        std::optional<Payload> queued;  // bytes not started yet
        std::string appended;           // appends not started yet, after `queued`
        std::string appendSpare;        // the room of the appends being written
        bool running = false;
        bool failed = false;
        std::string failure;  // why, while failed
    };

    void Run();
    void EnsureThread();
    // Answers false when the writer was killed inside it.
    bool Perform(Target& target, const Payload& payload, const FaultHook& hook,
                 std::vector<std::pair<LogLevel, std::string>>& logs);
    // Answers whether the bytes reached the file.
    static bool PerformAppend(const Target& target, std::string_view bytes,
                              std::vector<std::pair<LogLevel, std::string>>& logs);
    void Enqueue(TargetId id, Payload&& payload);
    void Recycle(std::string&& buffer);
    void Recycle(Payload&& payload);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Target> _targets;  // stable addresses: the thread holds one while the frame registers
    std::vector<TargetId> _queue;
    std::vector<std::string> _spares;
    std::vector<WriteParts> _spareParts;
    std::vector<std::pair<LogLevel, std::string>> _logs;
    // Set with _logs filled (under the mutex): a frame with nothing to deliver
    // takes no lock.
    std::atomic<bool> _hasLogs{false};
    FaultHook _hook;
    std::thread _thread;
    bool _threadAlive = false;
    bool _stop = false;
    bool _busy = false;
    long long _handed = 0;
};

}  // namespace Engine
