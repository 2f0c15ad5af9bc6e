#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {
class Runtime;
}

namespace Tundralis::Host {

// Timed inputs read from the host's --input file:
// [{"time": 1.5, "type": "joystick", "x": 0, "y": 1},
//  {"time": 2, "type": "tap", "path": "UI/Canvas/PlayButton"},
//  {"time": 3, "type": "focus", "value": false}, {"time": 3, "type": "pause", "value": true},
//  {"time": 9, "type": "quit"}]
// Times are seconds of unscaled time since start.
class ScriptedInput {
public:
    enum class Kind { Joystick, Tap, Focus, Pause, Quit };
    struct Entry {
        double time = 0.0;
        Kind kind = Kind::Joystick;
        glm::vec2 joystick{0.0f};
        std::string path;
        bool value = false;
    };

    // Throws Engine::ContentError naming the file and the entry on bad input.
    static ScriptedInput FromFile(const std::string& file);

    // Delivers every entry due by `time`; returns false once a quit was delivered.
    bool Deliver(Engine::Runtime& runtime, double time);

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    size_t _next = 0;
};

}  // namespace Tundralis::Host
