#pragma once

#include "crafting/IObjectLockableByTask.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Tundralis {

// The plain lockable object, for anything without other lockable behaviour.
// "_locker" is the path of the object carrying the locker. Registered in the
// scene-objects registry (id-less, under its own class) while it lives.
class IndependentSceneObject : public Engine::Component, public IObjectLockableByTask {
public:
    ENGINE_CLASS(IndependentSceneObject, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // The locker component on the locker object; null when the field is empty
    // or the object carries none.
    ITaskObjectLocker* Locker() const override;
    bool CanBeActivated() const override { return true; }
    void SetInteractability(bool) override {}

    void SetLockerObject(Engine::GameObject* locker) { _locker = locker; }

private:
    Engine::Ref<Engine::GameObject> _locker;
    bool _isRegistered = false;
};

}  // namespace Tundralis
