#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/io/File.h"

namespace BenchPlainFile {

inline double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// The baselines a save is compared to: the same bytes written plainly, then
// with fsync. Adds the seconds of each to `plain` and `plainFsync`.
inline void TimeWrites(const std::filesystem::path& path, const std::string& bytes, double& plain,
                       double& plainFsync) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    Engine::File::WriteAllText(path, bytes);
    plain += Seconds(Clock::now() - start);
    start = Clock::now();
    Engine::File::WriteAllTextDurable(path, bytes);
    plainFsync += Seconds(Clock::now() - start);
}

}  // namespace BenchPlainFile
