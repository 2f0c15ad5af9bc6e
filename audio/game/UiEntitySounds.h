/*
 * Base component that ties two authored sound effects to a UI entity's showing and hiding, with
 * virtual hooks that UiWindowSounds overrides to add its muffling.
 */
#pragma once

#include "audio/game/AuthoredSounds.h"
#include "ui_framework/entity/UIEntity.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis::Gameplay {

// A UI entity's show and hide sounds, 2D with this component as context.
// Without an entity it subscribes to nothing.
class UiEntitySounds : public Engine::Component {
public:
    ENGINE_CLASS(UiEntitySounds, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    // Just stores the reference; it neither subscribes to the new entity nor drops the
    // subscriptions of the old one.
    void SetUiEntity(Brask::UICore::UIEntity* entity) { _uiEntity = entity; }

    KorvaneAudio::SoundEffect* showSfx = nullptr;
    KorvaneAudio::SoundEffect* hideSfx = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void UiEntityHidingStarted(Brask::UICore::UIEntity* entity);
    virtual void UiEntityShowingStarted();
    void PlayFromHere(KorvaneAudio::SoundEffect* effect);

    // Reads as null once the entity is destroyed, so test it before use.
    Engine::Ref<Brask::UICore::UIEntity> _uiEntity;
    KorvaneAudio::AuthoredSounds _sounds;

private:
    Engine::Subscription _showing;
    Engine::Subscription _hiding;
};

}  // namespace Tundralis::Gameplay
