/*
 * Opens and closes the world windows attached to a UIOwner: the leave-area button, the marker of a
 * destructible target and the spinner for ladders and flares. The first two are called with an
 * owner, while the spinner is driven by the rows that RegisterRows adds, whose start and end
 * functions find the owner from the interactable. Each path looks up the UIModel at call time and
 * does nothing when it or the owner is absent. Show and hide must name the same window type and
 * owner to meet the same window.
 */
#include "hud/windows/SharedWorldWindows.h"

#include <memory>
#include <string>

#include "crafting/IInteractable.h"
#include "hud/IScavengeLeaveSummary.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/DestroyTaskGoWindow.h"
#include "hud/windows/DestroyTaskGoWindowViewModel.h"
#include "hud/windows/ExitScavengesButtonGoWindowViewModel.h"
#include "hud/windows/InteractableProgressionWindow.h"
#include "hud/windows/SimpleButtonGoWindow.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "player/character/Flare.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/world/LadderPoint.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/kinds/DestructibleTargetTaskSettings.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

using Brask::UICore::UIModel;
using Brask::UICore::UIOwner;

// Gives null when the adapter is absent or when it returns no UIModel, so callers need one check
// for both cases.
UIModel* SharedWorldWindows::UIModelOf(IModelsHolder& models) {
    auto* adapter = models.Get<UIModelPersistentAdapter>(true);
    return adapter != nullptr ? adapter->GetUIModel() : nullptr;
}

void SharedWorldWindows::ShowLeaveAreaPrompt(UIOwner* owner) {
    UIModel* ui = UIModelOf(_models);
    if (ui == nullptr || owner == nullptr) return;
    IScavengeLeaveSummary* leaveSummary = FindModel<IScavengeLeaveSummary>(_models);
    Engine::Ref<UIModel> uiRef(ui);
    Engine::Ref<UIOwner> ownerRef(owner);
    ui->ShowWorldWindow<SimpleButtonGoWindow>(owner, [leaveSummary, uiRef, ownerRef](SimpleButtonGoWindow* window) {
        // The click handler captures the two references and not the view model, so the view
        // model's own event does not keep it alive. It is subscribed before Init hands the view
        // model to the window, so the handler is in place before the button can use it.
        auto viewModel = std::make_shared<ExitScavengesButtonGoWindowViewModel>(leaveSummary);
        // Through weak references: the prompt may outlive neither the facade nor the exit.
        viewModel->ButtonClicked().Subscribe([uiRef, ownerRef] {
            UIModel* live = uiRef.Get();
            UIOwner* exit = ownerRef.Get();
            if (live != nullptr && exit != nullptr) live->HideWorldWindow<SimpleButtonGoWindow>(exit);
        });
        window->Init(viewModel);
    });
}

void SharedWorldWindows::HideLeaveAreaPrompt(UIOwner* owner) {
    if (UIModel* ui = UIModelOf(_models); ui != nullptr && owner != nullptr) ui->HideWorldWindow<SimpleButtonGoWindow>(owner);
}

// A missing model or owner ends this silently, but a tool that cannot be found, or a missing item
// catalogue, is logged with the task's Guid.
void SharedWorldWindows::ShowDestroyTaskGoWindow(UIOwner* owner,
                                                 const Gameplay::Tasks::DestructibleTargetTaskSettings& task) {
    UIModel* ui = UIModelOf(_models);
    auto* gathering = _models.Get<Gameplay::CharacterGatheringModel>(true);
    auto* settings = _models.Get<SettingsModel>(true);
    if (ui == nullptr || owner == nullptr || gathering == nullptr || settings == nullptr) return;
    const auto* items = settings->Local().Items<ItemsSettings>();
    const GatheringToolItemSettings* tool =
        items != nullptr ? items->GetGatheringToolForLevel(task.RequiredTool(), task.MinRequiredToolLevel()) : nullptr;
    if (tool == nullptr) {
        Engine::Log::Error("[SharedWorldWindows] No gathering tool of the kind and level the task " + task.Guid() +
                           " needs: its marker is not shown");
        return;
    }
    // The callback dereferences both pointers; the checks above rule out null, but both objects
    // must still exist when it runs.
    ui->ShowWorldWindow<DestroyTaskGoWindow>(owner, [gathering, tool](DestroyTaskGoWindow* window) {
        window->Init(std::make_shared<DestroyTaskGoWindowViewModel>(*gathering, *tool));
    });
}

