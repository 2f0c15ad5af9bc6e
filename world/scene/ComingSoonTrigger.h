#pragma once

#include <string_view>

#include "crafting/IInteractable.h"
#include "crafting/IObjectLockableByTask.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::Gameplay {

// What a scene trigger stands for, by which its scene object is found.
enum class TriggerId {
    None = 0,
    ExpeditionEnter = 1,
    ExpeditionExit = 2,
    ComingSoon = 3,
    AlienMinesEnter = 4,
    DoorLockTask = 5,
    ScavengeEnter = 6,
};

// The name of a trigger id ("ComingSoon"); empty for a value outside the list.
std::string_view TriggerIdName(TriggerId id);
bool TryParseTriggerId(std::string_view name, TriggerId& id);

// A place the player walks into to hear that more is coming: the world-window
// model opens the coming-soon window over its UI owner; the task-dependent
// objects lock and unlock it.
class ComingSoonTrigger : public Engine::Component, public IInteractable, public IObjectLockableByTask {
public:
    ENGINE_CLASS(ComingSoonTrigger, Component)

    bool IsInteractable() const override { return true; }
    ITaskObjectLocker* Locker() const override;
    void SetLocker(Engine::GameObject* locker) { _locker = locker; }
    bool CanBeActivated() const override { return _isInteractable; }
    void SetInteractability(bool isInteractable) override { _isInteractable = isInteractable; }
    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }
    TriggerId Id() const { return _triggerId; }
    void SetTriggerId(TriggerId id) { _triggerId = id; }

    // `_uiOwner`, `_triggerId` (its name), `_locker` (an object path), `_isInteractable`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    // Registers in the scene objects registry under its id (not None).
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    TriggerId _triggerId = TriggerId::None;
    // The object holding its task locker.
    Engine::Ref<Engine::GameObject> _locker;
    bool _isInteractable = true;
    TriggerId _registeredId = TriggerId::None;
};

}  // namespace Tundralis::Gameplay
