#pragma once

#include <string>

#include "crafting/SlotState.h"
#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis::UI {

// One slot of a big crafter's queue: the product's icon, background and batch
// size, the slot's state, the running batch's progress and time left, and the
// skip and claim taps.
class IBigCrafterCraftingSlotViewModel : public Brask::IDisposable {
public:
    virtual const std::string& ItemIcon() const = 0;
    virtual const std::string& ItemBackground() const = 0;
    virtual int ItemCount() const = 0;
    virtual Brask::Reactive::IReactiveProperty<SlotState>* CurrentState() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>* Progress() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() = 0;
    virtual void HandleSkipButtonClick() = 0;
    // The slot's item icon (null: none given), where the claimed items fly from.
    virtual void HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon) = 0;
};

}  // namespace Tundralis::UI
