#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Runtime;
}

namespace Tundralis::Host {

// Timed inputs read from the host's --input file:
// [{"time": 1.5, "type": "joystick", "x": 0, "y": 1},
//  {"time": 2, "type": "tap", "path": "UI/Canvas/PlayButton"},
//  {"time": 3, "type": "focus", "value": false}, {"time": 3, "type": "pause", "value": true},
//  {"time": 4, "type": "call", "name": "AddItem", "args": {"item": "Wood", "amount": 5}},
//  {"time": 6, "type": "active", "path": "World/NavGate", "value": false},
//  {"time": 9, "type": "quit"}]
// Times are seconds since start on the host's clock, which runs on while the
// game is paused. Each delivered entry prints one "input" line.
class ScriptedInput {
public:
    enum class Kind { Joystick, Tap, Focus, Pause, Quit, Call, Active };
    struct Entry {
        size_t index = 0;  // in the file, for messages
        double time = 0.0;
        Kind kind = Kind::Joystick;
        glm::vec2 joystick{0.0f};
        std::string path;  // tap or active target, or the call's name
        bool value = false;
        std::shared_ptr<const nlohmann::json> args;
    };

    // Throws Engine::ContentError naming the file and the entry on bad input,
    // an unknown call name included.
    static ScriptedInput FromFile(const std::string& file);

    // Delivers every entry due by `time`; returns false once a quit was
    // delivered. A call that cannot run throws Engine::ContentError naming
    // the entry.
    bool Deliver(Engine::Runtime& runtime, double time);
    // Between a "pause" true and false the engine runs no frames.
    bool Paused() const { return _paused; }

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void RunCall(const Entry& entry) const;

    std::string _file;
    std::vector<Entry> _entries;
    size_t _next = 0;
    bool _paused = false;
};

}  // namespace Tundralis::Host
