/*
 * Links a state-changeable object to its upgrade window. A walk-in or a forced request goes
 * through ShowWindow, which builds a view model whose callbacks lead back to the start, finish and
 * claim steps here. Those steps share _isUpgraded, which the view model reads to tell a running
 * timer from a finished one. Starting and claiming raise the state-change event; finishing only
 * sets the flag, so the object stays in its timer state until the claim.
 */
#include "upgrades/stateful/StatefulObjectWithTimerBehaviour.h"

#include <memory>
#include <utility>
#include <vector>

#include "crafting/views/IExpeditionActivity.h"
#include "hud/HolderModels.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/facade/UIFacadeModel.h"
#include "platform/core/FieldReader.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/root/Game.h"
#include "spine/scenes/ScenesModel.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/skiptime/SkipTimeWindows.h"
#include "upgrades/stateful/StatefulOneTimeLoopObjectInteractWindowViewModel.h"
#include "upgrades/windows/UpgradeObjectGoWindow.h"

namespace Tundralis {

void StatefulObjectWithTimerBehaviour::ReadFields(Engine::FieldReader& fields) {
    ModelsAccessibleComponent::ReadFields(fields);
    fields.Reference("_windowOwner", _windowOwner);
    fields.Reference("_changableInteractable", _changableInteractable);
}

void StatefulObjectWithTimerBehaviour::SetUp(StateChangeableObject* changable, Brask::UICore::UIOwner* owner) {
    _changableInteractable = Engine::Ref<StateChangeableObject>(changable);
    _windowOwner = Engine::Ref<Brask::UICore::UIOwner>(owner);
}

Brask::UICore::UIModel* StatefulObjectWithTimerBehaviour::UI() {
    auto* adapter = GetModel<UI::UIModelPersistentAdapter>();
    return adapter != nullptr ? adapter->GetUIModel() : nullptr;
}

StatefulObjectWindowContext StatefulObjectWithTimerBehaviour::Context(Brask::UICore::UIModel* ui) {
    StatefulObjectWindowContext c;
    c.ui = ui;
    // A runner given through SetRoutineRunner wins; otherwise the game root runs the window's
    // timer.
    c.startRoutine = _routineRunner ? _routineRunner
                                    : RoutineRunner([](Engine::Routine routine) { return Game::StartRoutine(std::move(routine)); });
    IModelsHolder* models = InvokeRetriveModels();
    // With no models holder the window still gets its UI and routine runner; the other
    // collaborators stay unset.
    if (models == nullptr) return c;
    using UI::FindHolderModel;
    c.FillFrom(*models, ui);
    c.analytics = FindHolderModel<IUpgradeAnalytics>(*models);
    c.expeditions = FindHolderModel<Gameplay::Expeditions::IExpeditionActivity>(*models);
    c.scenes = FindHolderModel<ScenesModel>(*models);
    if (UI::UIFacadeModel* facade = FindHolderModel<UI::UIFacadeModel>(*models))
        c.showSkip = [facade](const std::string& guid, UpgradableObjectId id) {
            // The skip windows are fetched when the player asks for them, not when the context is
            // built. If the facade has none of this type, the request does nothing.
            if (auto* skips = dynamic_cast<SkipTimeWindows*>(facade->SkipWindows()))
                skips->ShowStatefullObjectSkip(SerializableGuid(guid), id);
        };
    return c;
}

bool StatefulObjectWithTimerBehaviour::TryStartInteract() { return ShowWindow(false); }

void StatefulObjectWithTimerBehaviour::ForceInteractWindow() { ShowWindow(true); }

bool StatefulObjectWithTimerBehaviour::ShowWindow(bool forced) {
    Brask::UICore::UIModel* ui = UI();
    Brask::UICore::UIOwner* owner = _windowOwner.Get();
    if (ui == nullptr || owner == nullptr || _changableInteractable.Get() == nullptr) return false;
    // One window per owner: a second request, forced or not, leaves the present window alone and
    // reports false.
    if (ui->WorldObjectHasWindow<UpgradeObjectGoWindow>(owner)) return false;
    // The callback holds a reference that is checked when it runs, because this component may be
    // gone by the time the window is created.
    Engine::Ref<StatefulObjectWithTimerBehaviour> self(this);
    ui->ShowWorldWindow<UpgradeObjectGoWindow>(owner, [self, forced](UpgradeObjectGoWindow* window) {
        StatefulObjectWithTimerBehaviour* behaviour = self.Get();
        if (behaviour == nullptr) return;
        if (forced) behaviour->OnWindowForced(window);
        else behaviour->OnWindowCreated(window);
    });
    return true;
}

void StatefulObjectWithTimerBehaviour::OnWindowCreated(UpgradeObjectGoWindow* window) { InitWindow(window, false); }

void StatefulObjectWithTimerBehaviour::OnWindowForced(UpgradeObjectGoWindow* window) { InitWindow(window, true); }

void StatefulObjectWithTimerBehaviour::InitWindow(UpgradeObjectGoWindow* window, bool forced) {
    StateChangeableObject* object = _changableInteractable.Get();
    if (window == nullptr || object == nullptr) return;
    // The window may outlive this component: its callbacks reach it only while it exists.
    Engine::Ref<StatefulObjectWithTimerBehaviour> self(this);
    // Turns a member step into a plain callback that does nothing once the component is gone.
    auto call = [self](void (StatefulObjectWithTimerBehaviour::*step)()) {
        return [self, step] {
            if (StatefulObjectWithTimerBehaviour* behaviour = self.Get()) (behaviour->*step)();
        };
    };
    // The two ways in differ in their start step: a walk-in start moves the object on, a forced
    // one does not.
    auto viewModel = std::make_shared<StatefulOneTimeLoopObjectInteractWindowViewModel>(
        object->GuidText(),
        call(forced ? &StatefulObjectWithTimerBehaviour::OnUpgradingForced : &StatefulObjectWithTimerBehaviour::OnStartUpgrade),
        call(&StatefulObjectWithTimerBehaviour::OnUpgradeFinished), call(&StatefulObjectWithTimerBehaviour::OnClaimUpgrade),
        Context(UI()));
    // The window gets its view model before a forced start, which already runs callbacks and
    // updates views.
    window->Init(viewModel);
    // The saved done time stands: the timer resumes from it.
    if (forced) viewModel->StartUpgradingObject();
}

void StatefulObjectWithTimerBehaviour::SetObjectInteractable(bool interactable) {
    if (StateChangeableObject* object = _changableInteractable.Get()) object->SetInteractability(interactable);
}

void StatefulObjectWithTimerBehaviour::OnStartUpgrade() {
    _isUpgraded = false;
    // The flag is cleared before the event, so a listener that reads IsUpgraded sees an unfinished
    // upgrade.
    _stateChangeRequested.Raise(true);
    SetObjectInteractable(false);
}

// Raises no state change: a restored object is already in its timer state, and another request
// would ask it to move past the timer.
void StatefulObjectWithTimerBehaviour::OnUpgradingForced() {
    _isUpgraded = false;
    SetObjectInteractable(false);
}

// Makes the object interactable again so that the player can come back and claim. The view model
// redraws itself after this call.
void StatefulObjectWithTimerBehaviour::OnUpgradeFinished() {
    _isUpgraded = true;
    SetObjectInteractable(true);
}

// Overrides add their own effect to this step. The window is hidden before the state change is
// raised, and hiding is skipped when the UI or the owner is missing, while the state change is
// still raised.
void StatefulObjectWithTimerBehaviour::OnClaimUpgrade() {
    SetObjectInteractable(false);
    if (Brask::UICore::UIModel* ui = UI(); ui != nullptr && _windowOwner.Get() != nullptr)
        ui->HideWorldWindow<UpgradeObjectGoWindow>(_windowOwner.Get());
    _stateChangeRequested.Raise(true);
}

// Drops the listeners too, so a later state-change request reaches none of those registered
// before.
void StatefulObjectWithTimerBehaviour::Dispose() {
    _stateChangeRequested.Clear();
    _isUpgraded = false;
}

}  // namespace Tundralis
