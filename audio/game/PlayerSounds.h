/*
 * Ties a character's damage event to one sound effect. The subscription is made on enable and
 * dropped on disable, through virtual steps that a subclass can replace.
 */
#pragma once

#include "audio/game/AuthoredSounds.h"
#include "player/character/Character.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis::Gameplay {

// The body-hit sound when the player takes damage, 3D on this component.
class PlayerSounds : public Engine::Component {
public:
    ENGINE_CLASS(PlayerSounds, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    // On a component already enabled this takes effect at the next enable; until then the old
    // character is the one heard.
    void SetCharacter(Character* character) { _char = character; }

    KorvaneAudio::SoundEffect* _bodyHit = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Subscribe();
    virtual void OnDamaged();
    virtual void Unsubscribe();

private:
    // Holds the handle that keeps a _bodyHit read from the fields loaded.
    KorvaneAudio::AuthoredSounds _sounds;
    Engine::Ref<Character> _char;
    Engine::Subscription _damaged;
};

}  // namespace Tundralis::Gameplay
