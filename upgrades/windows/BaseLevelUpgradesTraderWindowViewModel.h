#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterClaimFlights.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/traders/BaseLevelUpgradeItemViewModel.h"
#include "hud/traders/IBaseLevelUpgradesTraderWindowViewModel.h"
#include "items/ItemId.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"

namespace Tundralis {

class BaseLevelUpgradeUnlocksSettings;
class BaseLevelUpgradesModel;
class GlobalStatsManager;
class GlobalStatsSettings;
class ICrafterNPC;
class IModelsHolder;
class IStatViewModel;

namespace Gameplay {
class IGameplayCameraFocus;
}

// What the base-level upgrades trader's window works with: the crafter
// window models, the base-level upgrades (seen and acquire order), the global
// stats and their labels, the upgrade items' camera targets and the camera.
// Without the upgrades model or the stats no row is offered.
struct BaseLevelUpgradesTraderWindowContext : UI::CrafterWindowContext {
    BaseLevelUpgradesModel* upgrades = nullptr;
    GlobalStatsManager* stats = nullptr;
    const GlobalStatsSettings* statsSettings = nullptr;
    const BaseLevelUpgradeUnlocksSettings* unlocks = nullptr;
    Gameplay::IGameplayCameraFocus* camera = nullptr;

    static BaseLevelUpgradesTraderWindowContext Of(IModelsHolder& models);
};

// The base-level upgrades trader's screen window: "IMPROVEMENTS", the NPC's
// portrait, the base level (its long label, counted up by the view) and one
// row per upgrade item the crafter can craft next: the first workshop of each
// item the crafter has not traded yet, owned upgrades by rising level (the
// latest acquired first among equals), unowned ones last in crafter order.
// A row is locked before its story task, after its disappear task or below
// its base level; new ones carry a badge once and are marked seen. A claim
// marks the workshop traded and rebuilds the rows; claimed items fly from the
// claimed row's icon.
class BaseLevelUpgradesTraderWindowViewModel final : public UI::IBaseLevelUpgradesTraderWindowViewModel {
public:
    static constexpr const char* Title = "IMPROVEMENTS";

    BaseLevelUpgradesTraderWindowViewModel(const BaseLevelUpgradesTraderWindowContext& context, const ICrafterNPC& crafter);
    ~BaseLevelUpgradesTraderWindowViewModel() override { Dispose(); }

    const std::string& TitleText() const override { return _title; }
    const std::string& Picture() const override { return _picture; }
    Brask::Reactive::IReactiveProperty<Items>* ItemsViewModels() override { return &_itemsViewModels; }
    void HandleBackButtonClick() override;
    std::shared_ptr<IStatViewModel> StatViewModel() const override { return _statViewModel; }
    void Dispose() override;

    bool CheckIsWorkshopLockedByTask(WorkshopId workshop) const;
    bool CheckIsWorkshopLockedByBaseLevel(WorkshopId workshop) const;
    bool CheckIsWorkshopLocked(WorkshopId workshop) const;

private:
    void UpdateItems();
    void OnClaimButtonClick(WorkshopId workshop);
    void FocusOn(ItemId product) const;
    std::vector<WorkshopId> ListedWorkshops() const;

    BaseLevelUpgradesTraderWindowContext _c;
    UI::BaseLevelUpgradeItemContext _rowContext;
    CrafterId _crafterId;
    std::vector<WorkshopId> _workshops;
    std::string _title = Title;
    std::string _picture;
    std::shared_ptr<IStatViewModel> _statViewModel;
    Brask::Reactive::ReactiveProperty<Items> _itemsViewModels;
    UI::CrafterClaimFlights _flights;
    AliveToken _alive;
    bool _disposed = false;
};

}  // namespace Tundralis
