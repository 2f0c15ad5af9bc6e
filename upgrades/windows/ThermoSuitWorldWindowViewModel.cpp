/*
 * Drives the thermo-suit station's window by answering the base class's questions about workshop,
 * product, recipe and duration. Everything derives from one lookup, the first workshop not yet
 * traded, which is repeated on each request instead of being stored. Recording a trade is
 * therefore what moves the window on to the next upgrade. A claim trades the workshop, collects
 * the result, refreshes the window and finally runs the callback that opens the upgraded panel.
 */
#include "upgrades/windows/ThermoSuitWorldWindowViewModel.h"

#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftingItem.h"
#include "crafting/MultiCrafter.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"
#include "upgrades/windows/ThermoSuitUpgradeAvailableViewModel.h"
#include "upgrades/windows/ThermoSuitUpgradeWorldWindow.h"

namespace Tundralis {

ThermoSuitWorldWindowViewModel::ThermoSuitWorldWindowViewModel(UI::CraftWorldWindowCollaborators collaborators,
                                                               MultiCrafter& crafter, Brask::UICore::UIModel* ui,
                                                               ShowUpgradedPanel showUpgradedPanel)
    : CraftWorldWindowViewModelBase([&collaborators] {
          // The base is initialised before the members, so the two fields are cleared inside its
          // own argument. Capturing by reference works because the parameter lives until the
          // constructor ends.
          collaborators.workshop = nullptr;
          collaborators.product = nullptr;
          return std::move(collaborators);
      }()),
      _crafter(&crafter),
      _ui(ui),
      _showUpgradedPanel(std::move(showUpgradedPanel)) {
    // By now the members are set and virtual calls reach this class's overrides; neither holds
    // while the base constructor runs.
    Start();
}

WorkshopId ThermoSuitWorldWindowViewModel::GetWorkshopId() const {
    const MultiCrafter* crafter = _crafter.Get();
    const CraftModel* crafts = Collaborators().crafts;
    if (crafter == nullptr || crafts == nullptr) return WorkshopId::None;
    // The crafter's list order is the upgrade order. With workshops A, B and C and only A traded,
    // the result is B; null entries are skipped.
    for (const IWorkshopInfo* info : crafter->WorkshopsInfo())
        if (info != nullptr && !crafts->CheckWorkshopTraded(crafter->CrafterId(), info->WorkshopId()))
            return info->WorkshopId();
    return WorkshopId::None;
}

const UpgradableItemCraftSettings* ThermoSuitWorldWindowViewModel::CurrentSettings() const {
    const WorkshopId workshop = GetWorkshopId();
    const CraftSettings* recipes = Collaborators().recipes;
    return workshop != WorkshopId::None && recipes != nullptr ? recipes->GetUpgradableItem(workshop) : nullptr;
}

Gameplay::IInteractable* ThermoSuitWorldWindowViewModel::Interactable() const { return _crafter.Get(); }

bool ThermoSuitWorldWindowViewModel::IsThisStation(Gameplay::IInteractable& interactable) const {
    const auto* crafter = dynamic_cast<const MultiCrafter*>(&interactable);
    const MultiCrafter* mine = _crafter.Get();
    // Stations are compared by crafter id, not by address, so another object with the same id
    // counts as this one. Once the crafter is gone nothing matches.
    return crafter != nullptr && mine != nullptr && crafter->CrafterId() == mine->CrafterId();
}

ItemId ThermoSuitWorldWindowViewModel::ProductId() const {
    const UpgradableItemCraftSettings* settings = CurrentSettings();
    return settings != nullptr ? settings->ItemId() : ItemId::Undefined;
}

const ItemCraftSettings* ThermoSuitWorldWindowViewModel::ProductRecipe() const { return CurrentSettings(); }

float ThermoSuitWorldWindowViewModel::TotalDuration(const ICraftingItem& record) const {
    const UpgradableItemCraftSettings* settings = CurrentSettings();
    // A duration of 30 with a record count of 2 gives 60. With no upgrade left the total is 0, so
    // a caller dividing by it must allow for that.
    return settings != nullptr ? settings->Duration() * static_cast<float>(record.Count()) : 0.0f;
}

std::shared_ptr<UI::IToolUpgradeAvailableViewModel> ThermoSuitWorldWindowViewModel::MakeUpgradeOffer() const {
    const UI::CraftWorldWindowCollaborators& c = Collaborators();
    // The inventory is dereferenced without a test here: the row that builds this view model
    // refuses to start without one.
    return std::make_shared<ThermoSuitUpgradeAvailableViewModel>(*c.inventory, c.items, c.recipes, c.itemSource,
                                                                 GetWorkshopId());
}

void ThermoSuitWorldWindowViewModel::StartCraft() {
    // Settings are found only when GetWorkshopId returned a real workshop, which in turn needs the
    // craft model, so that pointer cannot be null inside the branch.
    if (const UpgradableItemCraftSettings* settings = CurrentSettings())
        Collaborators().crafts->StartCraft(GetWorkshopId(), settings, 1, Source, Source, false);
}

void ThermoSuitWorldWindowViewModel::HandleClaimButtonClick() {
    CraftModel* crafts = Collaborators().crafts;
    MultiCrafter* crafter = _crafter.Get();
    // Workshop and settings are fetched before anything is traded. GetWorkshopId skips traded
    // workshops, so asking again after the trade would name the next upgrade, and the claim would
    // go to the wrong one.
    const WorkshopId workshop = GetWorkshopId();
    const UpgradableItemCraftSettings* settings = CurrentSettings();
    if (crafts == nullptr || crafter == nullptr || settings == nullptr) return;
    // Only a finished upgrade is handed over: a second tap, or one before the end, trades nothing.
    const ICraftingItem* record = crafts->GetCraftingItem(workshop);
    if (record == nullptr || !record->IsCrafted()) return;
    crafts->AddTradedWorkshop(crafter->CrafterId(), workshop);
    crafts->ClaimUpgradableCraftItemResult(workshop, *settings, Source);
    // The crafter is told separately, because GetWorkshopId asks the craft model about trades and
    // not the crafter.
    crafter->SetWorkshopTraded(workshop);
    // The last upgrade traded: the window has nothing more to show.
    if (GetWorkshopId() == WorkshopId::None) HideAllElements();
    else UpdateElementsVisibility();
    // This comes last because the panel's view model reads the suit's level from the inventory as
    // it is built; opened before the claim, it would show the old level.
    if (_showUpgradedPanel) _showUpgradedPanel();
}

// Does nothing once the crafter is gone, or when its owner has no window of this type; windows of
// other types on the same owner are left alone.
void ThermoSuitWorldWindowViewModel::HideWindow() {
    MultiCrafter* crafter = _crafter.Get();
    Brask::UICore::UIOwner* owner = crafter != nullptr ? UI::CrafterOwnerOf(*crafter) : nullptr;
    if (_ui != nullptr && owner != nullptr && _ui->WorldObjectHasWindow<ThermoSuitUpgradeWorldWindow>(owner))
        _ui->HideWorldWindow<ThermoSuitUpgradeWorldWindow>(owner);
}

}  // namespace Tundralis
