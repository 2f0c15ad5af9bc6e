/*
 * Builds the child view models behind the inventory window and answers its events. The constructor
 * creates all of them up front from the collaborators, and the window fetches them through
 * getters. Tab clicks end in SelectTab, which changes the reactive tab value and refreshes the
 * item list where needed. Clicks on items, slots and tools all lead to the shared details opener.
 */
#include "hud/inventory/InventoryWindowViewModel.h"

#include <set>
#include <utility>

#include "hud/bar/ResourcesPanelViewModel.h"
#include "hud/inventory/InventoryWindow.h"
#include "items/inventory/IEquipment.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/views/CombatStatViewModel.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

// `_c` is declared before `_details` and so is initialised first; swapping them would build the
// opener from unset collaborators. The inventory is dereferenced here already, which is why it
// must not be null. Use `_c` from here on, as the parameter has been moved from.
InventoryWindowViewModel::InventoryWindowViewModel(Collaborators collaborators)
    : _c(std::move(collaborators)), _details(_c.ui, *_c.inventory, _c.settings, _c.store) {
    InventoryModel& inventory = *_c.inventory;
    const std::set<EquipmentType> excluded{EquipmentType::Outfit, EquipmentType::Backpack, EquipmentType::ToolSkin,
                                           EquipmentType::SnowBikeSkin};
    // The list starts with the current tab because SelectTab returns early for it and would never
    // fill the first page. The callback captures `this`, so the list must not report clicks after
    // this object is gone.
    _itemListViewModel = std::make_shared<Tundralis::ItemListViewModel>(
        inventory, _c.settings, _selectedTab.Value(), [this](IItem& item) { HandleItemClick(item); }, excluded);
    SkinsContext skins;
    skins.ui = _c.ui;
    skins.inventory = &inventory;
    skins.settings = _c.settings;
    skins.store = _c.store;
    skins.battlePass = _c.battlePass;
    skins.areAllSkinSetsAvailable = _c.areAllSkinSetsAvailable;
    _skins = std::make_shared<Tundralis::UI::SkinsViewModel>(skins);
    _snowbikeSkins = std::make_shared<Tundralis::SnowbikeSkinsViewModel>(_c.settings, inventory,
                                                                         [this](IItem& item) { HandleItemClick(item); });
    _characterViewModel = std::make_shared<Tundralis::UI::CharacterViewModel>(_c.characterSettings, inventory, _c.characterVisual);
    _dogViewModel = std::make_shared<DogInventoryViewModel>(_c.isDogVisible, _c.skins);
    _wpStat = std::make_shared<CombatStatViewModel>(CombatStat::WeaponPower, inventory, _c.settings,
                                                    StatNameLength::Short, true);
    _slStat = std::make_shared<CombatStatViewModel>(CombatStat::SniperLevel, inventory, _c.settings,
                                                    StatNameLength::Short, true);
    // The background dictionary decides which slots get a model. Without backgrounds the map stays
    // empty, and the window then leaves its slot views uninitialised.
    if (_c.settings.backgrounds != nullptr)
        for (const auto& [slot, icon] : _c.settings.backgrounds->InventorySlotIconsDict())
            _slotViewsModels[slot] = std::make_shared<EquipmentSlotViewModel>(
                slot, inventory, _c.settings, _c.overridesGroup, [this](IEquipment& piece) { _details.Open(piece); });
    // Slots and tools open the details directly, without the seen mark that HandleItemClick sets.
    auto openSkin = [this](IEquipment& skin) { _details.Open(skin); };
    _gatheringTool = std::make_shared<InventoryToolViewModel>(GatheringToolType::Main, _c.mainTool, _c.mainToolLevel,
                                                              inventory, _c.settings, openSkin);
    _shovel = std::make_shared<InventoryToolViewModel>(GatheringToolType::Shovel, _c.shovel, _c.shovelLevel, inventory,
                                                       _c.settings, openSkin);
}

InventoryWindowViewModel::~InventoryWindowViewModel() = default;

void InventoryWindowViewModel::Dispose() { _characterViewModel->Dispose(); }

void InventoryWindowViewModel::SelectTab(InventoryTabType tab) {
    // Tapping the open tab again neither notifies subscribers nor rebuilds the list.
    if (_selectedTab.Value() == tab) return;
    // Going from Equipment to Skins changes only this value; going back to Equipment also calls
    // UpdateTab, even though the list last held that same tab.
    _selectedTab.SetValue(tab);
    // The skins tabs build their contents once.
    if (tab == InventoryTabType::Equipment || tab == InventoryTabType::Resources) _itemListViewModel->UpdateTab(tab);
}

void InventoryWindowViewModel::HandleBackButtonClick() {
    if (_c.ui != nullptr) _c.ui->HideWindow<InventoryWindow>(Brask::UICore::HideInHierarchyStrategy::Default);
    // Marks the whole inventory as seen on leaving by the back button, with or without a UI model.
    // HandleHide doesn't do this.
    _c.inventory->SetSeenAll();
}

void InventoryWindowViewModel::HandleShow() {
    if (_c.ui != nullptr) _c.ui->SwitchToCameraMode();
}

void InventoryWindowViewModel::HandleHide() {
    // An empty `std::function` throws when called, so it is tested first and null is passed as the
    // camera instead.
    if (_c.ui != nullptr) _c.ui->SwitchToOverlayMode(_c.gameplayCamera ? _c.gameplayCamera() : nullptr);
}

void InventoryWindowViewModel::HandleItemClick(IItem& item) {
    _c.inventory->SetSeen(item);
    _details.Open(item);
}

}  // namespace Tundralis::UI
