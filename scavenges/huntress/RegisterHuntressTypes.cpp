#include "scavenges/huntress/RegisterHuntressTypes.h"

#include <memory>

#include "platform/core/TypeRegistry.h"
#include "scavenges/huntress/HuntressAnimationHandler.h"
#include "scavenges/huntress/HuntressNpc.h"
#include "scavenges/huntress/HuntressScavengeEvent.h"
#include "scavenges/huntress/HuntressScavengeModel.h"
#include "scavenges/huntress/HuntressScavengesData.h"
#include "scavenges/huntress/HuntressTruckAnimationHandler.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"

namespace Tundralis {

void RegisterHuntressTypes(Engine::TypeRegistry& types) {
    types.Register<HuntressScavengeEvent, IHuntressScavengeEvent>("Tundralis.HuntressScavengeEvent");
    types.Register<HuntressScavengesData>("Tundralis.HuntressScavengesData");
    types.Register<HuntressScavengeEvent::ProgressableLevelUnlockRequirement, HuntressScavengeEvent::UnlockRequirement>(
        HuntressScavengeEvent::ProgressableLevelUnlockRequirement::TypeName);
    types.Register<Gameplay::HuntressNpc>("Tundralis.Gameplay.HuntressNpc");
    types.Register<Gameplay::HuntressAnimationHandler>("Tundralis.Gameplay.HuntressAnimationHandler");
    types.Register<Gameplay::HuntressTruckAnimationHandler>("Tundralis.Gameplay.HuntressTruckAnimationHandler");
    Gameplay::HuntressAnimationHandler::DeclareEventMethods();
    Gameplay::HuntressTruckAnimationHandler::DeclareEventMethods();
    // Row 72 of every gameplay state.
    RegisterGameplayModelRow("HuntressScavengeModel", [](GameplayRowsState& state) {
        return GameplayModelRow::Made::Of(std::make_unique<HuntressScavengeModel>(state));
    });
}

}  // namespace Tundralis