void SharedWorldWindows::HideDestroyTaskGoWindow(UIOwner* owner) {
    if (UIModel* ui = UIModelOf(_models); ui != nullptr && owner != nullptr) ui->HideWorldWindow<DestroyTaskGoWindow>(owner);
}

namespace {

// Casts across from the interface to the engine component behind it and looks for a UIOwner there.
// Null means that the interactable is no component or that it has no UIOwner; callers treat both
// alike.
UIOwner* OwnerOf(Gameplay::IInteractable& interactable) {
    auto* component = dynamic_cast<Engine::Component*>(&interactable);
    return component != nullptr ? component->GetComponent<UIOwner>() : nullptr;
}

// Leaving a ladder or a flare hides its spinner.
void HideProgressionWindow(Gameplay::IInteractable& interactable, IModelsHolder& models) {
    UIModel* ui = SharedWorldWindows::UIModelOf(models);
    UIOwner* owner = OwnerOf(interactable);
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<InteractableProgressionWindow>(owner);
}
// Does not look at Blocked, so a ladder that becomes blocked during use still loses its spinner.
void EndInteractionWithLadder(Gameplay::IInteractable& interactable, IModelsHolder& models) {
    HideProgressionWindow(interactable, models);
}
void EndInteractionWithFlare(Gameplay::IInteractable& interactable, IModelsHolder& models) {
    HideProgressionWindow(interactable, models);
}

// The spinner while a ladder or flare is in use, unless one shows there already.
WorldWindowStart ShowProgressionWindow(Gameplay::IInteractable& interactable, IModelsHolder& models, bool canShow) {
    UIModel* ui = SharedWorldWindows::UIModelOf(models);
    UIOwner* owner = OwnerOf(interactable);
    // The owner is tested before WorldObjectHasWindow is asked about it. A second start on the
    // same object returns Nothing and leaves the first spinner as it is.
    if (ui == nullptr || owner == nullptr || !canShow || ui->WorldObjectHasWindow<InteractableProgressionWindow>(owner))
        return WorldWindowStart::Nothing;
    ui->ShowWorldWindow<InteractableProgressionWindow>(owner);
    return WorldWindowStart::Shown;
}

// A blocked ladder shows nothing.
WorldWindowStart StartInteractionWithLadder(Gameplay::IInteractable& interactable, IModelsHolder& models) {
    // A failed cast is handled like a blocked ladder: canShow is false and the result is Nothing.
    auto* point = dynamic_cast<Gameplay::LadderPoint*>(&interactable);
    return ShowProgressionWindow(interactable, models, point != nullptr && !point->Blocked());
}

WorldWindowStart StartInteractionWithFlare(Gameplay::IInteractable& interactable, IModelsHolder& models) {
    return ShowProgressionWindow(interactable, models, true);
}

WorldWindowRowFiller ProgressionRow(WorldWindowRow::Matches matches, WorldWindowRow::Start start, WorldWindowRow::End end) {
    WorldWindowRowFiller filler;
    filler.matches = std::move(matches);
    filler.start = std::move(start);
    filler.end = std::move(end);
    return filler;
}

}  // namespace

// Each matcher tests the type by cast, so a row's functions receive the kind they are written for.
// Start and end must stay paired on the same window type, or the spinner that one shows would not
// be hidden by the other.
void SharedWorldWindows::RegisterRows() {
    RegisterWorldWindowRow(
        12, ProgressionRow([](Gameplay::IInteractable& i) { return dynamic_cast<Gameplay::LadderPoint*>(&i) != nullptr; },
                           StartInteractionWithLadder, EndInteractionWithLadder));
    RegisterWorldWindowRow(
        15, ProgressionRow([](Gameplay::IInteractable& i) { return dynamic_cast<Gameplay::Flare*>(&i) != nullptr; },
                           StartInteractionWithFlare, EndInteractionWithFlare));
}

}  // namespace Tundralis::UI
