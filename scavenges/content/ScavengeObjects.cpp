/*
 * Keeps references to components and passes a navmesh update on to those that can perform one. The
 * filtering happens on each call of NavmeshUpdaters, not when the references are stored.
 */
#include "scavenges/content/ScavengeObjects.h"

#include "platform/core/FieldReader.h"
#include "player/INavmeshUpdater.h"

namespace Tundralis {

void ScavengeObjects::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.References("_navmeshUpdaters", _navmeshUpdaters);
}

std::vector<Gameplay::INavmeshUpdater*> ScavengeObjects::NavmeshUpdaters() const {
    std::vector<Gameplay::INavmeshUpdater*> updaters;
    updaters.reserve(_navmeshUpdaters.size());
    // A component without the updater interface is skipped, and so is a reference that resolves to
    // null, so the result may be shorter than the stored list.
    for (const auto& component : _navmeshUpdaters)
        if (auto* updater = dynamic_cast<Gameplay::INavmeshUpdater*>(component.Get())) updaters.push_back(updater);
    return updaters;
}

void ScavengeObjects::UpdateNavmesh() {
    for (Gameplay::INavmeshUpdater* updater : NavmeshUpdaters()) updater->UpdateNavmesh();
}

void ScavengeObjects::SetNavmeshUpdaters(std::vector<Engine::Component*> updaters) {
    _navmeshUpdaters.clear();
    for (Engine::Component* updater : updaters) _navmeshUpdaters.emplace_back(updater);
}

}  // namespace Tundralis
