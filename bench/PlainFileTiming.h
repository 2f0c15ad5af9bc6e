#pragma once

#include <time.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/io/File.h"

namespace BenchPlainFile {

inline double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// The calling thread's CPU time (user and system): unlike wall time it does
// not grow while the machine runs other work instead of the thread.
inline double ThreadCpuSeconds() {
    timespec cpu{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
}

// The CPU time of every thread of the process: a save's work on the writer
// thread counts as well as its gathering on the frame thread.
inline double ProcessCpuSeconds() {
    timespec cpu{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
}

// The baseline a save is held to: the same bytes written to a new file with
// the save's own durability steps (write, fsync, rename over the old one and
// the folder synced). Adds its wall and CPU seconds.
inline void TimeDurableNewFileWrite(const std::filesystem::path& path, const std::string& bytes, double& wall,
                                    double& cpu) {
    using Clock = std::chrono::steady_clock;
    std::filesystem::path fresh = path;
    fresh += ".new";
    Engine::File::Delete(fresh);
    const double cpuStart = ProcessCpuSeconds();
    const auto start = Clock::now();
    Engine::File::WriteAllTextDurable(fresh, bytes);
    Engine::File::Move(fresh, path, true);
    wall += Seconds(Clock::now() - start);
    cpu += ProcessCpuSeconds() - cpuStart;
}

// The baselines a save is compared to: the same bytes written plainly, then
// with fsync. Adds the seconds of each to `plain` and `plainFsync`, and the
// plain write's thread CPU seconds to `plainCpu` when given.
inline void TimeWrites(const std::filesystem::path& path, const std::string& bytes, double& plain,
                       double& plainFsync, double* plainCpu = nullptr) {
    using Clock = std::chrono::steady_clock;
    const double cpuStart = ThreadCpuSeconds();
    auto start = Clock::now();
    Engine::File::WriteAllText(path, bytes);
    plain += Seconds(Clock::now() - start);
    if (plainCpu != nullptr) *plainCpu += ThreadCpuSeconds() - cpuStart;
    start = Clock::now();
    Engine::File::WriteAllTextDurable(path, bytes);
    plainFsync += Seconds(Clock::now() - start);
}

}  // namespace BenchPlainFile
