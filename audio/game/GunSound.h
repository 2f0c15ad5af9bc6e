/*
 * Ties three events of a gun view to three sound effects. The view comes from the fields or from
 * SetGunView, Start subscribes to it once, and OnDestroy ends the subscriptions.
 */
#pragma once

#include "audio/game/AuthoredSounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/IGunView.h"

namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis::Gameplay {

// The gun's show, hide and shot sounds, 3D on this component.
class GunSound : public Engine::Component {
public:
    ENGINE_CLASS(GunSound, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    // Call before Start; a view set afterwards is stored but not listened to.
    void SetGunView(IGunView* view) { _gunView = view; }

    // When read from the fields, these three are borrowed from _sounds; null means silence.
    KorvaneAudio::SoundEffect* showGunSfx = nullptr;
    KorvaneAudio::SoundEffect* hideGunSfx = nullptr;
    KorvaneAudio::SoundEffect* shootSfx = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    KorvaneAudio::AuthoredSounds _sounds;
    Engine::Ref<IGunView> _gunView;
    Engine::Subscription _shown;
    Engine::Subscription _hidden;
    Engine::Subscription _shot;
};

}  // namespace Tundralis::Gameplay
