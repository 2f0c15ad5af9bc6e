/*
 * Routes the start and end of interactions through the row table and keeps a list of starts to try
 * again. Events, retries and the scene-start passes share OnInteractionStarted, so one set of
 * rules covers them. A start that fails or asks to wait lands in _waitingInteractables; a task
 * change or a flare refresh sets _shouldLateUpdate, and the next Update replays the list. The
 * constructor needs its rows in place before it runs the scene-start passes, and Dispose cuts the
 * subscriptions that lead back into the model.
 */
#include "hud/worldwindows/WorldWindowsModel.h"

#include <algorithm>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/IInteractable.h"
#include "crafting/IWorkshopAvailability.h"
#include "crafting/PhysicalWorkshop.h"
#include "crafting/Workshop.h"
#include "crafting/WorkshopId.h"
#include "hud/HolderModels.h"
#include "hud/IDestroyTaskWindows.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "hud/windows/CraftWorldWindowViewModelBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/InteractionWatch.h"
#include "player/gathering/IGatheringTool.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/kinds/DestroyObjectTaskSettings.h"
#include "tasks/kinds/IDestructibleObject.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

using Gameplay::IInteractable;

WorldWindowsModel::WorldWindowsModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    _waitingInteractables.reserve(WaitingCapacity);
    _replay.reserve(WaitingCapacity);
    if (_c.rows.empty()) _c.rows = WorldWindowRows();
    if (_c.ui != nullptr && _c.camera != nullptr) _c.ui->InjectCameraForWorldWindows(_c.camera);
    if (_c.interaction != nullptr) {
        _interactionStarted = Engine::Subscription(_c.interaction->InteractionStarted,
                                                   [this](IInteractable& entry) { OnInteractionStarted(entry); });
        _interactionEnded = Engine::Subscription(_c.interaction->InteractionEnded,
                                                 [this](IInteractable& entry) { OnInteractionEnded(entry); });
    }
    // The event reports changes only, so the task already running is handled by hand. This also
    // sets _shouldLateUpdate, so whatever the scene-start passes below leave waiting is retried on
    // the first Update.
    OnCurrentTaskChanged(nullptr, _c.session != nullptr ? _c.session->CurrentTask() : nullptr);
    if (_c.session != nullptr)
        _currentTaskChanged = Engine::Subscription(
            _c.session->CurrentTaskChangedEvent(),
            [this](Gameplay::Tasks::Task* previous, Gameplay::Tasks::Task* current) {
                OnCurrentTaskChanged(previous, current);
            });
    if (_c.flareRefresh != nullptr)
        _flareRefresh = Engine::Subscription(*_c.flareRefresh, [this] { OnFlareInteractionRefreshed(); });
    // Only a scene with a tool workbench has a window to hide at the cap.
    const auto workbench = [](WorkshopId id) {
        return SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(id), true) != nullptr;
    };
    if (_c.toolCapReached != nullptr && (workbench(WorkshopId::Workbench_Axe) || workbench(WorkshopId::Workbench_Shovel)))
        _toolCapReached = Engine::Subscription(*_c.toolCapReached,
                                               [this](Gameplay::IGatheringTool* tool) { OnToolMaxLevelReached(tool); });
    SetInitialStateOfCraftViews();
    SetInitialStateOfCrafters();
    SetInitialStateOfUpgradableObjects();
    SetInitialStateOfProgressableWorkshops();
}

WorldWindowsModel::~WorldWindowsModel() { Dispose(); }

void WorldWindowsModel::OnToolMaxLevelReached(Gameplay::IGatheringTool* tool) {
    if (tool == nullptr || _c.models == nullptr) return;
    const WorkshopId id = Workshop::GetWorkshopIdForTool(tool->Type());
    // The registry returns an IWorkshopAvailability, while hide takes an IInteractable; the cast
    // to Workshop links the two, and an absent or differently typed bench ends the call.
    auto* workbench = dynamic_cast<Workshop*>(SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(id), true));
    if (workbench == nullptr) return;
    // Both tool rows are asked without consulting matches, since hide itself copes with a bench
    // that does not show that row's window.
    for (const WorldWindowRow& row : _c.rows)
        if ((row.row == 2 || row.row == 3) && row.hide) row.hide(*workbench, *_c.models);
}

// The first filled row that matches wins, so the order of _c.rows matters. The pointer leads into
// that vector, which is not changed after construction.
const WorldWindowRow* WorldWindowsModel::RowOf(IInteractable& interactable) {
    for (const WorldWindowRow& row : _c.rows)
        if (row.IsFilled() && row.matches(interactable)) return &row;
    return nullptr;
}

