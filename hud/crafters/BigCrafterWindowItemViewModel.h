#pragma once

#include <memory>

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/IBigCrafterWindowItemViewModel.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"

namespace Tundralis {
class BigCrafterItemCraftSettings;
}

namespace Tundralis::UI {

// One product row of a big crafter: the batch the workshop's recipe yields,
// each required item against the inventory, and the start tap that queues a
// batch in the crafter's slots (or asks for what is missing). The start
// button shows while the workshop has neither a craft record nor a slot.
class BigCrafterWindowItemViewModel final : public IBigCrafterWindowItemViewModel {
public:
    static constexpr const char* GetMorePlacement = "rew_GetRes_Craft_Popup";

    // Needs the context's craft model and inventory; a workshop without a big-crafter recipe offers nothing.
    BigCrafterWindowItemViewModel(const CrafterWindowContext& context, WorkshopId workshop, CrafterId crafter, bool isLocked);
    ~BigCrafterWindowItemViewModel() override { Dispose(); }

    bool IsLocked() const override { return _isLocked; }
    std::shared_ptr<ICraftItemViewModel> ResultingItemViewModel() const override { return _resultingItemViewModel; }
    const Cells& RequiredItemsViewModels() const override { return _requiredItemsViewModels; }
    Brask::Reactive::IReactiveProperty<bool>* IsStartButtonActive() override { return &_isStartButtonActive; }
    void HandleStartButtonClick() override;
    void Dispose() override;

    WorkshopId Workshop() const { return _workshopId; }

private:
    bool IsAlreadyStarted() const;
    void UpdateStartButton();

    CrafterWindowContext _c;
    WorkshopId _workshopId;
    CrafterId _crafterId;
    bool _isLocked;
    bool _disposed = false;
    const BigCrafterItemCraftSettings* _craftSettings = nullptr;
    std::shared_ptr<ICraftItemViewModel> _resultingItemViewModel;
    Cells _requiredItemsViewModels;
    Brask::Reactive::ReactiveProperty<bool> _isStartButtonActive;
    AliveToken _alive;
    Engine::Subscription _slotsUpdated;
    Engine::Subscription _craftedItemsClaimed;
};

}  // namespace Tundralis::UI
