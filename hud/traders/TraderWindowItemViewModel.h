#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"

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
    // Called with the product's icon before the claim itself.
    using CraftClaimed = std::function<void(Engine::RectTransform*)>;

    // Needs the context's craft model and inventory; a workshop without a big-crafter recipe offers nothing.
    TraderWindowItemViewModel(const CrafterWindowContext& context, WorkshopId workshop, CraftClaimed craftClaimed, bool isLocked);
    ~TraderWindowItemViewModel() override { Dispose(); }

    std::shared_ptr<ICraftItemViewModel> ResultingItemViewModel() const override { return _resultingItemViewModel; }
    const Cells& RequiredItemsViewModels() const override { return _requiredItemsViewModels; }
    bool IsLocked() const override { return _isLocked; }
    Property<TraderWindowItemState>* CurrentState() override { return &_currentState; }
    Property<float>* Progress() override { return &_progress; }
    Property<std::string>* TimeLeft() override { return &_timeLeft; }
    void HandleStartButtonClick() override;
    void HandleSkipButtonClick() override;
    void HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon, IResourcesFlightDestination* resourcesFlightDestination) override;
    void Dispose() override;

    WorkshopId Workshop() const { return _workshopId; }
    const BigCrafterItemCraftSettings* Recipe() const { return _craftSettings; }

private:
    TraderWindowItemState StateOfRecord() const;
    void UpdateProgress();
    void OnCraftEvent(WorkshopId workshop, TraderWindowItemState state);

    CrafterWindowContext _c;
    WorkshopId _workshopId;
    const BigCrafterItemCraftSettings* _craftSettings = nullptr;
    CraftClaimed _craftClaimed;
    bool _isLocked;
    bool _disposed = false;
    std::int64_t _shownSeconds = INT64_MIN;
    std::shared_ptr<ICraftItemViewModel> _resultingItemViewModel;
    Cells _requiredItemsViewModels;
    Brask::Reactive::ReactiveProperty<TraderWindowItemState> _currentState{TraderWindowItemState::Idle};
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    AliveToken _alive;
    Engine::Subscription _frameTick;
    Engine::Subscription _craftStarted;
    Engine::Subscription _craftFinished;
    Engine::Subscription _craftedItemsClaimed;
};

}  // namespace Tundralis::UI
