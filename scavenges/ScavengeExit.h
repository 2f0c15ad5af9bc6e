/*
 * An interactable that is open at all times and carries the UI owner its leave prompt is shown on.
 */
#pragma once

#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "spine/scenes/Scene.h"
#include "tasks/IScavengeExit.h"
#include "ui_framework/world/UIOwner.h"


namespace Tundralis {

// Where the player leaves a scavenge scene; the target of the scavenge's task.
class ScavengeExit : public Engine::Component, public Gameplay::IInteractable, public IScavengeExit {
public:
    ENGINE_CLASS(ScavengeExit, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    bool IsInteractable() const override { return true; }
    Brask::UICore::UIOwner* UIOwner() const { return _owner.Get(); }

    void Configure(Scene scene, Brask::UICore::UIOwner* owner);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register();

    Scene _scene = Scene::None;
    Engine::Ref<Brask::UICore::UIOwner> _owner;
    // True while the registry lists this exit; keeps Register and OnDestroy from acting twice.
    bool _registered = false;
    // Set once by Awake; a Configure before that only stores its values.
    bool _awake = false;
};

}  // namespace Tundralis
