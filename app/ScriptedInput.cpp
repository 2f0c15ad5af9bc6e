#include "app/ScriptedInput.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"

namespace Tundralis::Host {

ScriptedInput ScriptedInput::FromFile(const std::string& file) {
    nlohmann::json document;
    Engine::ReadContentDocument(file, document);
    if (!document.is_array()) throw Engine::ContentError(file, "", "", "expected a list of inputs");
    ScriptedInput input;
    for (size_t i = 0; i < document.size(); ++i) {
        const auto& item = document[i];
        const std::string label = "[" + std::to_string(i) + "]";
        auto fail = [&](const std::string& field, const std::string& message) {
            throw Engine::ContentError(file, "", label + "." + field, message);
        };
        if (!item.is_object()) fail("", "expected an object");
        Entry entry;
        if (item.contains("time")) {
            if (!item["time"].is_number() || item["time"].get<double>() < 0) fail("time", "expected seconds");
            entry.time = item["time"].get<double>();
        }
        if (!item.contains("type") || !item["type"].is_string()) fail("type", "expected an input type");
        const std::string type = item["type"].get<std::string>();
        if (type == "joystick") {
            entry.kind = Kind::Joystick;
            for (const char* axis : {"x", "y"})
                if (item.contains(axis) && !item[axis].is_number()) fail(axis, "expected a number");
            entry.joystick = {item.value("x", 0.0f), item.value("y", 0.0f)};
        } else if (type == "tap") {
            entry.kind = Kind::Tap;
            if (!item.contains("path") || !item["path"].is_string()) fail("path", "expected an object path");
            entry.path = item["path"].get<std::string>();
        } else if (type == "focus" || type == "pause") {
            entry.kind = type == "focus" ? Kind::Focus : Kind::Pause;
            if (!item.contains("value") || !item["value"].is_boolean()) fail("value", "expected true or false");
            entry.value = item["value"].get<bool>();
        } else if (type == "quit") {
            entry.kind = Kind::Quit;
        } else {
            fail("type", "unknown input type '" + type + "'");
        }
        input._entries.push_back(std::move(entry));
    }
    std::stable_sort(input._entries.begin(), input._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return input;
}

bool ScriptedInput::Deliver(Engine::Runtime& runtime, double time) {
    while (_next < _entries.size() && _entries[_next].time <= time + 1e-9) {
        const Entry& entry = _entries[_next++];
        switch (entry.kind) {
            case Kind::Joystick:
                Engine::Input::SetJoystick(entry.joystick);
                break;
            case Kind::Tap: {
                Engine::GameObject* target = runtime.FindByPath(entry.path);
                if (target == nullptr || !target->IsActiveInHierarchy()) {
                    Engine::Log::Warning("Tap target '" + entry.path + "' is not an active object");
                    break;
                }
                // Down, up and click as a finger would give them, gated by canvas groups.
                Engine::EventSystem::Tap(*target);
                break;
            }
            case Kind::Focus:
                runtime.SendApplicationFocus(entry.value);
                break;
            case Kind::Pause:
                runtime.SendApplicationPause(entry.value);
                break;
            case Kind::Quit:
                return false;
        }
    }
    return true;
}

}  // namespace Tundralis::Host