bool WorldWindowsModel::IsWaiting(const IInteractable& interactable) const {
    return std::any_of(_waitingInteractables.begin(), _waitingInteractables.end(),
                       [&interactable](const Waiting& entry) { return entry.interactable == &interactable; });
}

// Keeps an interactable in the list at most once, which is why RemoveOne can stop at the first
// hit. An engine object is also held by a Ref, so its destruction can be noticed. Any other
// interactable never counts as gone and stays until a new start, its end or Dispose removes it.
void WorldWindowsModel::Append(IInteractable& interactable) {
    if (IsWaiting(interactable)) return;
    Waiting entry;
    entry.interactable = &interactable;
    if (auto* object = dynamic_cast<Engine::Object*>(&interactable)) {
        entry.object = Engine::Ref<Engine::Object>(object);
        entry.tracked = true;
    }
    _waitingInteractables.push_back(std::move(entry));
}

void WorldWindowsModel::RemoveOne(const IInteractable& interactable) {
    auto found = std::find_if(_waitingInteractables.begin(), _waitingInteractables.end(),
                              [&interactable](const Waiting& entry) { return entry.interactable == &interactable; });
    if (found != _waitingInteractables.end()) _waitingInteractables.erase(found);
}

void WorldWindowsModel::OnInteractionStarted(IInteractable& interactable) {
    // Removed before the attempt, so a start that succeeds leaves no entry behind and one that
    // must wait again goes to the back of the list.
    RemoveOne(interactable);
    // A handled class decides for itself whether it waits.
    if (interactable.IsInteractable() && (InteractionStarted_OLD(interactable) || interactable.TryStartInteract())) return;
    // Reached when the object is not interactable at the moment, or when no row handles it and its
    // own TryStartInteract returned false. A row that answered Wait has already appended it and
    // returned above.
    Append(interactable);
}

bool WorldWindowsModel::InteractionStarted_OLD(IInteractable& interactable) {
    const WorldWindowRow* row = RowOf(interactable);
    if (row == nullptr) return false;
    // Shown and Nothing leave the list alone. Without models the row's start is not called, yet
    // the object still counts as handled, so its own TryStartInteract is not tried either.
    if (_c.models != nullptr && row->start(interactable, *_c.models) == WorldWindowStart::Wait) Append(interactable);
    return true;
}

void WorldWindowsModel::OnInteractionEnded(IInteractable& interactable) {
    // An ended interaction must not be replayed, so its entry goes first, whichever way the end is
    // then handled.
    RemoveOne(interactable);
    if (!OnInteractionEnded_OLD(interactable)) interactable.EndInteract();
}

bool WorldWindowsModel::OnInteractionEnded_OLD(IInteractable& interactable) {
    // The windows of the other handled classes close themselves.
    const WorldWindowRow* row = RowOf(interactable);
    // A handled class whose row has no end callback also returns false, so OnInteractionEnded
    // calls EndInteract on it just as it does for an object without a row.
    if (row == nullptr || !row->end) return false;
    if (_c.models != nullptr) row->end(interactable, *_c.models);
    return true;
}

void WorldWindowsModel::OnCurrentTaskChanged(Gameplay::Tasks::Task* previous, Gameplay::Tasks::Task* current) {
    // Set before the remote setting is checked, because waiting starts are retried on a task
    // change even when destroy markers are switched off (a value below 1).
    _shouldLateUpdate = true;
    if (!_c.showDestroyTaskWindows || _c.showDestroyTaskWindows() < 1) return;
    ShowDestroyTaskWindow(current, true);
    ShowDestroyTaskWindow(previous, false);
}

void WorldWindowsModel::ShowDestroyTaskWindow(Gameplay::Tasks::Task* task, bool show) {
    if (task == nullptr || _c.destroyTaskWindows == nullptr) return;
    // Tasks of any other kind fail this cast and get no marker, so the caller can pass whatever
    // task it has.
    const auto* settings = dynamic_cast<const Gameplay::Tasks::DestroyObjectTaskSettings*>(&task->Settings());
    if (settings == nullptr || !settings->ShowDestroyTaskWindow()) return;
    auto* destructible = SceneObjectsRegistry::GetTaskObject<IDestructibleObject>(settings->ObjectId(), true);
    auto* component = dynamic_cast<Engine::Component*>(destructible);
    if (component == nullptr) return;
    auto* owner = component->GetComponent<Brask::UICore::UIOwner>();
    if (show) _c.destroyTaskWindows->ShowDestroyTaskGoWindow(owner, *settings);
    else _c.destroyTaskWindows->HideDestroyTaskGoWindow(owner);
}

