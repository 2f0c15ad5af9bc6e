#include "app/HostOptions.h"

#include <cmath>

#include "platform/core/Invariant.h"

namespace Tundralis::Host {

std::int64_t HostOptions::FrameCount() const {
    if (frames) return *frames;
    const double span = seconds ? *seconds : 10.0;
    return static_cast<std::int64_t>(std::llround(span * fps));
}

const char* HostUsage() {
    return "usage: tundralis [options]\n"
           "  --content DIR      content folder (default: content)\n"
           "  --data-dir DIR     persistent data folder (default: ./.tundralis-data)\n"
           "  --frames N         run N frames\n"
           "  --seconds S        run S seconds of game time (default 10)\n"
           "  --fps F            frames per second, fixed delta (default 90)\n"
           "  --input FILE       JSON list of timed inputs\n"
           "  --sdk-server URL   base address of the publishing SDK's server\n"
           "  --seed N           random seed (default 1)\n"
           "  --log-level L      info, warning, error or none (default info)\n"
           "  --help             this text\n";
}

bool ParseHostOptions(const std::vector<std::string>& arguments, HostOptions& options, std::string& error) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = name.rfind("--", 0) == 0 ? "option " + name + " needs a value" : "unknown option " + name;
            return false;
        }
        const std::string& value = arguments[++i];
        if (name == "--content") {
            options.contentDir = value;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--input") {
            options.inputFile = value;
        } else if (name == "--sdk-server") {
            options.sdkServer = value;
        } else if (name == "--frames") {
            std::int64_t frames = 0;
            if (!Engine::Invariant::TryParse(value, frames) || frames < 0) {
                error = "--frames takes a whole number of frames";
                return false;
            }
            options.frames = frames;
        } else if (name == "--seconds") {
            double seconds = 0;
            if (!Engine::Invariant::TryParse(value, seconds) || !(seconds >= 0) || std::isinf(seconds)) {
                error = "--seconds takes a number of seconds";
                return false;
            }
            options.seconds = seconds;
        } else if (name == "--fps") {
            double fps = 0;
            if (!Engine::Invariant::TryParse(value, fps) || !(fps > 0) || fps > 1000) {
                error = "--fps takes a number between 0 and 1000";
                return false;
            }
            options.fps = fps;
        } else if (name == "--seed") {
            std::int64_t seed = 0;
            if (!Engine::Invariant::TryParse(value, seed) || seed < 0 || seed > 0xFFFFFFFFll) {
                error = "--seed takes a whole number";
                return false;
            }
            options.seed = static_cast<std::uint32_t>(seed);
        } else if (name == "--log-level") {
            if (!Engine::TryParseLogLevel(value, options.logLevel)) {
                error = "--log-level takes info, warning, error or none";
                return false;
            }
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    return true;
}

}  // namespace Tundralis::Host
