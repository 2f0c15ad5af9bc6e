#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Object.h"

namespace Engine {
class Runtime;
}
namespace Tundralis::UI {
class FloatingJoystick;
}

namespace Tundralis::Host {

// Timed inputs read from the host's --input file:
// [{"time": 1.5, "type": "joystick", "x": 0, "y": 1},
//  {"time": 2, "type": "tap", "path": "UI/Canvas/PlayButton"},
//  {"time": 3, "type": "focus", "value": false}, {"time": 3, "type": "pause", "value": true},
//  {"time": 4, "type": "call", "name": "AddItem", "args": {"item": "Wood", "amount": 5}},
//  {"time": 6, "type": "active", "path": "World/NavGate", "value": false},
//  {"time": 7, "type": "touch", "phase": "begin", "x": 540, "y": 480},
//  {"time": 8, "type": "clock", "shift": -600},
//  {"time": 9, "type": "quit"}]
// Times are seconds since start on the host's clock, which runs on while the
// game is paused. Each delivered entry prints one "input" line.
//
// A joystick entry drives the HUD's floating joystick with a finger of its
// own, as a player would: down at JoystickPoint (on the shipped HUD's
// joystick area), then a move by (x, y) times the stick's range in pixels; (0,
// 0) lifts it. While no joystick is shown (before the HUD, during a scene
// switch) the latest value waits and is applied once one shows. A touch
// entry feeds a raw finger in screen pixels.
class ScriptedInput {
public:
    enum class Kind { Joystick, Tap, Focus, Pause, Quit, Call, Active, Touch, Clock };
    enum class TouchPhase { Begin, Move, End };
    static constexpr glm::vec2 JoystickPoint{540.0f, 480.0f};
    // The fingers of touch entries and of the scripted joystick.
    static constexpr int TouchFinger = 0;
    static constexpr int JoystickFinger = 9;
    struct Entry {
        size_t index = 0;  // in the file, for messages
        double time = 0.0;
        Kind kind = Kind::Joystick;
        glm::vec2 joystick{0.0f};  // also a touch's screen point
        TouchPhase phase = TouchPhase::Begin;
        std::string path;  // tap or active target, or the call's name
        bool value = false;
        std::shared_ptr<const nlohmann::json> args;
        double shift = 0.0;  // a clock entry's seconds
    };

    // Throws Engine::ContentError naming the file and the entry on bad input,
    // an unknown call name included.
    static ScriptedInput FromFile(const std::string& file);

    // Delivers every entry due by `time`, and a waiting joystick value once a
    // joystick shows; returns false once a quit was delivered. A call that
    // cannot run throws Engine::ContentError naming the entry.
    bool Deliver(Engine::Runtime& runtime, double time);
    // The seconds the clock entries delivered so far moved the device clock by.
    double ClockShift() const { return _clockShift; }
    // Between a "pause" true and false the engine runs no frames.
    bool Paused() const { return _paused; }

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void RunCall(const Entry& entry) const;
    // Presses, moves or lifts the joystick finger towards `_joystickWanted`.
    void DriveJoystick(Engine::Runtime& runtime);

    std::string _file;
    std::vector<Entry> _entries;
    size_t _next = 0;
    bool _paused = false;
    double _clockShift = 0.0;
    glm::vec2 _joystickWanted{0.0f};
    bool _joystickFingerDown = false;
    glm::vec2 _joystickFingerAt{0.0f};
    // The stick the finger pressed; weak: the HUD may go at any frame.
    Engine::Ref<UI::FloatingJoystick> _pressedJoystick;
};

}  // namespace Tundralis::Host