void WorldWindowsModel::OnFlareInteractionRefreshed() {
    const WorldWindowRow* flare = nullptr;
    for (const WorldWindowRow& row : _c.rows)
        if (row.row == 15 && row.IsFilled()) flare = &row;
    if (flare == nullptr) return;
    // IsGone is tested before matches because the raw pointer of a destroyed object must not be
    // dereferenced. One live flare is enough, as Update replays the whole list and not just
    // flares.
    for (const Waiting& entry : _waitingInteractables)
        if (!entry.IsGone() && flare->matches(*entry.interactable)) {
            _shouldLateUpdate = true;
            return;
        }
}

void WorldWindowsModel::Update() {
    if (!_shouldLateUpdate) return;
    // Each retry removes its entry and may append it again: walk a copy.
    _replay.assign(_waitingInteractables.begin(), _waitingInteractables.end());
    // Entries appended during the walk go to _waitingInteractables, not _replay, so each entry is
    // tried once per pass. With A and B waiting, if A now starts and B must wait again, the list
    // ends up holding B alone. _replay keeps its capacity between passes and so allocates only
    // when the list outgrows it.
    for (const Waiting& entry : _replay) {
        if (entry.IsGone()) {
            // Compared by stored address: RemoveOne takes a reference, and the object behind this
            // pointer no longer exists.
            std::erase_if(_waitingInteractables, [&entry](const Waiting& waiting) {
                return waiting.interactable == entry.interactable;
            });
            continue;
        }
        OnInteractionStarted(*entry.interactable);
    }
    _replay.clear();
    // With the flag down, starts that failed again rest until the next signal instead of being
    // retried every frame.
    _shouldLateUpdate = false;
}

void WorldWindowsModel::SetInitialStateOfCraftViews() {
    if (_c.models == nullptr) return;
    CraftModel* crafts = FindHolderModel<CraftModel>(*_c.models);
    if (crafts == nullptr) return;
    auto* interaction = _c.interaction != nullptr ? _c.interaction : FindHolderModel<Gameplay::CharacterInteractionModel>(*_c.models);
    // A start may change the list (a window opening registers nothing here, but stay safe): walk a copy.
    const std::vector<PhysicalWorkshop*> workshops = crafts->PhysicalWorkshops();
    for (PhysicalWorkshop* physical : workshops) {
        Workshop* view = physical != nullptr ? physical->WorkshopView.Get() : nullptr;
        if (view == nullptr) continue;
        // Either reason is enough. A bench the player stands at is started even when idle; a bench
        // elsewhere is started only if it has an item in work and a UI owner to show the window
        // on. An idle bench with the player away is skipped.
        if (Gameplay::InteractionWatch::IsUnder(interaction, *view) ||
            (crafts->GetCraftingItem(view->WorkshopId()) != nullptr && CraftWorldWindowViewModelBase::OwnerOf(view) != nullptr))
            OnInteractionStarted(*view);
    }
}

void WorldWindowsModel::SetInitialStateOfCrafters() {
    if (_c.models == nullptr || !_c.inGameplayScene) return;
    // The filter accepts every crafter type; the choice between the compact, custom and full
    // window is left to the row that matches.
    for (IInteractable* crafter : InitialCrafters(*_c.models, [](CrafterType) { return true; }))
        if (crafter != nullptr) OnInteractionStarted(*crafter);
}

void WorldWindowsModel::SetInitialStateOfUpgradableObjects() { StartInitialObjectsOfRow(1); }

void WorldWindowsModel::SetInitialStateOfProgressableWorkshops() { StartInitialObjectsOfRow(5); }

// The row only supplies the objects. Each then goes through OnInteractionStarted, where the first
// matching row handles it, so an earlier row that also matches would take it. Rows whose filler
// gave no initialObjects, or that have no filler, are skipped.
void WorldWindowsModel::StartInitialObjectsOfRow(int row) {
    if (_c.models == nullptr) return;
    for (const WorldWindowRow& entry : _c.rows) {
        if (entry.row != row || !entry.initialObjects) continue;
        for (IInteractable* object : entry.initialObjects(*_c.models))
            if (object != nullptr) OnInteractionStarted(*object);
    }
}

// May run twice, once by an explicit call and again from the destructor; the flag makes the second
// run do nothing.
void WorldWindowsModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // The handlers capture this, so the subscriptions have to end before the model goes away.
    _interactionStarted = Engine::Subscription();
    _interactionEnded = Engine::Subscription();
    _currentTaskChanged = Engine::Subscription();
    _toolCapReached = Engine::Subscription();
    _flareRefresh = Engine::Subscription();
    _waitingInteractables.clear();
}

}  // namespace Tundralis::UI
