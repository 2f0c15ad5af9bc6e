#pragma once

#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/ICrafterGoWindowItemsCompactViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class ICrafterNPC;
}

namespace Tundralis::UI {

// The strip of a crafter's items in work: rebuilt whole at creation and when
// a craft starts or is claimed at one of the crafter's workshops.
class CrafterGoWindowItemsCompactViewModel final : public ICrafterGoWindowItemsCompactViewModel {
public:
    CrafterGoWindowItemsCompactViewModel(const CrafterWindowContext& context, const ICrafterNPC& crafter);
    ~CrafterGoWindowItemsCompactViewModel() override { Dispose(); }

    Brask::Reactive::IReactiveProperty<Items>* ItemsViewModels() override { return &_items; }
    void Dispose() override;

private:
    void Rebuild();
    void OnCraftEvent(WorkshopId workshop);
    void DisposeItems();

    CrafterWindowContext _c;
    CrafterId _crafterId;
    std::vector<WorkshopId> _workshops;
    bool _disposed = false;
    Brask::Reactive::ReactiveProperty<Items> _items;
    Engine::Subscription _craftStarted;
    Engine::Subscription _craftedItemsClaimed;
};

}  // namespace Tundralis::UI
