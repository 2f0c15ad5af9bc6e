#pragma once

#include <string>
#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterClaimFlights.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/IBigCrafterWindowViewModel.h"
#include "items/ItemId.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis {
class ICrafterNPC;
}

namespace Tundralis::UI {

// A big crafter's screen: "<NPC name>'S CRAFT" over its portrait, a row per
// product the story has not yet removed (locked before its unlock task),
// fixed while the window is open, and the crafter's queued slots, rebuilt on
// every change of the queue. What is claimed at the crafter's workshops flies
// from the last claimed slot's icon; nothing flies before a claim here.
class BigCrafterWindowViewModel final : public IBigCrafterWindowViewModel {
public:
    static constexpr const char* TitleSuffix = "'S CRAFT";

    // Without the craft model or the inventory the window lists nothing.
    BigCrafterWindowViewModel(const CrafterWindowContext& context, const ICrafterNPC& crafter);
    ~BigCrafterWindowViewModel() override { Dispose(); }

    const std::string& TitleText() const override { return _titleText; }
    const std::string& Picture() const override { return _picture; }
    const Items& ItemsViewModels() const override { return _items; }
    Brask::Reactive::IReactiveProperty<Slots>* SlotsViewModels() override { return &_slots; }
    void HandleBackButtonClick() override;
    void Dispose() override;

private:
    void BuildItems();
    void BuildSlots();
    void DisposeSlots();

    CrafterWindowContext _c;
    Tundralis::CrafterId _crafterId;
    std::vector<WorkshopId> _workshops;
    std::string _titleText;
    std::string _picture;
    Items _items;
    Brask::Reactive::ReactiveProperty<Slots> _slots;
    bool _disposed = false;
    AliveToken _alive;
    Engine::Subscription _slotsUpdated;
    CrafterClaimFlights _flights;
};

}  // namespace Tundralis::UI
