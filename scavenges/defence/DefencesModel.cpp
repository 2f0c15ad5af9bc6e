/*
 * Collects the scene's defence NPCs, initialises them with the shared services and disposes of
 * them at the end. The save data object works on the same NPC list by reference, so the list has
 * to outlive it. References can go null when a scene unloads, hence the check before each use.
 */
#include "scavenges/defence/DefencesModel.h"

#include "platform/core/GameObject.h"
#include "scavenges/defence/DefenceNpc.h"
#include "scavenges/defence/DefenceNpcView.h"
#include "scavenges/defence/DefencesModelData.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

DefencesModel::DefencesModel(IEntitiesSpawnModel* spawnModel, IVisualEffects* visualEffects,
                             UI::IGatheringFeedbackViews* worldSpaceUI, SettingsModel* settingsModel)
{
    for (DefenceNpc* npc : SceneObjectsRegistry::GetAllGuidOwners<DefenceNpc>()) {
        _defenceNpcs.emplace_back(npc);
        npc->Init(spawnModel, visualEffects, worldSpaceUI, settingsModel);
    }
    // Holds a reference to _defenceNpcs, not a copy. That member is declared before _data and so
    // is destroyed after it.
    _data = std::make_unique<DefencesModelData>(_defenceNpcs);
}

DefencesModel::~DefencesModel() { Dispose(); }

ModelDataBase& DefencesModel::SaveableData() { return *_data; }

void DefencesModel::OnDataLoaded() {
    for (const auto& npc : _defenceNpcs)
        if (npc) npc->ValidateNpcWeapon();
}

void DefencesModel::SetEnabled(bool enabled) {
    for (const auto& npc : _defenceNpcs)
        if (auto* view = npc ? npc->GetNpcComponent<DefenceNpcView>() : nullptr)
            if (Engine::GameObject* body = view->View()) body->SetActive(enabled);
    _enabled = enabled;
}

void DefencesModel::Dispose() {
    for (const auto& npc : _defenceNpcs)
        if (npc) npc->Dispose();
    // An empty list makes a second call do nothing, as when the destructor runs after an explicit
    // Dispose.
    _defenceNpcs.clear();
}

}  // namespace Tundralis::Gameplay
