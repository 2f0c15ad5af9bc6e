#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Tundralis::Host {

struct HostOptions {
    std::string contentDir = "content";
    std::string dataDir = ".tundralis-data";
    std::optional<std::int64_t> frames;  // run this many frames...
    std::optional<double> seconds;       // ...or this much game time
    double fps = 90.0;
    std::string inputFile;
    std::string sdkServer;  // overrides the SDK settings' server address
    std::uint32_t seed = 1;
    Engine::LogLevel logLevel = Engine::LogLevel::Info;
    bool help = false;

    // Frames to run: --frames, else --seconds x --fps, else ten seconds.
    std::int64_t FrameCount() const;
};

// Parses argv (without the program name). On a bad option returns false and
// sets `error`.
bool ParseHostOptions(const std::vector<std::string>& arguments, HostOptions& options, std::string& error);

const char* HostUsage();

}  // namespace Tundralis::Host
