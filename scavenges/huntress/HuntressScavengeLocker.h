#pragma once

#include <utility>
#include <vector>

#include "crafting/idleloot/ILootDeliverable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis {
class IProgressableWorkshop;
}

namespace Tundralis::Gameplay {

class HuntressNpc;
class NpcInteraction;

// While the huntress is away on a hunt her workshops and interaction points
// are switched off; when she is back each gets the state it had before the
// first lock. Registered id-less as an ILootDeliverableLockable.
class HuntressScavengeLocker : public Engine::Component, public ILootDeliverableLockable {
public:
    ENGINE_CLASS(HuntressScavengeLocker, Component)

    // `_huntress`, `_huntressWorkshopItems`, `_huntressInteractions` (paths).
    void ReadFields(Engine::FieldReader& fields) override;

    ILootDeliverable* RelatedLootDeliverable() const override;
    void OnStartGeneration() override;
    void OnFinishGeneration() override;

    bool HasSavedState() const { return _hasSavedState; }

    // For lockers built in code (tests, tools), before the object wakes.
    void Setup(HuntressNpc* huntress, std::vector<IProgressableWorkshop*> workshops,
               std::vector<NpcInteraction*> interactions);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SaveStates();
    void RestoreStates();

    Engine::Ref<HuntressNpc> _huntress;
    std::vector<Engine::Ref<IProgressableWorkshop>> _huntressWorkshopItems;
    std::vector<Engine::Ref<NpcInteraction>> _huntressInteractions;
    // In the order recorded.
    std::vector<std::pair<Engine::Ref<IProgressableWorkshop>, bool>> _previousWorkshopProductionStates;
    std::vector<std::pair<Engine::Ref<NpcInteraction>, bool>> _previousInteractionStates;
    bool _hasSavedState = false;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
