#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace Engine {
class FieldReader;
class GameObject;
}  // namespace Engine

namespace Tundralis::Debug {

// The designer references of a developer layout (buttons, toggles, fields,
// lists), by field name. The layouts' logic is not part of the game, so only
// the references are kept.
class DebugReferences {
public:
    void Read(const Engine::FieldReader& fields, std::initializer_list<std::string_view> names);
    // Null when the field is not one of the layout's or is not set.
    Engine::GameObject* Get(std::string_view name) const;
    size_t Count() const { return _references.size(); }

private:
    std::vector<std::pair<std::string, Engine::Ref<Engine::GameObject>>> _references;
};

}  // namespace Tundralis::Debug
