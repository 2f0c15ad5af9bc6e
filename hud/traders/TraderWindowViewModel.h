#pragma once

#include <string>
#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterClaimFlights.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/traders/ITraderWindowViewModel.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis {
class ICrafterNPC;
}

namespace Tundralis::UI {

// A trader's screen: its one-time trades in the crafter's order, from the
// first one not yet traded (the only unlocked row) to the last. A claim
// records the trade as traded and rebuilds the list; the claimed items fly
// from the claimed row's product icon to the items panel.
class TraderWindowViewModel final : public ITraderWindowViewModel {
public:
    static constexpr const char* TitleSuffix = "'S TRADE";

    TraderWindowViewModel(const CrafterWindowContext& context, const ICrafterNPC& crafter);
    ~TraderWindowViewModel() override { Dispose(); }

    const std::string& TitleText() const override { return _titleText; }
    const std::string& Picture() const override { return _picture; }
    Brask::Reactive::IReactiveProperty<Items>* ItemsViewModels() override { return &_itemsViewModels; }
    void HandleBackButtonClick() override;
    void Dispose() override;

    // The first workshop not yet traded; None when every one is.
    WorkshopId GetCurrentWorkshopId() const;
    // Its place in the crafter's list; 0 when absent.
    int GetWorkshopIndex(WorkshopId workshop) const;
    void OnClaimButtonClick(Engine::RectTransform* craftedItemIcon);

private:
    void UpdateItems();
    void DisposeItems();

    CrafterWindowContext _c;
    Tundralis::CrafterId _crafterId;
    std::vector<WorkshopId> _workshops;
    std::string _titleText;
    std::string _picture;
    Brask::Reactive::ReactiveProperty<Items> _itemsViewModels;
    bool _disposed = false;
    CrafterClaimFlights _flights;
};

}  // namespace Tundralis::UI
