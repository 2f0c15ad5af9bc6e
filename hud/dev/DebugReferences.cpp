#include "hud/dev/DebugReferences.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Debug {

void DebugReferences::Read(const Engine::FieldReader& fields, std::initializer_list<std::string_view> names) {
    // Made once and never resized: the deferred resolutions hold references
    // into the list, also when the fields are read again.
    if (_references.empty()) {
        _references.reserve(names.size());
        for (std::string_view name : names)
            _references.emplace_back(std::string(name), Engine::Ref<Engine::GameObject>());
    }
    for (auto& [name, reference] : _references) fields.Reference(name, reference);
}

Engine::GameObject* DebugReferences::Get(std::string_view name) const {
    for (const auto& [field, reference] : _references)
        if (field == name) return reference.Get();
    return nullptr;
}

}  // namespace Tundralis::Debug
