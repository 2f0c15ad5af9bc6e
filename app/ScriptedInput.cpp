/*
 * Turns a JSON list of timed inputs into entries sorted by time and plays them into the running
 * engine. Reading checks field types, ranges and call names of the whole list before anything is
 * delivered; object paths are resolved, and call arguments handed over, when an entry comes due.
 * Delivery walks `_next` forwards through the sorted list, so an entry is taken at most once. A
 * joystick entry mainly stores a wanted value, which DriveJoystick turns into touches at the end
 * of a delivery. Deliver therefore has to be called regularly, even when no entry is due.
 */
#include "app/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/Reporter.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Touches.h"
#include "platform/ui/Screen.h"
#include "hud/input/FloatingJoystick.h"
#include "platform/ui/EventSystem.h"

namespace Tundralis::Host {

namespace {

std::string Label(size_t index) { return "[" + std::to_string(index) + "]"; }

// An object path whose segments may pick among children of one name: "Grid[1]"
// is the second child named Grid (from 0), as a list's made cells share theirs.
// Up to the first such segment the path is looked up as ever.
Engine::GameObject* FindTarget(const Engine::Runtime& runtime, std::string_view path) {
    // For "UI/Grid[1]/Icon" the runtime looks up "UI", and the loop below then walks "Grid[1]" and
    // "Icon" child by child.
    const std::size_t bracket = path.find('[');
    if (bracket == std::string_view::npos) return runtime.FindByPath(path);
    const std::size_t start = path.rfind('/', bracket);
    // An index on the first segment, as in "Grid[1]/Icon", has no parent whose children could be
    // counted, so nothing is found.
    if (start == std::string_view::npos) return nullptr;
    Engine::GameObject* at = runtime.FindByPath(path.substr(0, start));
    std::string_view rest = path.substr(start + 1);
    while (at != nullptr && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // A segment without an index takes the first child of its name, the same as "[0]".
        int wanted = 0;
        if (const std::size_t open = segment.find('['); open != std::string_view::npos) {
            // The closing bracket also guards the length below: with both brackets there, size -
            // open - 2 cannot drop under zero. For "Grid[1]" it is 7 - 4 - 2 = 1 digit.
            if (segment.back() != ']') return nullptr;
            const std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
            // Four digits at most keep std::stoi within int, and digits alone keep out signs and
            // spaces, so it cannot throw.
            if (digits.empty() || digits.size() > 4 ||
                !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return nullptr;
            wanted = std::stoi(std::string(digits));
            segment = segment.substr(0, open);
        }
        Engine::GameObject* next = nullptr;
        const Engine::Transform& transform = at->GetTransform();
        for (int i = 0; i < transform.GetChildCount() && next == nullptr; ++i) {
            Engine::Transform* child = transform.GetChild(i);
            if (child == nullptr || child->GetGameObject()->GetName() != segment) continue;
            // Children of the wanted name alone count down. For "Grid[1]" the first Grid lowers
            // `wanted` from 1 to 0 and the second is taken. With too few of them `next` stays
            // null, which ends the walk with a null result.
            if (wanted-- == 0) next = child->GetGameObject();
        }
        at = next;
    }
    return at;
}

// Two decimals for the printed lines; points and clock shifts go through it too. snprintf cuts a
// text too long for the buffer and still terminates it.
std::string Seconds(double time) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", time);
    return text;
}

// The message of a content error without its file, object and field.
std::string BareMessage(const Engine::ContentError& error) {
    // An error with the same place but an empty message yields just the prefix, whose length is
    // then cut off the full text. This relies on what() putting the message last. RunCall needs it
    // to give the error a new file name without repeating the old place.
    const Engine::ContentError prefix(error.File(), error.ObjectPath(), error.Field(), "");
    const std::string text = error.what();
    const size_t skip = std::string(prefix.what()).size();
    // substr throws when it starts past the end, hence the size test; a shorter text is returned
    // whole.
    return text.size() >= skip ? text.substr(skip) : text;
}

}  // namespace

// Reads and checks in file order and sorts at the end, so the first bad entry in the file is the
// one reported. An empty list is valid and gives an input that delivers nothing.
ScriptedInput ScriptedInput::FromFile(const std::string& file) {
    nlohmann::json document;
    try {
        Engine::ReadContentDocument(file, document);
    } catch (const nlohmann::json::exception& error) {
        throw Engine::ContentError(file, "", "", std::string("not readable: ") + error.what());
    }
    if (!document.is_array()) throw Engine::ContentError(file, "", "", "expected a list of inputs");
    ScriptedInput input;
    input._file = file;
    for (size_t i = 0; i < document.size(); ++i) {
        const auto& item = document[i];
        // Throws every time, and the checks below count on that: the code after a failed check
        // reads the field without testing it again. The place reads like "[3].time", or "[3]" for
        // the whole entry.
        auto fail = [&](const std::string& field, const std::string& message) {
            throw Engine::ContentError(file, "", field.empty() ? Label(i) : Label(i) + "." + field, message);
        };
        // A finite number, or the entry is refused.
        auto number = [&](const char* field, double fallback) {
            if (!item.contains(field)) return fallback;
            if (!item[field].is_number()) fail(field, "expected a number");
            const double value = item[field].get<double>();
            if (!std::isfinite(value)) fail(field, "expected a finite number");
            return value;
        };
        // Has to come before the first field is read, as indexing a constant JSON value by name
        // needs an object.
        if (!item.is_object()) fail("", "expected an object");
        Entry entry;
        // Sorting moves the entries, so the place in the file is kept for the errors of a call
        // that fails later.
        entry.index = i;
        // Without a time the entry would fire at the start, not when the user meant.
        if (!item.contains("time")) fail("time", "expected the seconds since start at which the entry comes");
        entry.time = number("time", 0.0);
        if (entry.time < 0) fail("time", "expected seconds from 0 on");
        if (!item.contains("type") || !item["type"].is_string()) fail("type", "expected an input type");
        const std::string type = item["type"].get<std::string>();
        if (type == "joystick") {
            entry.kind = Kind::Joystick;
            // The stick's own range: a value past it would carry into the avatar's position.
            const double x = std::clamp(number("x", 0.0), -1.0, 1.0);
            // Each axis is limited by itself: (3, -0.5) becomes (1, -0.5), while (1, 1) stays as
            // it is although it is longer than 1.
            const double y = std::clamp(number("y", 0.0), -1.0, 1.0);
            entry.joystick = {static_cast<float>(x), static_cast<float>(y)};
        } else if (type == "tap") {
            entry.kind = Kind::Tap;
            if (!item.contains("path") || !item["path"].is_string()) fail("path", "expected an object path");
            entry.path = item["path"].get<std::string>();
        } else if (type == "focus" || type == "pause") {
            entry.kind = type == "focus" ? Kind::Focus : Kind::Pause;
            if (!item.contains("value") || !item["value"].is_boolean()) fail("value", "expected true or false");
            entry.value = item["value"].get<bool>();
        } else if (type == "active") {
            entry.kind = Kind::Active;
            if (!item.contains("path") || !item["path"].is_string()) fail("path", "expected an object path");
            entry.path = item["path"].get<std::string>();
            if (!item.contains("value") || !item["value"].is_boolean()) fail("value", "expected true or false");
            entry.value = item["value"].get<bool>();
        } else if (type == "touch") {
            entry.kind = Kind::Touch;
            if (!item.contains("phase") || !item["phase"].is_string()) fail("phase", "expected begin, move or end");
            const std::string phase = item["phase"].get<std::string>();
            if (phase == "begin") entry.phase = TouchPhase::Begin;
            else if (phase == "move") entry.phase = TouchPhase::Move;
            else if (phase == "end") entry.phase = TouchPhase::End;
            else fail("phase", "unknown touch phase '" + phase + "' (begin, move or end)");
            // A finger is on the screen: its point is in pixels inside it.
            auto pixel = [&](const char* field, int size) {
                if (!item.contains(field)) {
                    // Lifting a finger needs no point, so an end entry may leave x and y out. The
                    // 0 shows up in the printed line but is not passed to the touch.
                    if (entry.phase == TouchPhase::End) return 0.0;
                    fail(field, "expected screen pixels");
                }
                const double value = number(field, 0.0);
                // Both edges are allowed. The limit is the screen size at the time of reading, so
                // the screen must have its final size before the file is read.
                if (value < 0 || value > size) fail(field, "expected screen pixels from 0 to " + std::to_string(size));
                return value;
            };
            const double x = pixel("x", Engine::Screen::Width());
            const double y = pixel("y", Engine::Screen::Height());
            entry.joystick = {static_cast<float>(x), static_cast<float>(y)};
        } else if (type == "clock") {
            // The phone's owner sets its clock: the device clock jumps by the shift, the host's clock does not.
            entry.kind = Kind::Clock;
            if (!item.contains("shift")) fail("shift", "expected the seconds to move the device clock by");
            entry.shift = number("shift", 0.0);
            // The limit holds for one entry; the sum of several shifts is not limited.
            if (std::fabs(entry.shift) > 1.0e9) fail("shift", "expected at most 1e9 seconds either way");
        } else if (type == "quit") {
            entry.kind = Kind::Quit;
        } else if (type == "call") {
            entry.kind = Kind::Call;
            if (!item.contains("name") || !item["name"].is_string()) fail("name", "expected an operation name");
            entry.path = item["name"].get<std::string>();
            // Looked up while reading, so a misspelt name stops the run at once. The operations
            // must be registered before the file is read.
            if (Engine::HostCalls::Find(entry.path) == nullptr) {
                std::string known;
                for (const std::string& name : Engine::HostCalls::Names()) known += (known.empty() ? "" : ", ") + name;
                fail("name", "unknown operation '" + entry.path + "' (known: " + (known.empty() ? "none" : known) + ")");
            }
            if (item.contains("args") && !item["args"].is_object()) fail("args", "expected an object");
            // Missing arguments become an empty object, so RunCall has a document to read for each
            // call entry. Copies of an entry share it, which is fine as it is constant.
            entry.args = std::make_shared<const nlohmann::json>(item.contains("args") ? item["args"]
                                                                                       : nlohmann::json::object());
        } else {
            fail("type", "unknown input type '" + type + "'");
        }
        input._entries.push_back(std::move(entry));
    }
    // Deliver stops at the first entry still to come, so the list must be in time order. The
    // stable sort keeps entries of one time in file order: a focus and a pause both at 3 are
    // delivered as written.
    std::stable_sort(input._entries.begin(), input._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return input;
}

// Runs the operation with a reader over the entry's arguments, and reports whatever fails under
// the input file's name.
void ScriptedInput::RunCall(const Entry& entry) const {
    const std::string field = Label(entry.index) + ".args";
    // Gives the reader a place such as "[4].args" for its messages.
    const Engine::FieldReader args(entry.args.get(), nullptr, "", field);
    try {
        (*Engine::HostCalls::Find(entry.path))(args);
    } catch (const Engine::ContentError& error) {
        // Keeps the field the error names, but replaces its file with the input file and drops the
        // old place from the message.
        throw Engine::ContentError(_file, "", error.Field(), BareMessage(error));
    } catch (const std::exception& error) {
        // Other exceptions know no field, so the call's name is put into the message instead.
        throw Engine::ContentError(_file, "", field, "call '" + entry.path + "' failed: " + error.what());
    }
}

// Delivers all due entries in one call, without a frame between them. After a long frame, a
// touch's begin and end can therefore arrive together.
bool ScriptedInput::Deliver(Engine::Runtime& runtime, double time) {
    // The tolerance covers rounding in a summed clock: ten steps of 0.1 give 0.9999999999999999,
    // and an entry at 1.0 is still due then.
    while (_next < _entries.size() && _entries[_next].time <= time + 1e-9) {
        // `_next` moves on before the entry is handled, so a call that throws is not run again by
        // a later Deliver.
        const Entry& entry = _entries[_next++];
        const std::string at = Seconds(entry.time) + " ";
        switch (entry.kind) {
            case Kind::Joystick:
                Engine::Input::SetJoystick(entry.joystick);
                // Of several joystick entries due together, the last one decides where the finger
                // goes, as DriveJoystick runs after the loop.
                _joystickWanted = entry.joystick;
                Reporter::Print("input", at + "joystick (" + Seconds(entry.joystick.x) + ", " +
                                             Seconds(entry.joystick.y) + ")");
                break;
            case Kind::Touch: {
                // Indexed by the value of TouchPhase, so the names must stay in the order of that
                // enum.
                static constexpr const char* Phases[] = {"begin", "move", "end"};
                Reporter::Print("input", at + "touch " + Phases[static_cast<int>(entry.phase)] + " (" +
                                             Seconds(entry.joystick.x) + ", " + Seconds(entry.joystick.y) + ")");
                if (entry.phase == TouchPhase::Begin) Engine::Touches::Begin(TouchFinger, entry.joystick);
                else if (entry.phase == TouchPhase::Move) Engine::Touches::Move(TouchFinger, entry.joystick);
                else Engine::Touches::End(TouchFinger);
                break;
            }
            case Kind::Tap: {
                // Resolved at delivery, since the object may not exist yet when the file is read.
                // A missing or inactive target gives a warning and the run goes on.
                Engine::GameObject* target = FindTarget(runtime, entry.path);
                if (target == nullptr || !target->IsActiveInHierarchy()) {
                    Engine::Log::Warning("Tap target '" + entry.path + "' is not an active object");
                    Reporter::Print("input", at + "tap " + entry.path + " (not an active object)");
                    break;
                }
                // Printed before the tap, so that lines the tap itself causes come after it.
                Reporter::Print("input", at + "tap " + entry.path);
                // Down, up and click as a finger would give them, gated by canvas groups.
                Engine::EventSystem::Tap(*target);
                break;
            }
            case Kind::Active: {
                Engine::GameObject* target = FindTarget(runtime, entry.path);
                // Unlike a tap, an inactive object is accepted here, as `value` true is there to
                // switch one on.
                if (target == nullptr) {
                    Engine::Log::Warning("Active target '" + entry.path + "' is not an object");
                    Reporter::Print("input", at + "active " + entry.path + " (not an object)");
                    break;
                }
                Reporter::Print("input", at + "active " + entry.path + " " + (entry.value ? "true" : "false"));
                target->SetActive(entry.value);
                break;
            }
            case Kind::Focus:
                Reporter::Print("input", at + "focus " + (entry.value ? "true" : "false"));
                // Sent each time, even when the value repeats, unlike a pause.
                runtime.SendApplicationFocus(entry.value);
                break;
            case Kind::Pause:
                Reporter::Print("input", at + "pause " + (entry.value ? "true" : "false"));
                // As the engine does: only a change is sent, and no frame runs while paused.
                if (entry.value != _paused) {
                    // Set before the message goes out, so Paused() already gives the new state to
                    // code that runs during it.
                    _paused = entry.value;
                    runtime.SendApplicationPause(entry.value);
                }
                break;
            case Kind::Call:
                Reporter::Print("input", at + "call " + entry.path);
                RunCall(entry);
                break;
            case Kind::Clock:
                // Shifts add up: -600 and then 60 leave -540. The due times are compared with the
                // `time` passed in, so a shift does not move later entries.
                _clockShift += entry.shift;
                // Negative numbers bring their own sign, so just the plus is added: "+60.00" or
                // "-600.00".
                Reporter::Print("input", at + "clock " + (entry.shift >= 0 ? "+" : "") + Seconds(entry.shift));
                break;
            case Kind::Quit:
                Reporter::Print("input", at + "quit");
                // Leaves at once: later entries due by now stay undelivered and the joystick
                // finger is not updated.
                return false;
        }
    }
    // Runs even when no entry was due, as a waiting value needs a fresh look for a shown joystick.
    DriveJoystick(runtime);
    return true;
}

// Compares the wanted value with the finger's state and sends the touches that close the gap.
// `_joystickFingerDown` must match the touches sent, or a finger would be pressed or lifted twice.
void ScriptedInput::DriveJoystick(Engine::Runtime& runtime) {
    const bool wanted = _joystickWanted.x != 0.0f || _joystickWanted.y != 0.0f;
    if (!wanted && !_joystickFingerDown) return;
    // The finger's stick went away (the HUD hid): lift it and press again once one shows.
    UI::FloatingJoystick* pressed = _pressedJoystick.Get();
    // After this the code goes on, so another shown joystick can be pressed in the same call. If
    // the value is zero, the cleared flag prevents a second lift below.
    if (_joystickFingerDown && (pressed == nullptr || !pressed->IsActiveAndEnabled())) {
        Engine::Touches::End(JoystickFinger);
        _joystickFingerDown = false;
        _pressedJoystick.Reset();
        pressed = nullptr;
    }
    if (!wanted) {
        if (_joystickFingerDown) Engine::Touches::End(JoystickFinger);
        _joystickFingerDown = false;
        _pressedJoystick.Reset();
        return;
    }
    if (!_joystickFingerDown) {
        UI::FloatingJoystick* shown = nullptr;
        for (UI::FloatingJoystick* joystick : runtime.FindObjectsOfType<UI::FloatingJoystick>())
            if (joystick->IsActiveAndEnabled()) {
                shown = joystick;
                break;
            }
        // The wanted value is kept, so the next call tries again.
        if (shown == nullptr) return;
        Engine::Touches::Begin(JoystickFinger, JoystickPoint);
        _joystickFingerDown = true;
        _joystickFingerAt = JoystickPoint;
        _pressedJoystick = shown;
        pressed = shown;
    }
    // `pressed` is set here: it either passed the check above or was just pressed. With a range of
    // 100, a wanted (0, 1) gives (540, 580).
    const glm::vec2 target = JoystickPoint + _joystickWanted * pressed->MovementRange();
    // The finger starts at JoystickPoint, so the first move follows the press in the same call.
    // Afterwards an unchanged target sends nothing.
    if (target != _joystickFingerAt) {
        Engine::Touches::Move(JoystickFinger, target);
        _joystickFingerAt = target;
    }
}

}  // namespace Tundralis::Host
