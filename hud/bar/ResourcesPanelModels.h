#pragma once

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class IFlyingResources;
class InventoryModel;
class RenewableItemsModel;
class TimeModel;
namespace Gameplay::Expeditions {
class IExpeditionActivity;
}
}  // namespace Tundralis

namespace Tundralis::UI {

class IStoryProgressNumbers;
class UIFacadeModel;

// The models a bar and its items read. The inventory and the time model are
// needed; any other may be absent: no flights count as nothing in flight, no
// renewables as no timers and no get-more offer, no story as nothing reached,
// no facade opens nothing, no expeditions as none running.
struct ResourcesPanelModels {
    InventoryModel* inventory = nullptr;
    TimeModel* time = nullptr;
    IFlyingResources* flyingResources = nullptr;
    RenewableItemsModel* renewableItems = nullptr;
    IStoryProgressNumbers* story = nullptr;
    UIFacadeModel* uiFacade = nullptr;
    Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
    Brask::UICore::UIModel* ui = nullptr;
};

}  // namespace Tundralis::UI
