/*
 * Turns the command line into a checked HostOptions and builds the help text. Options are read one
 * after another, and the first unacceptable one ends the parse with a message. A single value is
 * range-checked as it is read, while the rules that join run length and frame rate wait until the
 * whole list is known, so the order of those options does not matter. FrameCount later relies on
 * these checks when it turns seconds into frames.
 */
#include "app/HostOptions.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "app/Reporter.h"
#include "platform/core/Invariant.h"

namespace Tundralis::Host {

// Starts from the default topics, so a run without --report has them; filling the list here keeps
// Reporter.h out of the options header.
HostOptions::HostOptions() : report(Reporter::DefaultTopics()) {}

// An explicit frame count wins, even 0, because the test is whether the option holds a value.
// Otherwise the span is rounded to the nearest frame: 2.01 seconds at 90 fps is 180.9, so 181
// frames. With neither option, the default rate gives 900.
std::int64_t HostOptions::FrameCount() const {
    if (frames) return *frames;
    const double span = seconds ? *seconds : 10.0;
    // llround has no defined result for a product outside its range; for parsed options the
    // kMaxFrames check keeps the product far below that.
    return static_cast<std::int64_t>(std::llround(span * fps));
}

std::string HostUsage() {
    std::string usage =
        "usage: tundralis [options]\n"
        "  --content DIR      content folder (default: content)\n"
        "  --data-dir DIR     persistent data folder, locked for the run (default: ./.tundralis-data)\n"
        "  --credentials-key FILE\n"
        "                     the credential store's key, outside the data folder\n"
        "                     (default: $XDG_STATE_HOME/tundralis/credentials.key, else ~/.local/state/...)\n"
        "  --frames N         run N frames (not with --seconds)\n"
        "  --seconds S        run S seconds (default 10; not with --frames)\n"
        "  --fps F            frames per second from 1 to 1000, fixed delta 1/F (default 90)\n"
        "  --pace P           fast: frames back to back, waiting for network answers (default);\n"
        "                     real: each frame at its wall-clock time\n"
        "  --clock T          the device clock starts at Unix time T (default: the machine's time)\n"
        "  --input FILE       JSON list of timed inputs\n"
        "  --report TOPICS    comma-separated report topics, all or none (default:";
    // Each topic brings its own leading space, since the literal above ends directly after
    // "default:".
    for (const std::string& topic : Reporter::DefaultTopics()) usage += " " + topic;
    usage += ")\n";
    // Lists what is registered at the moment of the call; a topic registered later is absent from
    // the text.
    for (const auto& topic : ReportTopics::Registered().All())
        usage += "                       " + topic.name + ": " + topic.description + "\n";
    usage +=
        "  --sdk-server URL   base address of the publishing SDK's server\n"
        "  --backend-server URL\n"
        "                     the back end's address, http[s]://host[:port], over the authored one\n"
        "  --device-id ID     the device's unique identifier the back end knows it by\n"
        "  --game-services-player ID\n"
        "                     the platform sign-in succeeds as this player (without it, it is cancelled)\n"
        "  --seed N           random seed (default 1)\n"
        "  --log-level L      info, warning, error or none (default info)\n"
        "  --help             this text\n";
    return usage;
}

namespace {

// Stores the message and returns false, so a caller can refuse in a single return statement.
bool Refuse(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Ids a back end keeps: letters, digits and "._-", at most 128.
bool IsPlainId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    // The cast is needed: isalnum is undefined for negative values, which a non-ASCII byte becomes
    // where char is signed.
    for (const char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

}  // namespace

// Walks the list as pairs of name and value; --help and -h stand alone. Fields are written as
// their options are accepted, so after a false return `options` may hold part of the command line.
// A repeated --fps or --seed keeps the last value.
bool ParseHostOptions(const std::vector<std::string>& arguments, HostOptions& options, std::string& error) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Help does not end the parse: a bad option after it still makes the call return false,
        // with options.help already true.
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // A last word has no value to take. Starting with two dashes is enough for the "needs a
        // value" message; the name itself is not looked up here.
        if (i + 1 >= arguments.size())
            return Refuse(error, name.rfind("--", 0) == 0 ? "option " + name + " needs a value" : "unknown option " + name);
        // The next word is the value whatever it looks like, so a negative number reaches its
        // option's range check instead of being taken for an option.
        const std::string& value = arguments[++i];
        if (name == "--content") {
            options.contentDir = value;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--credentials-key") {
            // An empty path in this field stands for the default place, so accepting one would
            // silently ignore what the user typed.
            if (value.empty()) return Refuse(error, "--credentials-key takes the path of a file");
            options.credentialsKey = value;
        } else if (name == "--input") {
            // An empty name would run without the inputs the user meant to give.
            if (value.empty()) return Refuse(error, "--input takes a file of timed inputs, not an empty name");
            options.inputFile = value;
        } else if (name == "--sdk-server") {
            options.sdkServer = value;
        } else if (name == "--backend-server") {
            // The split address serves just as a check and is dropped; the options keep the text
            // as given.
            BackendAddress address;
            if (!ParseBackendAddress(value, address))
                return Refuse(error, "--backend-server takes an address like http://127.0.0.1:7350");
            options.backendServer = value;
        } else if (name == "--device-id" || name == "--game-services-player") {
            // Both ids share one rule. Empty is refused because an empty field means that the
            // option was not given.
            if (!IsPlainId(value))
                return Refuse(error, name + " takes 1 to 128 letters, digits, dots, dashes or underscores");
            (name == "--device-id" ? options.deviceId : options.gameServicesPlayer) = value;
        } else if (name == "--frames") {
            std::int64_t frames = 0;
            // Zero frames is accepted here, while --seconds 0 fails the one-frame minimum after
            // the loop.
            if (!Engine::Invariant::TryParse(value, frames) || frames < 0 || frames > HostOptions::kMaxFrames)
                return Refuse(error, "--frames takes a whole number of frames from 0 to " +
                                         std::to_string(HostOptions::kMaxFrames));
            options.frames = frames;
        } else if (name == "--seconds") {
            double seconds = 0;
            // Infinity passes the >= 0 test, so isfinite has to refuse it.
            if (!Engine::Invariant::TryParse(value, seconds) || !(seconds >= 0) || !std::isfinite(seconds))
                return Refuse(error, "--seconds takes a number of seconds");
            options.seconds = seconds;
        } else if (name == "--fps") {
            double fps = 0;
            // NaN compares false with everything, so !(fps >= 1) refuses it where fps < 1 would
            // let it through. The lower bound also keeps 1/fps at one second or less.
            if (!Engine::Invariant::TryParse(value, fps) || !(fps >= 1) || fps > 1000)
                return Refuse(error, "--fps takes a number from 1 to 1000");
            options.fps = fps;
        } else if (name == "--pace") {
            if (value == "fast") options.pace = Pace::Fast;
            else if (value == "real") options.pace = Pace::Real;
            else return Refuse(error, "--pace takes fast or real");
        } else if (name == "--clock") {
            std::int64_t clock = 0;
            if (!Engine::Invariant::TryParse(value, clock) || clock < 0 || clock > HostOptions::kMaxClock)
                return Refuse(error, "--clock takes a Unix time in whole seconds from 0 to " +
                                         std::to_string(HostOptions::kMaxClock));
            options.clock = clock;
        } else if (name == "--report") {
            // ParseTopics receives `error` itself, so its message is passed on without Refuse.
            if (!Reporter::ParseTopics(value, options.report, error)) return false;
        } else if (name == "--seed") {
            std::int64_t seed = 0;
            // Read as 64 bits first, so that 4294967296 is refused here instead of wrapping to 0
            // in the 32-bit field.
            if (!Engine::Invariant::TryParse(value, seed) || seed < 0 || seed > 0xFFFFFFFFll)
                return Refuse(error, "--seed takes a whole number from 0 to 4294967295");
            options.seed = static_cast<std::uint32_t>(seed);
        } else if (name == "--log-level") {
            if (!Engine::TryParseLogLevel(value, options.logLevel))
                return Refuse(error, "--log-level takes info, warning, error or none");
        } else {
            return Refuse(error, "unknown option " + name);
        }
    }
    // These checks follow the loop because --fps may come after --seconds. At 90 fps, 0.01 seconds
    // is 0.9 of a frame and is refused, while 0.01111111111 comes to 0.9999999999 and passes
    // thanks to the 1e-9 margin.
    if (options.frames && options.seconds)
        return Refuse(error, "--frames and --seconds both say how long to run: give one of them");
    // Checked once both are known: the frame count must fit the host's limit.
    if (options.seconds && *options.seconds * options.fps > static_cast<double>(HostOptions::kMaxFrames))
        return Refuse(error, "--seconds at this --fps needs more than " + std::to_string(HostOptions::kMaxFrames) +
                                 " frames");
    // A run shorter than its first frame would end before it began.
    if (options.seconds && *options.seconds * options.fps < 1.0 - 1e-9)
        return Refuse(error, "--seconds is shorter than one frame at this --fps (" +
                                 Engine::Invariant::ToString(1.0 / options.fps) + " s)");
    return true;
}

bool ParseBackendAddress(const std::string& url, BackendAddress& address) {
    const std::size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    address.scheme = url.substr(0, colon);
    if (address.scheme != "http" && address.scheme != "https") return false;
    std::string rest = url.substr(colon + 3);
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    const std::size_t portAt = rest.rfind(':');
    // Without a colon portAt is npos, and substr then takes the whole rest as the host.
    address.host = rest.substr(0, portAt);
    address.port = address.scheme == "https" ? 443 : 80;
    if (portAt != std::string::npos) {
        std::int64_t port = 0;
        // The range is checked in 64 bits before the port is narrowed to int.
        if (!Engine::Invariant::TryParse(rest.substr(portAt + 1), port) || port < 1 || port > 65535) return false;
        address.port = static_cast<int>(port);
    }
    if (address.host.empty()) return false;
    // Letters, digits, dots and dashes alone pass, so a path, a user name with "@" or a bracketed
    // IPv6 address is refused.
    for (const char c : address.host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    return true;
}

}  // namespace Tundralis::Host
