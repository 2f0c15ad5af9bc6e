// The host's command line: the input is its arguments separated by NUL bytes.
// Any arguments are accepted or refused with a message; accepted ones give a
// frame rate and a frame count the host can run, and a device clock in range.
#include <cmath>

#include "app/HostOptions.h"
#include "fuzz/support/FuzzSupport.h"

FUZZ_TARGET(data, size) {
    std::vector<std::string> arguments;
    if (size > 0)
        for (std::string_view part : Fuzz::SplitAtNul(Fuzz::Text(data, size), 64))
            arguments.emplace_back(part);
    Tundralis::Host::HostOptions options;
    std::string error;
    if (!Tundralis::Host::ParseHostOptions(arguments, options, error)) {
        Fuzz::Check(!error.empty(), "refused options give no message");
        return 0;
    }
    if (options.help) return 0;
    using Tundralis::Host::HostOptions;
    Fuzz::Check(std::isfinite(options.fps) && options.fps >= 1 && options.fps <= 1000,
                "accepted options run at a frame rate the host refuses");
    Fuzz::Check(!(options.frames && options.seconds), "accepted options give both frames and seconds");
    const std::int64_t frames = options.FrameCount();
    Fuzz::Check(frames >= 0 && frames <= HostOptions::kMaxFrames, "accepted options give a frame count out of range");
    if (options.clock)
        Fuzz::Check(*options.clock >= 0 && *options.clock <= HostOptions::kMaxClock, "accepted options give a clock out of range");
    return 0;
}
