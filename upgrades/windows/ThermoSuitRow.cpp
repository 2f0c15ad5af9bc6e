/*
 * Claims the world-window row for custom-handled crafters and opens the thermo-suit station's
 * window from it. The matcher accepts a MultiCrafter of any custom-handled type, then the start
 * function narrows that to the thermo-suit type, so another custom-handled crafter is taken by
 * this row and answered with Nothing. For the station, one view model is built from the models
 * holder and handed to the window shown over the crafter's UI owner. That view model also receives
 * a callback made here, which it runs after a claim to open the upgraded panel.
 */
#include "upgrades/windows/ThermoSuitRow.h"

#include <memory>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/MultiCrafter.h"
#include "hud/HolderModels.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/windows/UpgradedPanel.h"
#include "hud/windows/WorkshopRows.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/inventory/InventoryModel.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/models/IModelsHolder.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/windows/ThermoSuitUpgradeWorldWindow.h"
#include "upgrades/windows/ThermoSuitUpgradedPanelViewModel.h"
#include "upgrades/windows/ThermoSuitWorldWindowViewModel.h"

namespace Tundralis {

namespace {

using Gameplay::IInteractable;
using UI::FindHolderModel;

bool IsThermoSuit(CrafterType type) { return type == CrafterType::Thermosuit; }

// Null both for an interactable that is no MultiCrafter and for one of another crafter type, so
// callers need a single test.
MultiCrafter* StationOf(IInteractable& interactable) {
    auto* crafter = dynamic_cast<MultiCrafter*>(&interactable);
    return crafter != nullptr && IsThermoSuit(crafter->CrafterType()) ? crafter : nullptr;
}

// After a claim: the upgraded panel below the windows, over the scene's thermo-suit crafter.
ThermoSuitWorldWindowViewModel::ShowUpgradedPanel UpgradedPanelOpener(IModelsHolder& models, Brask::UICore::UIModel* ui) {
    TimeModel* time = FindHolderModel<TimeModel>(models);
    const IGameplayClock* clock = FindHolderModel<IGameplayClock>(models);
    InventoryModel* inventory = FindHolderModel<InventoryModel>(models);
    CraftModel* crafts = FindHolderModel<CraftModel>(models);
    // The lambda keeps the raw model pointers found while the window is being built and runs only
    // later, on a claim, so those models must outlive the view model that stores it.
    return [ui, time, clock, inventory, crafts] {
        // Without the panel's template nothing is shown, and nothing covers the station.
        UI::UpgradedPanel* panel = ui != nullptr ? ui->ShowUnderlyingPanel<UI::UpgradedPanel>() : nullptr;
        if (panel == nullptr || inventory == nullptr) return;
        // The station is looked up on each call instead of being captured, so the callback holds
        // no crafter pointer between claims. A null result is passed on.
        MultiCrafter* station = crafts != nullptr ? crafts->GetMultiCrafter(CrafterId::Thermosuit) : nullptr;
        panel->Init(std::make_shared<ThermoSuitUpgradedPanelViewModel>(ui, time, clock, *inventory, station));
    };
}

// The custom-handled crafters: the thermo-suit station shows its window on every entry.
UI::WorldWindowStart HandleCustomCrafterInteraction(IInteractable& interactable, IModelsHolder& models) {
    MultiCrafter* station = StationOf(interactable);
    Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = station != nullptr ? UI::CrafterOwnerOf(*station) : nullptr;
    UI::CraftWorldWindowCollaborators c = UI::CraftWorldWindowCollaboratorsOf(models, nullptr, nullptr);
    // A null station leaves the owner null, so this test also guards the dereference of the
    // station below. The inventory test matters too: the offer is later built from it by
    // reference.
    if (ui == nullptr || owner == nullptr || c.crafts == nullptr || c.inventory == nullptr)
        return UI::WorldWindowStart::Nothing;
    // Built at once: it follows the station from the moment the player walks in.
    auto viewModel = std::make_shared<ThermoSuitWorldWindowViewModel>(std::move(c), *station, ui,
                                                                      UpgradedPanelOpener(models, ui));
    // The callback holds its own share of the view model, so the view model stays alive after this
    // function returns, until the window has been initialised with it.
    ui->ShowWorldWindow<ThermoSuitUpgradeWorldWindow>(owner,
                                                      [viewModel](ThermoSuitUpgradeWorldWindow* window) { window->Init(viewModel); });
    return UI::WorldWindowStart::Shown;
}

}  // namespace

void RegisterThermoSuitRow() {
    UI::WorldWindowRowFiller filler;
    // Every custom-handled crafter is this row's; only the thermo-suit station has a window here.
    filler.matches = [](IInteractable& i) {
        auto* crafter = dynamic_cast<MultiCrafter*>(&i);
        return crafter != nullptr && UI::WorldWindowsModel::IsCustomHandledCrafter(crafter->CrafterType());
    };
    // Neither the matcher nor the start function asks whether upgrades are left, so a station with
    // every workshop traded still gets its window; what to show then is left to the view model.
    filler.start = HandleCustomCrafterInteraction;
    UI::RegisterWorldWindowRow(9, std::move(filler));
}

}  // namespace Tundralis
