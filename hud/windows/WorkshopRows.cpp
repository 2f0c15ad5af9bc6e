/*
 * Decides which world window opens when the player interacts with a workshop, by filling three
 * rows with match, start and, for the benches, hide functions. A start function looks its models
 * up in the holder on each call, checks them, builds a view model and shows the window over the
 * workshop's owner. The shovel and axe benches share one template and answer Wait when they cannot
 * open; other workshops answer Nothing. The tool windows also receive a callback that opens the
 * upgraded panel after a claim.
 */
#include "hud/windows/WorkshopRows.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "crafting/CraftingLimits.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/PhysicalWorkshop.h"
#include "crafting/Workshop.h"
#include "crafting/WorkshopId.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/HolderModels.h"
#include "hud/IItemsForAd.h"
#include "hud/windows/CraftWorldWindow.h"
#include "hud/windows/CraftWorldWindowViewModel.h"
#include "hud/windows/GatheringToolUpgradeWorldWindow.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/windows/ShovelUpgradeWorldWindow.h"
#include "hud/windows/ToolUpgradedPanelViewModel.h"
#include "hud/windows/ToolUpgradeWorldWindowViewModel.h"
#include "hud/windows/UpgradedPanel.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/device/HapticModel.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

namespace {

using Gameplay::CharacterGatheringModel;
using Gameplay::IInteractable;

// Gives null both for an interactable that is no workshop and for a workshop with another id, so
// callers need a single null check.
Workshop* BenchOf(IInteractable& interactable, WorkshopId id) {
    auto* workshop = dynamic_cast<Workshop*>(&interactable);
    return workshop != nullptr && workshop->WorkshopId() == id ? workshop : nullptr;
}

Brask::UICore::UIOwner* OwnerOf(Workshop& workshop) { return CraftWorldWindowViewModelBase::OwnerOf(&workshop); }

// After a claim: the upgraded panel below the windows with its view model over the holder's models.
ToolUpgradeWorldWindowViewModel::ShowUpgradedPanel UpgradedPanelOpener(IModelsHolder& models, Brask::UICore::UIModel* ui) {
    // Looked up now and copied into the returned function, which runs later, at the claim. The
    // models it points to must therefore still exist then.
    ToolUpgradedPanelViewModel::Collaborators c;
    c.ui = ui;
    if (const SettingsModel* settings = FindHolderModel<SettingsModel>(models)) {
        c.items = settings->Local().Items<ItemsSettings>();
        c.tools = settings->Local().GatheringTools<Gameplay::GatheringToolsSettings>();
    }
    c.time = FindHolderModel<TimeModel>(models);
    c.clock = FindHolderModel<IGameplayClock>(models);
    c.gathering = FindHolderModel<CharacterGatheringModel>(models);
    return [c](GatheringToolType type) {
        // Without the panel's template nothing is shown, and nothing covers the bench.
        UpgradedPanel* panel = c.ui != nullptr ? c.ui->ShowUnderlyingPanel<UpgradedPanel>() : nullptr;
        if (panel != nullptr) panel->Init(std::make_shared<ToolUpgradedPanelViewModel>(c, type));
    };
}

// The next tool of the kind, when there is one and this scene's cap allows it.
bool NextToolWithinCap(IModelsHolder& models, const IItemIdProvider& next, bool shovel) {
    // Ends the check before any settings are needed when the kind has no further tool.
    if (next.Id() == ItemId::Undefined) return false;
    const SettingsModel* settings = FindHolderModel<SettingsModel>(models);
    const ScenesModel* scenes = FindHolderModel<ScenesModel>(models);
    if (settings == nullptr || scenes == nullptr) return false;
    const auto* items = settings->Local().Items<ItemsSettings>();
    const auto* caps = settings->Local().GatheringTools<Gameplay::GatheringToolsSettings>();
    // Both an unknown id and an item that is not a gathering tool end up as null here, since
    // dynamic_cast passes a null pointer through.
    const auto* tool = items != nullptr ? dynamic_cast<const GatheringToolItemSettings*>(items->Get(next.Id(), true)) : nullptr;
    if (tool == nullptr || caps == nullptr) return false;
    const Scene scene = scenes->CurrentScene();
    // The cap is inclusive: with a cap of 3 a next tool of level 3 is offered and one of level 4
    // is not.
    return tool->Level() <= (shovel ? caps->GetShovelCap(scene) : caps->GetMainToolCap(scene));
}

// The tool-upgrade window of a tool workbench: the next tool of the kind within this scene's cap, and
// no tool window of either kind shown there yet; otherwise the bench waits.
template <typename Window>
WorldWindowStart StartInteractionWithToolWorkbench(IInteractable& i, IModelsHolder& models, WorkshopId bench, bool shovel) {
    Workshop* workshop = BenchOf(i, bench);
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
    CharacterGatheringModel* gathering = FindHolderModel<CharacterGatheringModel>(models);
    // A workshop that is not this bench leaves the owner null, so the check below covers that case
    // too.
    Brask::UICore::UIOwner* owner = workshop != nullptr ? OwnerOf(*workshop) : nullptr;
    if (ui == nullptr || owner == nullptr || gathering == nullptr) return WorldWindowStart::Wait;
    // Must stay a reference into the gathering model: its address goes into the collaborators as
    // the product and is kept by the view model, so a local copy would dangle after the return.
    const IItemIdProvider& next = shovel ? gathering->NextShovel : gathering->NextGatheringTool;
    // Either kind of tool window on the bench counts as shown.
    if (!NextToolWithinCap(models, next, shovel) || ui->WorldObjectHasWindow<ToolUpgradeWorldWindow>(owner))
        return WorldWindowStart::Wait;
    CraftWorldWindowCollaborators c = CraftWorldWindowCollaboratorsOf(models, workshop, &next);
    // These two are required before a view model may be built; without either the bench goes on
    // waiting.
    if (c.crafts == nullptr || c.inventory == nullptr) return WorldWindowStart::Wait;
    // Built at once: it follows the bench from the moment the player walks in.
    auto viewModel = std::make_shared<ToolUpgradeWorldWindowViewModel>(std::move(c), ui, UpgradedPanelOpener(models, ui));
    // The callback holds the view model by shared pointer, so it stays alive until the window is
    // initialised, whenever the callback runs.
    ui->ShowWorldWindow<Window>(owner, [viewModel](Window* window) { window->Init(viewModel); });
    return WorldWindowStart::Shown;
}

WorldWindowStart StartInteractionWithShovelWorkbench(IInteractable& i, IModelsHolder& models) {
    // The window type, the bench id and the flag belong together: true selects the next shovel and
    // the shovel cap, false the main tool and its cap. A mismatch would compile and offer the
    // wrong tool.
    return StartInteractionWithToolWorkbench<ShovelUpgradeWorldWindow>(i, models, WorkshopId::Workbench_Shovel, true);
}

WorldWindowStart StartInteractionWithAxeWorkbench(IInteractable& i, IModelsHolder& models) {
    return StartInteractionWithToolWorkbench<GatheringToolUpgradeWorldWindow>(i, models, WorkshopId::Workbench_Axe, false);
}

// Once the tool reaches the scene's cap: either kind of tool window on the bench goes.
void HideToolWorkbenchWindow(IInteractable& i, IModelsHolder& models, WorkshopId bench) {
    Workshop* workshop = BenchOf(i, bench);
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = workshop != nullptr ? OwnerOf(*workshop) : nullptr;
    // Asks first, so a bench without a tool window is left alone.
    if (ui != nullptr && owner != nullptr && ui->WorldObjectHasWindow<ToolUpgradeWorldWindow>(owner))
        ui->HideWorldWindow<ToolUpgradeWorldWindow>(owner);
}

WorldWindowRowFiller BenchRow(WorkshopId bench, WorldWindowRow::Start start) {
    WorldWindowRowFiller filler;
    // The bench id is captured by value because the row's functions outlive this call.
    filler.matches = [bench](IInteractable& i) { return BenchOf(i, bench) != nullptr; };
    filler.start = std::move(start);
    filler.hide = [bench](IInteractable& i, IModelsHolder& models) { HideToolWorkbenchWindow(i, models, bench); };
    return filler;
}

// Keeps the benches out of the plain workshop row. A new bench id has to be added here as well as
// given its own row, or the craft row would match it too.
bool IsBench(WorkshopId id) { return id == WorkshopId::Workbench_Axe || id == WorkshopId::Workbench_Shovel; }

Workshop* PlainWorkshopOf(IInteractable& interactable) {
    auto* workshop = dynamic_cast<Workshop*>(&interactable);
    return workshop != nullptr && !IsBench(workshop->WorkshopId()) ? workshop : nullptr;
}

// The scene's crafting limit of the product from the remote configuration; 0 without one.
int CraftLimitOf(IModelsHolder& models, ItemId product) {
    const SettingsModel* settings = FindHolderModel<SettingsModel>(models);
    const ScenesModel* scenes = FindHolderModel<ScenesModel>(models);
    // Short-circuiting matters here: HasRemote is asked only once settings is known to exist, and
    // Remote() only after HasRemote has agreed.
    if (settings == nullptr || scenes == nullptr || !settings->HasRemote()) return 0;
    const CraftingLimitsSettings* limits = settings->Remote().CraftingLimits();
    // Chosen by the current scene first and then by product, so one product can have different
    // limits in different scenes.
    return limits != nullptr ? CraftingLimits::Of(*limits).GetForScene(scenes->CurrentScene()).GetLimit(product) : 0;
}

// The craft window of a plain workshop, unless one shows there or the workshop's id has no recipe.
WorldWindowStart StartInteractionWithWorkshop(IInteractable& i, IModelsHolder& models) {
    Workshop* workshop = PlainWorkshopOf(i);
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = workshop != nullptr ? OwnerOf(*workshop) : nullptr;
    const SettingsModel* settings = FindHolderModel<SettingsModel>(models);
    // Each lookup passes a missing model on as null, so one check below covers settings, recipes,
    // workshop and owner.
    const CraftSettings* recipes = settings != nullptr ? settings->Local().Craft<CraftSettings>() : nullptr;
    // A workshop whose id has no recipe opens nothing.
    const ItemCraftSettings* recipe = recipes != nullptr && workshop != nullptr ? recipes->Get(workshop->WorkshopId()) : nullptr;
    // The last test keeps a second interaction from opening another craft window on the same
    // owner.
    if (ui == nullptr || owner == nullptr || recipe == nullptr || ui->WorldObjectHasWindow<CraftWorldWindow>(owner))
        return WorldWindowStart::Nothing;
    // No product provider is passed: the recipe's item id goes to the view model directly, unlike
    // a tool bench, whose next tool is read from the gathering model.
    CraftWorldWindowCollaborators c = CraftWorldWindowCollaboratorsOf(models, workshop, nullptr);
    if (c.crafts == nullptr || c.inventory == nullptr) return WorldWindowStart::Nothing;
    // Has to be set before c is moved into the view model.
    c.craftLimit = CraftLimitOf(models, recipe->ItemId());
    auto viewModel = std::make_shared<CraftWorldWindowViewModel>(std::move(c), recipe->ItemId(), ui);
    ui->ShowWorldWindow<CraftWorldWindow>(owner, [viewModel](CraftWorldWindow* window) { window->Init(viewModel); });
    return WorldWindowStart::Shown;
}

WorldWindowRowFiller CraftRow() {
    WorldWindowRowFiller filler;
    filler.matches = [](IInteractable& i) { return PlainWorkshopOf(i) != nullptr; };
    // No hide function is given, unlike the bench rows, as no scene cap applies to these windows
    // here.
    filler.start = StartInteractionWithWorkshop;
    return filler;
}

}  // namespace

CraftWorldWindowCollaborators CraftWorldWindowCollaboratorsOf(IModelsHolder& models, Workshop* workshop,
                                                              const IItemIdProvider* product) {
    CraftWorldWindowCollaborators c;
    // Assigning through the base part fills the shared model lookups in one go and leaves the
    // fields of the derived type to be set below.
    static_cast<CraftWindowModels&>(c) = CraftWindowModels::Of(models);
    c.workshop = workshop;
    // Only the pointer is stored, so the provider must outlive whoever keeps the collaborators.
    c.product = product;
    return c;
}

void RegisterWorkshopRows() {
    // No workshop matches two of these rows: the first two take one bench id each, and the craft
    // row takes the ids that IsBench rejects.
    RegisterWorldWindowRow(2, BenchRow(WorkshopId::Workbench_Shovel, StartInteractionWithShovelWorkbench));
    RegisterWorldWindowRow(3, BenchRow(WorkshopId::Workbench_Axe, StartInteractionWithAxeWorkbench));
    RegisterWorldWindowRow(4, CraftRow());
}

}  // namespace Tundralis::UI
