#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Tundralis::Host {

// How frames follow the wall clock.
enum class Pace {
    Fast,  // back to back; before each frame the host waits for the network requests in flight
    Real,  // each frame starts at its wall-clock time
};

struct HostOptions {
    // The longest run the host accepts, in frames.
    static constexpr std::int64_t kMaxFrames = 1'000'000'000;
    // The latest device clock it accepts: the end of year 9999.
    static constexpr std::int64_t kMaxClock = 253'402'300'799;

    std::string contentDir = "content";
    std::string dataDir = ".tundralis-data";
    std::string credentialsKey;  // the credential store's key file; empty: its default place
    std::optional<std::int64_t> frames;  // run this many frames...
    std::optional<double> seconds;       // ...or this much time (never both)
    double fps = 90.0;
    Pace pace = Pace::Fast;
    std::optional<std::int64_t> clock;  // the device clock's start (Unix seconds)
    std::string inputFile;
    std::string sdkServer;  // overrides the SDK settings' server address
    // The back-end server over the authored one: "http[s]://host[:port]"; empty: as authored.
    std::string backendServer;
    std::string deviceId;            // the device's unique identifier; empty: the stand-in's
    std::string gameServicesPlayer;  // the platform sign-in succeeds as this player; empty: it is cancelled
    std::uint32_t seed = 1;
    Engine::LogLevel logLevel = Engine::LogLevel::Info;
    std::vector<std::string> report;  // the report topics to print
    bool help = false;

    HostOptions();

    // Frames to run: --frames, else --seconds x --fps, else ten seconds.
    std::int64_t FrameCount() const;
};

// A back-end address split: false for anything but http[s]://host[:port][/].
struct BackendAddress {
    std::string scheme;
    std::string host;
    int port = 0;
};
bool ParseBackendAddress(const std::string& url, BackendAddress& address);

// Parses argv (without the program name). On a bad option returns false and
// sets `error`, which names the option.
bool ParseHostOptions(const std::vector<std::string>& arguments, HostOptions& options, std::string& error);

std::string HostUsage();

}  // namespace Tundralis::Host
