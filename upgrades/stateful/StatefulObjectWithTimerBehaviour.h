#pragma once

#include <functional>

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "spine/models/ModelsAccessibleComponent.h"
#include "upgrades/stateful/StatefulObjectWindowContext.h"

namespace Brask::UICore {
class UIModel;
class UIOwner;
}  // namespace Brask::UICore

namespace Tundralis {

class StateChangeableObject;
class UpgradeObjectGoWindow;

// The one-time loop of a state-changeable object: put in the required items,
// run a timer, claim. It shows the upgrade window over `_windowOwner` when the
// player walks in (or, after a restore in the timer state, by itself) and
// moves `_changableInteractable` on when the timer starts and when the result
// is claimed. Fields: `_windowOwner`, `_changableInteractable` (paths).
class StatefulObjectWithTimerBehaviour : public ModelsAccessibleComponent, public IStateChangeableObjectBehaviour {
public:
    ENGINE_CLASS(StatefulObjectWithTimerBehaviour, ModelsAccessibleComponent)
    using RoutineRunner = std::function<Engine::RoutineHandle(Engine::Routine)>;

    void ReadFields(Engine::FieldReader& fields) override;

    bool IsUpgraded() const override { return _isUpgraded; }
    void SetIsUpgraded(bool upgraded) override { _isUpgraded = upgraded; }
    // True exactly when it showed the window (none was over the owner yet).
    bool TryStartInteract() override;
    // Shows the window and resumes the saved timer at once; nothing when the window is there.
    void ForceInteractWindow() override;
    void EndInteraction() override {}
    Engine::Event<bool>& StateChangeRequested() override { return _stateChangeRequested; }
    Brask::UICore::UIOwner* UIOwner() const override { return _windowOwner.Get(); }
    void Dispose() override;
    void OnLoadedWithAllStateFinished() override {}

    StateChangeableObject* ChangeableObject() const { return _changableInteractable.Get(); }

    // Code-built objects: what the template's fields would give.
    void SetUp(StateChangeableObject* changable, Brask::UICore::UIOwner* owner);
    // The runner of the window's timer; the game root's by default.
    void SetRoutineRunner(RoutineRunner runner) { _routineRunner = std::move(runner); }

    // The window's callbacks.
    void OnStartUpgrade();
    void OnUpgradingForced();
    void OnUpgradeFinished();
    virtual void OnClaimUpgrade();

protected:
    // Raises StateChangeRequested for the kinds that move the object themselves.
    void OnStateChangeRequested(bool withEffects) { _stateChangeRequested.Raise(withEffects); }

private:
    bool ShowWindow(bool forced);
    // The window shown by the player's walk-in: its start runs OnStartUpgrade.
    void OnWindowCreated(UpgradeObjectGoWindow* window);
    // The window forced after a restore: its start runs OnUpgradingForced and
    // the timer resumes from the saved done time at once.
    void OnWindowForced(UpgradeObjectGoWindow* window);
    void InitWindow(UpgradeObjectGoWindow* window, bool forced);
    Brask::UICore::UIModel* UI();
    StatefulObjectWindowContext Context(Brask::UICore::UIModel* ui);
    void SetObjectInteractable(bool interactable);

    Engine::Ref<Brask::UICore::UIOwner> _windowOwner;
    Engine::Ref<StateChangeableObject> _changableInteractable;
    Engine::Event<bool> _stateChangeRequested;
    bool _isUpgraded = false;
    RoutineRunner _routineRunner;
};

}  // namespace Tundralis
