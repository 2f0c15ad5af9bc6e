/*
 * Maps view-model types to the factories that build them, in one table shared by the whole
 * process; registering a type again replaces its factory.
 */
#include "hud/gameplay/TaskViewModelTypes.h"

#include <unordered_map>
#include <utility>

namespace Tundralis::UI {

namespace {

// Built on first use, so registrations made during static initialisation find a ready map.
std::unordered_map<std::type_index, TaskViewModelTypes::Factory>& Factories() {
    static std::unordered_map<std::type_index, TaskViewModelTypes::Factory> factories;
    return factories;
}

}  // namespace

void TaskViewModelTypes::Register(std::type_index type, Factory factory) { Factories()[type] = std::move(factory); }

void TaskViewModelTypes::Unregister(std::type_index type) { Factories().erase(type); }

// An entry holding an empty function counts as unregistered. The pointer is valid until that type
// is unregistered.
const TaskViewModelTypes::Factory* TaskViewModelTypes::Find(std::type_index type) {
    auto found = Factories().find(type);
    return found != Factories().end() && found->second ? &found->second : nullptr;
}

}  // namespace Tundralis::UI
