#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/IBigCrafterCraftingSlotViewModel.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"

namespace Tundralis {
class BigCrafterItemCraftSettings;
}

namespace Tundralis::UI {

// One slot of a big crafter's queue: the state the craft model reports for
// it, and while it runs the batch's progress against the recipe's duration
// (for the whole batch) with the time left ("62:05" from a minute on, "59s"
// below). Skip opens the skip-time window; claim takes the batch and frees
// the slot.
class BigCrafterCraftingSlotViewModel final : public IBigCrafterCraftingSlotViewModel {
public:
    // Called with the slot's icon before the claim itself.
    using CraftClaimed = std::function<void(Engine::RectTransform*)>;

    // Needs the context's craft model.
    BigCrafterCraftingSlotViewModel(const CrafterWindowContext& context, WorkshopId workshop, CrafterId crafter, int slotIndex,
                                    CraftClaimed craftClaimed);
    ~BigCrafterCraftingSlotViewModel() override { Dispose(); }

    const std::string& ItemIcon() const override { return _itemIcon; }
    const std::string& ItemBackground() const override { return _itemBackground; }
    int ItemCount() const override { return _itemCount; }
    Brask::Reactive::IReactiveProperty<SlotState>* CurrentState() override { return &_currentState; }
    Brask::Reactive::IReactiveProperty<float>* Progress() override { return &_progress; }
    Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() override { return &_timeLeft; }
    void HandleSkipButtonClick() override;
    void HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon) override;
    void Dispose() override;

    WorkshopId Workshop() const { return _workshopId; }
    int SlotIndex() const { return _slotIndex; }
    // The time left as the slot shows it: minutes and seconds from a minute on, else the rounded-up seconds.
    static std::string TimeLeftText(float secondsLeft);

private:
    void UpdateProgress();

    CrafterWindowContext _c;
    WorkshopId _workshopId;
    CrafterId _crafterId;
    int _slotIndex;
    CraftClaimed _craftClaimed;
    const BigCrafterItemCraftSettings* _craftSettings = nullptr;
    std::string _itemIcon;
    std::string _itemBackground;
    int _itemCount = 0;
    bool _disposed = false;
    // The whole seconds the text was last built for, so it is not rebuilt every frame.
    std::int64_t _shownSeconds = INT64_MIN;
    Brask::Reactive::ReactiveProperty<SlotState> _currentState{SlotState::NotActive};
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    AliveToken _alive;
    Engine::Subscription _frameTick;
    Engine::Subscription _slotStateChanged;
};

}  // namespace Tundralis::UI
