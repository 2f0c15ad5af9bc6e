#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/ScavengeType.h"
#include "hud/bar/ResourcesPanelModels.h"
#include "platform/core/Event.h"
#include "scavenges/ScavengeStoryProgress.h"
#include "scavenges/ui/IScavengeEntranceWindowViewModel.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis::UI {
class IStoryProgressNumbers;
class ResourcesPanelViewModel;
class UIFacadeModel;
}  // namespace Tundralis::UI

namespace Tundralis {

class IModelsHolder;
class InventoryModel;
class ItemBackgroundSettings;
class ItemsSettings;
class ScavengesModel;
struct ScavengeLevelSettings;
struct ScavengeSettings;

// The entrance window's view model over the level the story offers now. The
// start copies the hub's current story task into the scavenge; without the
// fuel the inactive start offers it through the get-more-items window. The
// fuel flag follows the inventory while the window is open.
class ScavengeEntranceWindowViewModel final : public IScavengeEntranceWindowViewModel {
public:
    static constexpr const char* FuelAdPlacement = "rew_GetRes_Scavenge_Popup";

    // What the view model reads; any may be absent (no scavenges model: no
    // level, no inventory: never enough fuel, no facade: no offer).
    struct Collaborators {
        ScavengesModel* scavenges = nullptr;
        ScavengeStoryProgress story;
        // The current story task's settings at the moment of the start.
        std::function<const Gameplay::Tasks::TaskSettings*()> currentTask;
        InventoryModel* inventory = nullptr;
        const ItemsSettings* items = nullptr;
        const ItemBackgroundSettings* backgrounds = nullptr;
        Brask::UICore::UIModel* ui = nullptr;
        UI::UIFacadeModel* facade = nullptr;
        // The currency bar is made when its inventory and time model are set.
        UI::ResourcesPanelModels bar;
        std::shared_ptr<UI::IStoryProgressNumbers> barStory;

        // The level that applies now; null without the scavenges model or levels.
        const ScavengeLevelSettings* Level(ScavengeType type) const;
        // The state's models: the scavenges, session, inventory, settings, UI
        // and facade models, and what the bar reads.
        static Collaborators From(IModelsHolder& models);
    };

    ScavengeEntranceWindowViewModel(ScavengeType type, Collaborators collaborators);
    ScavengeEntranceWindowViewModel(ScavengeType type, IModelsHolder& models);
    ~ScavengeEntranceWindowViewModel() override;

    const std::string& TitleText() const override { return _titleText; }
    const std::string& LevelUpText() const override { return _levelUpText; }
    bool IsLevelUpShown() const override { return _isLevelUpShown; }
    const std::string& Icon() const override { return _icon; }
    int Cost() const override { return _cost; }
    const std::string& FuelIcon() const override { return _fuelIcon; }
    const std::vector<ScavengeEntranceReward>& ItemIconBackgroundPairs() const override {
        return _itemIconBackgroundPairs;
    }
    Brask::Reactive::IReactiveProperty<bool>& HasEnoughFuel() override { return _hasEnoughFuel; }
    std::shared_ptr<UI::IResourcesPanelViewModel> ResourcesPanelViewModel() const override;

    void HandleStartButtonClick() override;
    void HandleStartInactiveButtonClick() override;
    void HandleCloseButtonClick() override;
    // Stops following the inventory and disposes the bar; a second call does nothing.
    void Dispose() override;

    const ScavengeLevelSettings* Level() const { return _scavengeLevel; }

private:
    void UpdateHasEnoughFuel();

    Collaborators _c;
    const ScavengeSettings* _scavenge = nullptr;
    const ScavengeLevelSettings* _scavengeLevel = nullptr;
    std::string _titleText;
    std::string _icon;
    int _cost = 0;
    std::string _levelUpText;
    bool _isLevelUpShown = false;
    std::string _fuelIcon;
    std::vector<ScavengeEntranceReward> _itemIconBackgroundPairs;
    Brask::Reactive::ReactiveProperty<bool> _hasEnoughFuel{false};
    std::shared_ptr<UI::ResourcesPanelViewModel> _resourcesPanelViewModel;
    Engine::Subscription _itemChanged;
    bool _disposed = false;
};

}  // namespace Tundralis
