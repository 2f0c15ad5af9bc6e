/*
 * Translates trigger ids to names and back through one table, and keeps a trigger in the scene
 * registry from Awake to OnDestroy. ReadFields turns the authored name into the id that Awake
 * registers, so the id has to be set before Awake runs.
 */
#include "world/scene/ComingSoonTrigger.h"

#include <array>
#include <string>
#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "player/world/ITaskObjectLocker.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

namespace {

// A new enumerator needs a row here and a larger array size; without a row its name comes back
// empty and its text does not parse.
constexpr std::array<std::pair<TriggerId, std::string_view>, 7> TriggerIdNames{{
    {TriggerId::None, "None"},
    {TriggerId::ExpeditionEnter, "ExpeditionEnter"},
    {TriggerId::ExpeditionExit, "ExpeditionExit"},
    {TriggerId::ComingSoon, "ComingSoon"},
    {TriggerId::AlienMinesEnter, "AlienMinesEnter"},
    {TriggerId::DoorLockTask, "DoorLockTask"},
    {TriggerId::ScavengeEnter, "ScavengeEnter"},
}};

}  // namespace

std::string_view TriggerIdName(TriggerId id) {
    for (const auto& [value, name] : TriggerIdNames)
        if (value == id) return name;
    return {};
}

// The match is exact, so "comingsoon" fails; on failure the caller's id is left unchanged.
bool TryParseTriggerId(std::string_view name, TriggerId& id) {
    for (const auto& [value, text] : TriggerIdNames)
        if (text == name) {
            id = value;
            return true;
        }
    return false;
}

void ComingSoonTrigger::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_locker", _locker);
    _isInteractable = fields.Bool("_isInteractable", true);
    // Reset first, so an absent or unknown name leaves None and Awake registers nothing.
    _triggerId = TriggerId::None;
    if (!fields.Has("_triggerId")) return;
    const std::string text = fields.String("_triggerId");
    if (!TryParseTriggerId(text, _triggerId)) fields.Fail("_triggerId", "'" + text + "' is no trigger id");
}

ITaskObjectLocker* ComingSoonTrigger::Locker() const {
    Engine::GameObject* holder = _locker.Get();
    return holder != nullptr ? holder->GetComponent<ITaskObjectLocker>() : nullptr;
}

void ComingSoonTrigger::Awake() {
    if (_triggerId == TriggerId::None) return;
    // Kept apart from _triggerId, which SetTriggerId can change later; OnDestroy must exclude the
    // id that was registered.
    _registeredId = _triggerId;
    SceneObjectsRegistry::Include(static_cast<int>(_registeredId), this);
}

void ComingSoonTrigger::OnDestroy() {
    if (_registeredId != TriggerId::None) SceneObjectsRegistry::Exclude<ComingSoonTrigger>(static_cast<int>(_registeredId));
    _registeredId = TriggerId::None;
}

}  // namespace Tundralis::Gameplay
