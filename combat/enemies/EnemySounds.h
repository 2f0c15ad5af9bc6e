#pragma once

#include <vector>

#include "combat/enemies/EnemyComponent.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis::Gameplay::Enemies {

// The enemy's one-shot sounds, played in 3D at the enemy on its events from
// each spawn's Init to its Dispose. Every sound may be unset: `_bodyHit` and
// then `_bodyHitAddon` when the health fell, `_death`, `_attack`,
// `_dealDamageToChar` (its hit lands), `_agro` (aggro turned on).
class EnemySounds : public EnemyComponent {
public:
    ENGINE_CLASS(EnemySounds, EnemyComponent)

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(InitValues& values) override;
    void Dispose() override;

    // Kept across spawns until replaced (the theme's sound override sets it).
    void SetBodyHitAddon(KorvaneAudio::SoundEffect* effect);

    struct Effects {
        KorvaneAudio::SoundEffect* bodyHit = nullptr;
        KorvaneAudio::SoundEffect* bodyHitAddon = nullptr;
        KorvaneAudio::SoundEffect* death = nullptr;
        KorvaneAudio::SoundEffect* attack = nullptr;
        KorvaneAudio::SoundEffect* dealDamageToChar = nullptr;
        KorvaneAudio::SoundEffect* agro = nullptr;
    };
    // For enemies made by code (tests): the assets a template would name.
    void SetEffects(const Effects& effects);

protected:
    virtual void Subscribe();
    virtual void OnDamageCharacter(Enemy& enemy);
    virtual void OnAttackTriggered(Enemy& enemy);
    virtual void OnDied(Enemy& enemy);
    virtual void Unsubscribe();

private:
    void Play(const Engine::Ref<KorvaneAudio::SoundEffect>& effect);

    Engine::Ref<KorvaneAudio::SoundEffect> _bodyHit;
    Engine::Ref<KorvaneAudio::SoundEffect> _bodyHitAddon;
    Engine::Ref<KorvaneAudio::SoundEffect> _death;
    Engine::Ref<KorvaneAudio::SoundEffect> _attack;
    Engine::Ref<KorvaneAudio::SoundEffect> _dealDamageToChar;
    Engine::Ref<KorvaneAudio::SoundEffect> _agro;
    std::vector<Engine::AssetHandle> _handles;  // keep the named assets loaded
    Engine::Subscription _onDied;
    Engine::Subscription _onDamageCharacter;
    Engine::Subscription _onAttackTriggered;
    Engine::Subscription _onAggroChanged;
    Engine::Subscription _onDamageApplied;
};

}  // namespace Tundralis::Gameplay::Enemies
