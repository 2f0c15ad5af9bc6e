/*
 * Prints a line when the player enters or leaves one of the scene's buildings. Listen records the
 * buildings of the active scene context with their present inside flag, Frame compares that flag
 * with the live one, and Unlisten drops the list.
 */
#include "app/BuildingTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "platform/core/GameObject.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "upgrades/buildings/Building.h"
#include "upgrades/buildings/BuildingModel.h"

namespace Tundralis::Host {

template class StateModelTopic<Gameplay::BuildingModel>;

// The starting flag is the current one, so a player who is already inside gives no line until
// leaving. Without a scenes model or a gameplay context the list stays empty and Frame prints
// nothing.
void BuildingTopic::Listen(Gameplay::BuildingModel&, GameStateBase& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(false) : nullptr;
    if (context == nullptr) return;
    for (const auto& listed : context->Buildings())
        if (auto* building = dynamic_cast<Gameplay::Building*>(listed.Get()))
            _buildings.push_back({Engine::Ref<Gameplay::Building>(building), building->IsCharacterInside()});
}

// Polled through weak references: the buildings leave with their scene.
void BuildingTopic::Frame() {
    StateModelTopic::Frame();
    for (Watched& entry : _buildings) {
        const Gameplay::Building* building = entry.building.Get();
        if (building == nullptr || building->IsCharacterInside() == entry.inside) continue;
        // The two flags are known to differ here, so flipping the stored one brings it up to date.
        entry.inside = !entry.inside;
        const Engine::GameObject* owner = building->GetGameObject();
        Print((owner != nullptr ? owner->GetName() : std::string("?")) + (entry.inside ? " inside" : " outside"));
    }
}

void BuildingTopic::Unlisten() { _buildings.clear(); }

}  // namespace Tundralis::Host
