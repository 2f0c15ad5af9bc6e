// The host's --input file: any content reads as a list of timed inputs or is
// refused with a ContentError naming the file; the entries come in time
// order with finite times, joystick values in the stick's range and clock
// shifts of at most 1e9 seconds, and delivering them to an empty world is
// safe (a call that cannot run there is a ContentError).
#include <cmath>

#include "app/ScriptedInput.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"

using Tundralis::Host::ScriptedInput;

FUZZ_TARGET(data, size) {
    const std::filesystem::path file = Fuzz::DataFolder() / "input.json";
    Fuzz::WriteFile(file, Fuzz::Text(data, size));
    ScriptedInput input;
    try {
        input = ScriptedInput::FromFile(file.string());
    } catch (const Engine::ContentError& error) {
        Fuzz::Check(error.File() == file.string(), "an input error names another file", error.what());
        return 0;
    }
    const auto& entries = input.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Fuzz::Check(entries[i].time >= 0 && std::isfinite(entries[i].time), "an input has no valid time");
        if (i > 0) Fuzz::Check(entries[i - 1].time <= entries[i].time, "inputs are out of time order");
        const glm::vec2 stick = entries[i].joystick;
        Fuzz::Check(std::abs(stick.x) <= 1.0f && std::abs(stick.y) <= 1.0f, "a joystick value is beyond the stick");
        Fuzz::Check(std::isfinite(entries[i].shift) && std::abs(entries[i].shift) <= 1.0e9,
                    "a clock shift is beyond its range");
    }
    Engine::Runtime runtime(Fuzz::DataFolder());
    try {
        for (const auto& entry : entries)
            if (!input.Deliver(runtime, entry.time)) break;
    } catch (const Engine::ContentError& error) {
        Fuzz::Check(error.File() == file.string(), "a delivery error names another file", error.what());
    }
    return 0;
}
