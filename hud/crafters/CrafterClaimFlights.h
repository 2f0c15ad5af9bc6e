#pragma once

#include <memory>
#include <vector>

#include "crafting/WorkshopId.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis {
class CraftModel;
class ICrafterNPC;
class IItemsPanelFlights;
}  // namespace Tundralis

namespace Tundralis::UI {

// A crafter window's claim icons: what is claimed or refunded at one of the
// crafter's workshops flies to the items panel from the last origin set (the
// claimed row's product icon, or the advert button's); before any origin
// nothing flies. The origin is never cleared while the window lives.
class CrafterClaimFlights {
public:
    static constexpr int MaxFlyingIcons = 10;
    // Windows whose rows cannot stop a craft fly the claims only.
    enum class Refunds { Fly, Ignore };

    // Without the craft model nothing is followed; without flights nothing flies.
    CrafterClaimFlights(CraftModel* crafts, IItemsPanelFlights* flights, const ICrafterNPC& crafter,
                        Refunds refunds = Refunds::Fly);
    CrafterClaimFlights(const CrafterClaimFlights&) = delete;
    CrafterClaimFlights& operator=(const CrafterClaimFlights&) = delete;

    void SetOrigin(Engine::RectTransform* origin) { _origin = origin; }
    void Fly(ItemId item, int count);
    bool IsCraftersWorkshop(WorkshopId workshop) const;
    void Dispose();

private:
    IItemsPanelFlights* _flights;
    std::vector<WorkshopId> _workshops;
    Engine::Ref<Engine::RectTransform> _origin;
    Engine::Subscription _craftedItemsClaimed;
    Engine::Subscription _craftStopped;
};

}  // namespace Tundralis::UI
