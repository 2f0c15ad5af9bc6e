#pragma once

#include <functional>
#include <memory>
#include <string>

#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "hud/traders/TraderRowCraft.h"

namespace Tundralis {
class BigCrafterItemCraftSettings;
}

namespace Tundralis::UI {

// One trade of a trader: the product batch, the required items against the
// inventory, and the big-crafter craft of the workshop (start, skip, claim).
// A locked row shows its cells only: it follows no craft and starts none.
class TraderWindowItemViewModel final : public ITraderWindowItemViewModel {
public:
    static constexpr const char* GetMorePlacement = "rew_GetRes_Craft_Popup";
    // Called with the product's icon before the claim itself, so the claimed items can fly from it.
    using ClaimStarting = std::function<void(Engine::RectTransform*)>;
    // Called only once the claim took the record: a refused claim must not count as traded.
    using CraftClaimed = std::function<void(Engine::RectTransform*)>;

    // Needs the context's craft model and inventory; a workshop without a big-crafter recipe offers nothing.
    TraderWindowItemViewModel(const CrafterWindowContext& context, WorkshopId workshop, ClaimStarting claimStarting,
                              CraftClaimed craftClaimed, bool isLocked);
    ~TraderWindowItemViewModel() override { Dispose(); }

    std::shared_ptr<ICraftItemViewModel> ResultingItemViewModel() const override { return _resultingItemViewModel; }
    const Cells& RequiredItemsViewModels() const override { return _requiredItemsViewModels; }
    bool IsLocked() const override { return _isLocked; }
    Property<TraderWindowItemState>* CurrentState() override { return &_craft.State(); }
    Property<float>* Progress() override { return &_craft.Progress(); }
    Property<std::string>* TimeLeft() override { return &_craft.TimeLeft(); }
    void HandleStartButtonClick() override;
    void HandleSkipButtonClick() override;
    void HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon, IResourcesFlightDestination* resourcesFlightDestination) override;
    void Dispose() override;

    WorkshopId Workshop() const { return _workshopId; }
    const BigCrafterItemCraftSettings* Recipe() const { return _craftSettings; }

private:
    CrafterWindowContext _c;
    WorkshopId _workshopId;
    const BigCrafterItemCraftSettings* _craftSettings = nullptr;
    ClaimStarting _claimStarting;
    CraftClaimed _craftClaimed;
    bool _isLocked;
    bool _disposed = false;
    std::shared_ptr<ICraftItemViewModel> _resultingItemViewModel;
    Cells _requiredItemsViewModels;
    TraderRowCraft _craft;
};

}  // namespace Tundralis::UI
