#pragma once

#include <functional>
#include <map>
#include <memory>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/inventory/IInventoryWindowViewModel.h"
#include "hud/inventory/InventoryDetailsOpener.h"
#include "items/views/ItemListViewModel.h"
#include "items/views/ItemViewSettings.h"

namespace Brask::UICore {
class UIModel;
}
namespace Engine {
class Camera;
}
namespace Tundralis {
class EquipmentVisualOverridesGroupSettings;
class IBattlePassSkinSets;
class IItem;
class IStoreBuyer;
class InventoryModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class CharacterSettings;
class CharacterVisualModel;
}  // namespace Tundralis::Gameplay
namespace Tundralis::Gameplay::Companion {
class ISkinsSource;
}

namespace Tundralis::UI {

// Built at every opening of the pooled window; it starts on the equipment tab.
class InventoryWindowViewModel final : public IInventoryWindowViewModel {
public:
    struct Collaborators {
        Brask::UICore::UIModel* ui = nullptr;
        InventoryModel* inventory = nullptr;  // required
        ItemViewSettings settings;
        std::shared_ptr<IResourcesPanelViewModel> resourcesPanel;
        // Prices and buys skins; may be null.
        IStoreBuyer* store = nullptr;
        // The gathering model's held tools and their levels; null when not held.
        const IItem* mainTool = nullptr;
        int mainToolLevel = 0;
        const IItem* shovel = nullptr;
        int shovelLevel = 0;
        // The character's applied look override (the thermal suit), or null.
        const EquipmentVisualOverridesGroupSettings* overridesGroup = nullptr;
        std::function<bool()> isDogVisible;
        const Gameplay::CharacterSettings* characterSettings = nullptr;
        const Gameplay::CharacterVisualModel* characterVisual = nullptr;
        Gameplay::Companion::ISkinsSource* skins = nullptr;
        // The skins tab lists nothing without the battle passes.
        IBattlePassSkinSets* battlePass = nullptr;
        std::function<bool()> areAllSkinSetsAvailable;
        // The main camera of the active gameplay scene, for the way back to overlay mode.
        std::function<Engine::Camera*()> gameplayCamera;
    };

    explicit InventoryWindowViewModel(Collaborators collaborators);
    ~InventoryWindowViewModel() override;

    std::shared_ptr<IItemListViewModel> ItemListViewModel() const override { return _itemListViewModel; }
    std::shared_ptr<ISkinsViewModel> SkinsViewModel() const override { return _skins; }
    std::shared_ptr<ISnowbikeSkinsViewModel> SnowbikeSkinsViewModel() const override { return _snowbikeSkins; }
    std::shared_ptr<ICharacterViewModel> CharacterViewModel() const override { return _characterViewModel; }
    std::shared_ptr<IDogInventoryViewModel> DogViewModel() const override { return _dogViewModel; }
    std::shared_ptr<IResourcesPanelViewModel> ResourcesPanelViewModel() const override { return _c.resourcesPanel; }
    const std::map<EquipmentSlot, std::shared_ptr<IEquipmentSlotViewModel>>& SlotViewsModels() const override {
        return _slotViewsModels;
    }
    std::shared_ptr<IInventoryToolViewModel> GatheringToolViewModel() const override { return _gatheringTool; }
    std::shared_ptr<IInventoryToolViewModel> ShovelViewModel() const override { return _shovel; }
    std::shared_ptr<IStatViewModel> WPStatViewModel() const override { return _wpStat; }
    std::shared_ptr<IStatViewModel> SLStatViewModel() const override { return _slStat; }
    Brask::Reactive::IReactiveProperty<InventoryTabType>* SelectedTab() override { return &_selectedTab; }
    bool IsDogVisibleInInventory() const override { return _dogViewModel->IsDogVisibleInInventory(); }

    void HandleBackButtonClick() override;
    void HandleEquipmentTabButtonClick() override { SelectTab(InventoryTabType::Equipment); }
    void HandleResourcesTabButtonClick() override { SelectTab(InventoryTabType::Resources); }
    void HandleSkinsTabButtonClick() override { SelectTab(InventoryTabType::Skins); }
    void HandleSnowbikeSkinsTabButtonClick() override { SelectTab(InventoryTabType::SnowbikeSkins); }
    void HandleShow() override;
    void HandleHide() override;
    // The other children are disposed by the window that registered them.
    void Dispose() override;

    // The tap on an equipment or snowbike skin cell: marks it seen, then opens its details.
    void HandleItemClick(IItem& item);

private:
    void SelectTab(InventoryTabType tab);

    Collaborators _c;
    InventoryDetailsOpener _details;
    Brask::Reactive::ReactiveProperty<InventoryTabType> _selectedTab{InventoryTabType::Equipment};
    std::shared_ptr<Tundralis::ItemListViewModel> _itemListViewModel;
    std::shared_ptr<ISkinsViewModel> _skins;
    std::shared_ptr<ISnowbikeSkinsViewModel> _snowbikeSkins;
    std::shared_ptr<ICharacterViewModel> _characterViewModel;
    std::shared_ptr<IDogInventoryViewModel> _dogViewModel;
    std::map<EquipmentSlot, std::shared_ptr<IEquipmentSlotViewModel>> _slotViewsModels;
    std::shared_ptr<IInventoryToolViewModel> _gatheringTool;
    std::shared_ptr<IInventoryToolViewModel> _shovel;
    std::shared_ptr<IStatViewModel> _wpStat;
    std::shared_ptr<IStatViewModel> _slStat;
};

}  // namespace Tundralis::UI
